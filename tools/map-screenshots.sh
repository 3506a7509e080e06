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
build=$(cd "${1:-$top/build}" && pwd)
out=${2:-$top/screenshots/map}
program=$build/src/frontends/qt/quillbrook
text=$build/src/frontends/text/quillbrook-text
for p in "$program" "$text"; do
    [ -x "$p" ] || { echo "no program at $p (build it first)" >&2; exit 1; }
done
for tool in Xvfb xdotool import xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "map-screenshots: $tool is missing" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=; program_pid=
stop_all() {
    [ -n "$program_pid" ] && { kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; }
    [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    program_pid=; xvfb_pid=
}
trap 'stop_all; rm -rf "$work"' EXIT

# shellcheck source=tools/screen-points.sh
source "$top/tools/screen-points.sh"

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

display_number=97
for size in 800x600 1920x1080; do
    w=${size%x*}; h=${size#*x}
    Xvfb ":$display_number" -screen 0 "${w}x${h}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display_number"
    display_number=$((display_number + 1))
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    for state in early walkthrough; do
        (cd "$work/$state" && exec "$program") >/dev/null 2>&1 &
        program_pid=$!
        sleep 3.4
        xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
        sleep 1.6; xdotool key Return
        sleep 1.2; xdotool key F5
        sleep 1.0
        import -display "$DISPLAY" -window root "$out/$size-map-$state.png"
        echo "  $size-map-$state.png"
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
echo "pictures in $out"
