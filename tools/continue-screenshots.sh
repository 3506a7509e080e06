#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the continue question at 800 x 600 and 1920 x 1080: a game
# played a little and left through the quit question, then "Start a new
# game" on the title asks whether to continue it; YES brings the game back
# (without the tip of the day).
#
#   tools/continue-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# Needs: xvfb, xdotool, imagemagick (all in scripts/debian-packages.txt).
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

    sleep 4.5
    xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
    sleep 2.0; xdotool key Return; sleep 1.5
    xdotool key Escape; sleep 0.4 # the tip of the day
    xdotool type --delay 40 "east"; xdotool key Return; sleep 0.4
    xdotool type --delay 40 "take everything"; xdotool key Return; sleep 0.4
    xdotool key Escape; sleep 0.4
    xdotool key Tab Return; sleep 1.5 # the quit question's YES
    xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
    sleep 0.6; shoot "$size-continue-1-question"
    xdotool key Return; sleep 1.2
    shoot "$size-continue-2-continued"
    stop_all
done
echo "pictures in $out"
