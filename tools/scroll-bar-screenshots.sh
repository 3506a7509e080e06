#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the scroll bars a player meets, at 800 x 600 and 1920 x 1080:
# the transcript, the map's notes grown longer than their box and a long
# dictionary definition.
#
#   tools/scroll-bar-screenshots.sh [BUILD_DIR] [OUT_DIR] [DICTIONARY_DIR]
#
# Needs: xvfb, xdotool, imagemagick.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots}"
dict=${3:-$build/generated/Dictionary}

for size in 800x600 1920x1080; do
    w=${size%x*}; h=${size#*x}
    echo "$size"
    play=$work/play-$size
    bash "$top/scripts/prepare-play-dir.sh" "$play" "$dict" >/dev/null
    start_display "$w" "$h"
    run_program "$play"
    new_game "$w" "$h"
    for command in "read newspaper" "take suitcase" "open suitcase" east north; do
        xdotool type --delay 30 "$command"; xdotool key Return; sleep 0.4
    done
    shoot "$size-bars-1-transcript"
    xdotool key F5; sleep 1.2
    xdotool mousemove $(point "$w" "$h" 10100 5000) click 1; sleep 0.3
    for i in $(seq 20); do
        xdotool type --delay 10 "Note $i: whom I met."; xdotool key Return
    done
    sleep 0.3
    shoot "$size-bars-2-map-notes"
    xdotool key Escape; sleep 0.8
    xdotool type --delay 30 "dictionary"; xdotool key Return; sleep 1.0
    xdotool mousemove $(dict_point "$w" "$h" 2300 1230) click 1; sleep 0.2
    xdotool type --delay 40 "degree"; xdotool key Return; sleep 0.8
    shoot "$size-bars-3-dictionary-definition"
    stop_all
done
echo "pictures in $out"
