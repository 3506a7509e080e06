#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the vocabulary manager beside the game, at 1920 x 1080 and
# 800 x 600:
#
#   tools/words-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# Runs the real game on an Xvfb display in a fresh play directory (with the
# generated dictionary of BUILD_DIR), its per-user setting pointing at the
# built quillbrook-words (in a private configuration folder), plays a
# command, double-clicks a word of the room description (which goes to the
# learner's list with its sentence) and saves the display; then adds words,
# shows the start page (F12 in the game) and practises the first card, the
# word from the room in its sentence.
# Needs: xvfb, xdotool, imagemagick.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots}"
words=$build/src/frontends/words/quillbrook-words
[ -x "$words" ] || { echo "no program at $words (build it first)" >&2; exit 1; }

for size in 1920x1080 800x600; do
    echo "$size"
    export XDG_CONFIG_HOME=$work/config-$size XDG_RUNTIME_DIR=$work/run-$size
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    play=$work/play-$size
    QUILLBROOK_WORDS_PROGRAM=$words bash "$top/scripts/prepare-play-dir.sh" "$play" \
        "$build/generated/Dictionary" >/dev/null

    # A lesson the dictionary screen wrote, whose words the list takes.
    mkdir -p "$play/Tutorix/Lessons"
    printf 'My Quillbrook Vocab/inf:x\r\n3\r\nlamp\r\nn\r\na light\r\nlampa\r\n<none>\r\n\r\n---\r\nrope\r\nn\r\na strong line\r\nlano\r\n<none>\r\n\r\n---\r\n' \
        >"$play/Tutorix/Lessons/My Quillbrook Vcb.txt"

    w=${size%x*} h=${size#*x}
    start_display "$w" "$h"

    run_program "$play"
    sleep 3.2
    xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
    sleep 1.4; xdotool key Return; sleep 1.0
    # Close the tip of the day ("Close tips"); the first room keeps the focus
    # where the player puts it: click into the command box.
    xdotool mousemove $(point "$w" "$h" 7074 5714) click 1; sleep 0.5
    xdotool mousemove $(point "$w" "$h" 3000 4500) click 1; sleep 0.3
    xdotool type --delay 40 "east"; xdotool key Return; sleep 0.8
    # Double-click a word on the first line of the room description.
    xdotool mousemove $(point "$w" "$h" 1900 690); sleep 0.2
    xdotool mousemove $(point "$w" "$h" 2000 700); sleep 0.2
    xdotool click --repeat 2 --delay 80 1
    for _ in $(seq 50); do
        xdotool search --name "Quillbrook words" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1.0
    shoot "$size-words-1-room-word"
    (cd "$play" && "$words" --shown) || true

    # Add words to the list with the keyboard: the search line, Tab past "My words"
    # and the loudspeaker to the first
    # entry's "Add to my words", Space.
    manager=$(xdotool search --name "Quillbrook words" | head -1)
    for word in gold horse knife went; do
        xdotool windowactivate --sync "$manager" 2>/dev/null || xdotool windowfocus --sync "$manager"
        eval "$(xdotool getwindowgeometry --shell "$manager")"
        xdotool mousemove $((X + 60)) $((Y + 22)) click 1; sleep 0.2
        xdotool type --delay 30 "$word"; xdotool key Return; sleep 0.5
        xdotool key Tab Tab Tab space; sleep 0.3
    done
    # F12 in the game hands over "quillbrook": the start page.
    xdotool mousemove $(point "$w" "$h" 3000 4500) click 1; sleep 0.3
    xdotool key F12; sleep 1.5
    shoot "$size-words-2-start"
    (cd "$play" && "$words" --shown) || true
    # Space practises (the button has the focus): the first card, the word
    # met in the room, in its sentence; Space again shows its Czech side.
    xdotool windowactivate --sync "$manager" 2>/dev/null || xdotool windowfocus --sync "$manager"
    xdotool key space; sleep 0.5
    shoot "$size-words-3-card"
    xdotool key space; sleep 0.4
    shoot "$size-words-4-card-answer"
    (cd "$play" && "$words" --shown) || true
    # Escape goes back to the start page; "My words" at the top right shows
    # the list.
    xdotool key Escape; sleep 0.4
    eval "$(xdotool getwindowgeometry --shell "$manager")"
    xdotool mousemove $((X + WIDTH - WIDTH / 12)) $((Y + WIDTH / 18)) click 1; sleep 0.6
    shoot "$size-words-5-list"
    (cd "$play" && "$words" --shown) || true
    (cd "$play" && "$words" --quit) || true
    stop_all
done
echo "pictures in $out"
