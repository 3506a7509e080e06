#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the tips window and the help pages at 800 x 600 and 1920 x 1080.
#
#   tools/tips-help-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# Runs the real program on its own Xvfb display in a fresh play directory made
# from world/ (whose ini.dat has tips on): a new game brings up the tip of the
# day; after it the menu's "About " opens the help pages, and Tab steps to
# "How to Play" and "Jak hrát".  Needs: xvfb, xdotool, imagemagick.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots}"

for size in 800x600 1920x1080; do
    w=${size%x*}; h=${size#*x}
    echo "$size"
    play=$work/play-$size
    bash "$top/scripts/prepare-play-dir.sh" "$play" >/dev/null

    start_display "$w" "$h"
    run_program "$play"
    sleep 6.0
    xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
    sleep 2.5; xdotool key Return
    sleep 2.5; shoot "$size-tips-1-at-start"
    xdotool key Right Right; sleep 0.3; shoot "$size-tips-2-stepped"
    xdotool key Escape; sleep 0.4
    xdotool key F1; sleep 0.4
    xdotool key Down Down Down Down Down; sleep 0.2; xdotool key Return
    sleep 0.6; shoot "$size-help-1-credits"
    xdotool key Tab Tab Tab; sleep 0.4; shoot "$size-help-2-how-to-play"
    xdotool key Tab; sleep 0.4; shoot "$size-help-3-jak-hrat"
    xdotool key Escape; sleep 0.4; shoot "$size-help-4-back-in-game"
    stop_all
done
echo "pictures in $out"
