#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every screen of the Qt program at 800 x 600 and 1920 x 1080.
#
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# Each size runs the real program on its own Xvfb display in a fresh play
# directory made from world/, and drives it with xdotool the way a player
# would (mouse clicks on the title menu, keys on the other screens); `import`
# saves the whole display.  A second run at each size uses a copy of the world
# whose before-lines end the game at once, to reach the victory screen.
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
    sleep 0.6; shoot "$size-1-splash"
    sleep 2.6; shoot "$size-2-title"
    # Hover over "Load a saved game" to show the bold item.
    xdotool mousemove $(point "$w" "$h" 9570 5925); sleep 0.3; shoot "$size-2-title-hover"
    xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
    sleep 1.4; shoot "$size-3-story"
    xdotool key Return
    sleep 1.0; shoot "$size-4-game"
    # The demo world has tips on: the tip of the day comes first.
    xdotool key Escape; sleep 0.4
    xdotool type --delay 40 "look"; xdotool key Return; sleep 0.4
    xdotool type --delay 40 "east"; xdotool key Return; sleep 0.4
    xdotool type --delay 40 "take everything and look"; sleep 0.2
    shoot "$size-5-game-typing"
    xdotool key Return; sleep 0.5
    shoot "$size-6-game-turns"
    xdotool key F1; sleep 0.4
    xdotool key Down Down; sleep 0.2; shoot "$size-7-menu"
    xdotool key Escape; sleep 0.3
    xdotool key Escape; sleep 0.4; shoot "$size-8-quit"
    xdotool key Tab; sleep 0.2; shoot "$size-8-quit-yes-framed"
    xdotool key Return; sleep 1.0; shoot "$size-9-title-again"
    stop_all

    # The victory screen: a world whose before-lines win at once.
    vplay=$work/victory-$size
    bash "$top/scripts/prepare-play-dir.sh" "$vplay" >/dev/null
    before=$vplay/Quillbrook/data/beforecom.dat
    python3 - "$before" <<'PY'
import sys
p = sys.argv[1]
lines = open(p, 'rb').read().split(b'\r\n')
lines.insert(1, b'con:0/ret:3/')
open(p, 'wb').write(b'\r\n'.join(lines))
PY
    start_display "$w" "$h"
    run_program "$vplay"
    sleep 3.2
    xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
    sleep 1.4; xdotool key Return
    sleep 5.0; shoot "$size-10-victory"
    stop_all
done
echo "pictures in $out"
