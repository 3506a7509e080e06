#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks under strace that no turn names a world file: the terminal program
# plays a copy of the demo world once with the one command "look" and the
# learner help off (the start-up, and the log, which is opened at its first
# line and kept open) and once, the help on, with the first 40 commands of the demo transcripts, slips the
# learner help corrects and lines in Czech; every file call that names a
# file of the world's data folder must happen as often in both runs (the
# help's vocabulary, built at the first slip, reads the world's other words
# from the world model, not from otherword.dat).
# Both runs are made without the dictionary data set and, when one is found
# ($QUILLBROOK_DICT_DIR, else generated/Dictionary in a folder above the
# program), with it.  The saved games folder is left out: the autosave
# writes there after every turn that changed the game.
#
#   bash scripts/check-turn-file-access.sh PROGRAM
#
# Exit status 0 when no turn names a world file, 1 when one does (the calls
# are listed), 77 when strace is not installed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:?usage: check-turn-file-access.sh PROGRAM}
if ! command -v strace >/dev/null; then
    echo "check-turn-file-access: strace is not installed" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -n 's/^> \{0,1\}//p' "$top"/tests/transcripts/demo_fitting_replies.transcript |
    grep -v -i -e '^quit' -e '^restart' -e '^/' -e '^take gold' | head -n 40 >"$work/all.txt"
# Slips the help corrects (a verb, a noun, a verb that begins the line and
# is a real word too) and Czech lines, with and without their accents.
cat >>"$work/all.txt" <<'LINES'
tske newspaper
opn the suitcase
exmine hta
trow newspaper
vezmi noviny
otevri kufr
jdi na východ
co mám dělat
look
LINES

dictionary=${QUILLBROOK_DICT_DIR:-}
if [ -z "$dictionary" ]; then
    dir=$(cd "$(dirname "$program")" && pwd)
    while [ "$dir" != / ]; do
        if [ -d "$dir/generated/Dictionary/Eng" ]; then
            dictionary=$dir/generated/Dictionary
            break
        fi
        dir=$(dirname "$dir")
    done
fi

# The file calls of one run that name something in the data folder, one a
# line: the call and the file name.  $1: the commands file; $2: the data
# set folder or nothing; then the program's options.
calls() {
    local commands=$1 dict=$2
    shift 2
    rm -rf "$work/play" && cp -r "$top/world" "$work/play"
    QUILLBROOK_DICT_DIR=$dict strace -f -qq -e trace=%file -o "$work/trace" \
        "$program" --world "$work/play" --seed 1 --new "$@" <"$commands" >/dev/null 2>&1 || true
    grep -F "$work/play/Quillbrook/data" "$work/trace" |
        sed -E 's/^[0-9]+ +//; s/^([a-z0-9_]+)\([^"]*"([^"]*)".*/\1 \2/; s/\.tmp[0-9]+$/.tmp/' |
        sed "s|$work/play/||" | sort
}

echo look >"$work/look.txt"
failed=0
for dict in "" ${dictionary:+"$dictionary"}; do
    label="without the data set"
    [ -n "$dict" ] && label="with the data set $dict"
    start=$(calls "$work/look.txt" "$dict" --strict)
    played=$(calls "$work/all.txt" "$dict")
    if [ "$(printf '%s\n' "$start" | grep -c .)" -eq 0 ]; then
        echo "check-turn-file-access: the program named no world file at all (did it run?)" >&2
        exit 1
    fi
    turns=$(diff <(printf '%s\n' "$start" | uniq -c) <(printf '%s\n' "$played" | uniq -c) || true)
    if [ -n "$turns" ]; then
        echo "check-turn-file-access: $label, file calls the turns made (> more, < fewer than with one command):"
        printf '%s\n' "$turns"
        failed=1
    else
        echo "check-turn-file-access: $label, no turn names a world file ($(printf '%s\n' "$start" | wc -l) calls, all at start-up and the first line of the log)"
    fi
done
exit "$failed"
