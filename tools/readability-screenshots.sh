#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the texts a player must read, at 800 x 600 and 1920 x 1080:
# the transcript with the newspaper and the tombstone read, the map with the
# current room marked and with another room chosen, the dictionary in
# Czech-English mode and the message of a damaged save slot.
#
#   tools/readability-screenshots.sh [BUILD_DIR] [OUT_DIR] [DICTIONARY]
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
    if [ -d "$dict" ]; then
        bash "$top/scripts/prepare-play-dir.sh" "$play" "$dict" >/dev/null
    else
        bash "$top/scripts/prepare-play-dir.sh" "$play" >/dev/null
    fi
    # Slot 3 cut short to a few bytes.
    printf 'Sal' > "$play/Quillbrook/saved/saved3.sav"

    start_display "$w" "$h"
    run_program "$play"
    new_game "$w" "$h"
    xdotool type --delay 30 "read newspaper"; xdotool key Return; sleep 0.5
    shoot "$size-read-1-newspaper"
    for _ in 1 2 3; do xdotool type --delay 30 "east"; xdotool key Return; sleep 0.4; done
    xdotool type --delay 30 "read stone"; xdotool key Return; sleep 0.5
    shoot "$size-read-2-stone"

    xdotool key F5; sleep 1.0
    shoot "$size-read-3-map"
    # Another room chosen: the station, first on the map's road.
    xdotool mousemove $(point "$w" "$h" 795 7200) click 1; sleep 0.5
    shoot "$size-read-3-map-selected"
    xdotool key Escape; sleep 0.6

    xdotool type --delay 30 "dictionary"; xdotool key Return; sleep 1.0
    xdotool mousemove $(dict_point "$w" "$h" 2500 960) click 1; sleep 0.2
    xdotool mousemove $(dict_point "$w" "$h" 2300 1230) click 1; sleep 0.2
    xdotool type --delay 40 "dům"; xdotool key Return; sleep 0.8
    shoot "$size-read-4-dictionary-czech"
    # The second entry of the Czech word is a Czech entry too.
    xdotool mousemove $(dict_point "$w" "$h" 995 2340) click 1; sleep 0.5
    shoot "$size-read-4-dictionary-czech-2"
    xdotool key Escape; sleep 0.6

    xdotool key F10; sleep 0.8
    shoot "$size-read-5-slots"
    xdotool key 3; sleep 0.2; xdotool key Return; sleep 0.8
    shoot "$size-read-6-damaged-slot"
    stop_all
done
echo "pictures in $out"
