#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks under strace that a turn names no world file: the terminal program
# plays the demo world once with the first 8 and once with the first 40
# commands of the demo transcripts, and every file call that names a file
# of the world's data folder must happen as often in both runs (what the
# start-up reads).  The saved games folder is left out: the autosave writes
# there after every turn that changed the game.
#
#   bash scripts/check-turn-file-access.sh PROGRAM
#
# Exit status 0 when no such call grows with the commands, 1 when one does
# (the calls are listed), 77 when strace is not installed.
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
    grep -v -i -e '^quit' -e '^restart' -e '^/' -e '^take gold' >"$work/all.txt"

# The file calls of one run that name something in the data folder, one a
# line: the call and the file name.
calls() {
    local n=$1
    rm -rf "$work/play" && cp -r "$top/world" "$work/play"
    head -n "$n" "$work/all.txt" >"$work/commands.txt"
    strace -f -qq -e trace=%file -o "$work/trace.$n" \
        "$program" --world "$work/play" --seed 1 --new <"$work/commands.txt" >/dev/null 2>&1 ||
        true
    grep -F "$work/play/Quillbrook/data" "$work/trace.$n" |
        sed -E 's/^[0-9]+ +//; s/^([a-z0-9_]+)\([^"]*"([^"]*)".*/\1 \2/; s/\.tmp[0-9]+$/.tmp/' |
        sed "s|$work/play/||" | sort
}

short=$(calls 8)
long=$(calls 40)
if [ "$(printf '%s\n' "$short" | grep -c .)" -eq 0 ]; then
    echo "check-turn-file-access: the program named no world file at all (did it run?)" >&2
    exit 1
fi
grown=$(diff <(printf '%s\n' "$short" | uniq -c) <(printf '%s\n' "$long" | uniq -c) || true)
if [ -n "$grown" ]; then
    echo "check-turn-file-access: file calls that grow with the number of commands:"
    printf '%s\n' "$grown"
    exit 1
fi
echo "check-turn-file-access: no turn names a world file ($(printf '%s\n' "$short" | wc -l) calls, all at start-up)"
