#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the player waits between the reply to the winning "take gold" and the
# victory text, measured on screen at 800 x 600: the demo world's walkthrough
# is played up to the boulder by the terminal program, the Qt program goes on
# from there, and after "take gold" the whole display is captured as often as
# `import` can for seven seconds.  Each picture is told apart by its look: the
# game screen, black, the victory screen.
#
#   tools/victory-wait.sh [BUILD_DIR] [OUT_DIR]
#
# Prints, in milliseconds from the key press, when the reply showed, when the
# game screen went and when the victory screen came, and keeps the pictures
# (named by their time) in OUT_DIR.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots/victory-wait}"

play=$work/walkthrough
bash "$top/scripts/prepare-play-dir.sh" "$play" >/dev/null
grep '^> ' "$top/tests/transcripts/demo_walkthrough.transcript" | sed 's/^> //' |
    awk '/^take gold/ { exit } { print }' > "$work/walk.txt"
{ cat "$work/walk.txt"; echo "/map"; } | "$text" --world "$play" --seed 1 >/dev/null
cp "$play/Quillbrook/data/quicksave.dat" "$play/Quillbrook/data/initial.dat"
rm -f "$play/Quillbrook/data/quicksave.dat" "$play/Quillbrook/data/log.txt"

w=800 h=600
start_display "$w" "$h"
run_program "$play"
sleep 3.4
xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
sleep 1.6; xdotool key Return
sleep 1.2; import -display "$DISPLAY" -window root "$out/started.png"
xdotool type --delay 40 "take gold"; sleep 0.5
import -display "$DISPLAY" -window root "$out/typed.png"

ms() { echo $(( $(date +%s%N) / 1000000 )); }
start=$(ms)
xdotool key Return
while :; do
    t=$(( $(ms) - start ))
    [ "$t" -gt 7000 ] && break
    import -display "$DISPLAY" -window root "$out/$(printf '%05d' "$t").png"
done
stop_all

# A picture's look: black when nearly all of it is dark, the victory screen
# when it no longer shows the game screen's transcript ground, else the game
# screen; the reply shows when the picture first differs from the typed line.
reply= gone= victory=
for f in "$out"/[0-9]*.png; do
    t=$(basename "$f" .png); t=$((10#$t))
    mean=$(convert "$f" -colorspace gray -format '%[fx:mean]' info:)
    diff=$(compare -metric AE "$out/typed.png" "$f" null: 2>&1 || true)
    if [ -z "$reply" ] && [ "${diff%% *}" != 0 ]; then reply=$t; fi
    if python3 -c "import sys; sys.exit(0 if float('$mean') < 0.02 else 1)"; then
        [ -z "$gone" ] && gone=$t
    elif [ -n "$gone" ] && [ -z "$victory" ]; then
        victory=$t
    fi
done
echo "reply on screen:       ${reply:-?} ms"
echo "game screen gone:      ${gone:-?} ms"
echo "victory screen shown:  ${victory:-?} ms"
echo "pictures in $out"
