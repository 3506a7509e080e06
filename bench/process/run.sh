#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole terminal program, start to end of input: the demo world played
# with the commands of the demo transcripts (without the walkthrough and the command that wins),
# repeated up to COMMANDS lines, RUNS times.  Prints every run's wall, user
# and system seconds, then the medians and the median per command; a run
# with no commands gives the start-up alone.  QUILLBROOK_TEXT names another
# build of the program to run.
#
#   bash bench/process/run.sh BUILD_DIR [COMMANDS] [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: run.sh BUILD_DIR [COMMANDS] [RUNS]}
count=${2:-1000}
runs=${3:-11}
program=${QUILLBROOK_TEXT:-$build/src/frontends/text/quillbrook-text}
[ -x "$program" ] || program=$(find "$build" -name quillbrook-text -type f -perm -u+x | head -1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$top/world" "$work/world"
commands=$work/commands.txt
: >"$commands"
if [ "$count" -gt 0 ]; then
    all=$(sed -n 's/^> \{0,1\}//p' "$top"/tests/transcripts/demo_fitting_replies.transcript \
        "$top"/tests/transcripts/demo_town_failures.transcript \
        "$top"/tests/transcripts/demo_canyon_failures.transcript |
        grep -v -i -e '^quit' -e '^restart' -e '^/' -e '^take gold' || true)
    while [ "$(wc -l <"$commands")" -lt "$count" ]; do printf '%s\n' "$all" >>"$commands"; done
    head -n "$count" "$commands" >"$commands.cut" && mv "$commands.cut" "$commands"
fi
times=$work/times
: >"$times"
for _ in $(seq "$runs"); do
    rm -rf "$work/play" && cp -r "$work/world" "$work/play"
    /usr/bin/time -f '%e %U %S' -a -o "$times" "$program" --world "$work/play" --seed 1 --new \
        <"$commands" >/dev/null 2>&1 || true
done
cat "$times"
median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
wall=$(awk '{print $1}' "$times" | median)
user=$(awk '{print $2}' "$times" | median)
sys=$(awk '{print $3}' "$times" | median)
cpu=$(awk '{print $2+$3}' "$times" | median)
echo "commands $count, runs $runs: median wall ${wall}s user ${user}s sys ${sys}s cpu ${cpu}s"
if [ "$count" -gt 0 ]; then
    awk -v w="$wall" -v c="$cpu" -v n="$count" \
        'BEGIN {printf "per command: wall %.1f us, cpu %.1f us\n", w * 1e6 / n, c * 1e6 / n}'
fi
