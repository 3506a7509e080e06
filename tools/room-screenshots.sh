#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the game screen in several rooms of the demo world, at 800 x 600
# and at 1920 x 1080, to look at the room pictures where the player sees them.
#
#   tools/room-screenshots.sh [BUILD_DIR] [OUT_DIR] [ROOM ...]
#
# For each room the real program runs on an Xvfb display in a fresh play
# directory whose starting state puts the player in that room (line 3 of
# initial.dat is the current room); xdotool clicks "Start a new game", presses
# Enter on the story screen and types "look". The default rooms are six places
# of the town, the canyon and the lake and the mine tunnel, which is dark
# without a lantern. Needs: xvfb, xdotool, imagemagick.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots/rooms}"
shift $(( $# < 2 ? $# : 2 ))
rooms=("$@")
[ ${#rooms[@]} -gt 0 ] || rooms=(2 4 6 14 21 22 25 17)

for size in 800x600 1920x1080; do
    w=${size%x*}; h=${size#*x}
    start_display "$w" "$h"
    for room in "${rooms[@]}"; do
        play=$work/play-$size-$room
        bash "$top/scripts/prepare-play-dir.sh" "$play" >/dev/null
        # The starting state's third line is the room the game starts in.
        python3 - "$play/Quillbrook/data/initial.dat" "$room" <<'PY'
import sys
path, room = sys.argv[1], int(sys.argv[2])
lines = open(path, 'rb').read().split(b'\r\n')
lines[2] = b' %d' % room
open(path, 'wb').write(b'\r\n'.join(lines))
PY
        run_program "$play"
        sleep 3.4
        xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
        sleep 1.6; xdotool key Return
        sleep 1.2; xdotool key Escape # the tip of the day
        sleep 0.4; xdotool type --delay 40 "look"; xdotool key Return
        sleep 0.8
        name=$(printf '%s-room-%02d' "$size" "$room")
        shoot "$name"
        stop_program
    done
    stop_all
done
echo "pictures in $out"
