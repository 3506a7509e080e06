#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes (or refreshes) a writable play directory from the demo world:
#   prepare-play-dir.sh PLAYDIR [GENERATED_DICTIONARY]
# The world's own files are brought up to date every time; what belongs to
# the player (save slots, quicksave and its notes, the log, ini.dat with the
# tips setting, the word list, the terminal's history, the vocabulary lesson)
# is copied only when it is missing, so a player's saves are never
# overwritten.  Needs the built quillbrook-text.
#
# When the vocabulary manager quillbrook-words is built, the game's per-user
# setting is pointed at it, unless the user has set another program there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
play=$1
dict=${2:-}
mkdir -p "$play"

build=${QUILLBROOK_BUILD_DIR:-$top/build}
# The rule lives in one place, shared with the installed programs' per-user
# data folder: quillbrook-text --prepare-play-dir (src/common/play_dir.cpp).
text=${QUILLBROOK_TEXT_PROGRAM:-$build/src/frontends/text/quillbrook-text}
if [ -n "$dict" ] && [ -d "$dict" ]; then
    "$text" --prepare-play-dir "$play" "$top/world" "$dict"
else
    "$text" --prepare-play-dir "$play" "$top/world"
fi

words=${QUILLBROOK_WORDS_PROGRAM:-$build/src/frontends/words/quillbrook-words}
if [ -x "$words" ]; then
    "$words" --register >/dev/null || true
fi
