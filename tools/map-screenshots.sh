#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the map at 800 x 600 and 1920 x 1080: early in the game (three
# rooms known) and after the demo world's walkthrough (every room known).
#
#   tools/map-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# Each state is played in the terminal front-end (seed 1, the walkthrough's
# commands up to the island hill, notes kept with /note) and its state file
# becomes the starting state of a fresh play directory; the real program then
# runs on an Xvfb display, xdotool starts a new game and presses F5.
# Needs: xvfb, xdotool, imagemagick.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots/map}"

# A play directory whose starting state is what COMMANDS leave behind.
prepare_state() { # NAME COMMANDS-FILE
    local play=$work/$1
    bash "$top/scripts/prepare-play-dir.sh" "$play" >/dev/null
    { cat "$2"; echo "/map"; } | "$text" --world "$play" --seed 1 >/dev/null
    cp "$play/Quillbrook/data/quicksave.dat" "$play/Quillbrook/data/initial.dat"
    rm -f "$play/Quillbrook/data/quicksave.dat" "$play/Quillbrook/data/log.txt"
}

printf '%s\n' east "/note Joe, the bartender, knows everybody." north \
    "/note Old Pete plays dice. Ask him for a game." > "$work/early.txt"
# The walkthrough up to the island hill (its last commands win the game).
grep '^> ' "$top/tests/transcripts/demo_walkthrough.transcript" | sed 's/^> //' |
    awk '/^use the crowbar/ { exit } { print }' > "$work/walk.txt"
sed -i '2a /note The suitcase had my hat and gloves.' "$work/walk.txt"
prepare_state early "$work/early.txt"
prepare_state walkthrough "$work/walk.txt"

for size in 800x600 1920x1080; do
    w=${size%x*}; h=${size#*x}
    start_display "$w" "$h"
    for state in early walkthrough; do
        run_program "$work/$state"
        sleep 3.4
        xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
        sleep 1.6; xdotool key Return
        sleep 1.2; xdotool key Escape # the tip of the day
        sleep 0.4; xdotool key F5
        sleep 1.0
        shoot "$size-map-$state"
        stop_program
    done
    stop_all
done
echo "pictures in $out"
