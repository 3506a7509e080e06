#!/usr/bin/env bash
# Makes (or refreshes) a writable play directory from the demo world:
#   prepare-play-dir.sh PLAYDIR [GENERATED_DICTIONARY]
# The world's own files are brought up to date every time; what belongs to
# the player (save slots, the state and notes files, the log, ini.dat with the
# tips setting, the vocabulary lesson) is copied only when it is missing, so
# a player's saves are never overwritten.
#
# When the vocabulary manager quillbrook-words is built, the game's per-user
# setting is pointed at it, unless the user has set another program there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
play=$1
dict=${2:-}
mkdir -p "$play"

is_players() {
    case "$1" in
        Quillbrook/saved/*|Quillbrook/data/ini.dat|Quillbrook/data/quicksave*.dat|Quillbrook/data/log.txt|Tutorix/Lessons/*) return 0 ;;
    esac
    return 1
}

copy_tree() { # SRC_ROOT
    local src=$1
    (cd "$src" && find . -type f -print) | while read -r f; do
        f=${f#./}
        mkdir -p "$play/$(dirname "$f")"
        if is_players "$f"; then
            [ -e "$play/$f" ] || cp "$src/$f" "$play/$f"
        else
            cp -p "$src/$f" "$play/$f"
        fi
    done
}

copy_tree "$top/world"
if [ -n "$dict" ] && [ -d "$dict" ]; then
    mkdir -p "$play/Dictionary"
    cp -rp "$dict/." "$play/Dictionary/"
fi
# The lesson folder: words added to the lesson in the dictionary are saved
# there.
mkdir -p "$play/Tutorix/Lessons"
chmod -R u+w "$play"

build=${QUILLBROOK_BUILD_DIR:-$top/build}
words=${QUILLBROOK_WORDS_PROGRAM:-$build/src/frontends/words/quillbrook-words}
if [ -x "$words" ]; then
    "$words" --register >/dev/null || true
fi
