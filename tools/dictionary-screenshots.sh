#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the dictionary screen at 800 x 600 and 1920 x 1080: an English
# entry (picture, glyph row, translation uncovered), a Czech-English entry and
# an unknown word with the headwords offered for it.
#
#   tools/dictionary-screenshots.sh [BUILD_DIR] [OUT_DIR] [DICTIONARY_DIR]
#
# Runs the real program on its own Xvfb display in a fresh play directory made
# from world/ and the generated data set, opens the dictionary with the typed
# command and drives it with xdotool.  Needs: xvfb, xdotool, imagemagick.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots}"
dict=${3:-$build/generated/Dictionary}
[ -d "$dict" ] || { echo "no dictionary data set at $dict" >&2; exit 1; }

look_up() { # W H OPTION_X WORD
    xdotool mousemove $(dict_point "$1" "$2" "$3" 960) click 1; sleep 0.2
    xdotool mousemove $(dict_point "$1" "$2" 2300 1230) click 1; sleep 0.2
    xdotool type --delay 40 "$4"; xdotool key Return; sleep 0.8
}

for size in 800x600 1920x1080; do
    w=${size%x*}; h=${size#*x}
    echo "$size"
    play=$work/play-$size
    bash "$top/scripts/prepare-play-dir.sh" "$play" "$dict" >/dev/null

    start_display "$w" "$h"
    run_program "$play"

    new_game "$w" "$h"
    xdotool type --delay 40 "dictionary"; xdotool key Return; sleep 1.0

    look_up "$w" "$h" 1300 "house"
    shoot "$size-dictionary-1-english-covered"
    xdotool mousemove $(dict_point "$w" "$h" 2600 2700) click 1; sleep 0.3
    shoot "$size-dictionary-2-english"
    look_up "$w" "$h" 2500 "dům"
    shoot "$size-dictionary-3-czech"
    look_up "$w" "$h" 1300 "housse"
    shoot "$size-dictionary-4-suggestions"

    stop_all
done
