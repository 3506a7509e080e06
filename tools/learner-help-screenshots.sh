#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the learner help at 800 x 600 and 1920 x 1080 with the
# dictionary data set in the play folder: a slip of three letters corrected,
# a command in Czech read in English, and a real English word the world does
# not know left as typed; then where a thing was seen, a remark and a
# greeting with a name.
#
#   tools/learner-help-screenshots.sh [BUILD_DIR] [OUT_DIR] [DICTIONARY]
#
# Needs: xvfb, xdotool, imagemagick (all in scripts/debian-packages.txt).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots}"
dict=${3:-${QUILLBROOK_DICT_DIR:-$top/build/generated/Dictionary}}

for size in 800x600 1920x1080; do
    w=${size%x*}; h=${size#*x}
    echo "$size"
    play=$work/play-$size
    bash "$top/scripts/prepare-play-dir.sh" "$play" "$dict" >/dev/null
    start_display "$w" "$h"
    run_program "$play"

    sleep 4.5
    xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
    sleep 2.0; xdotool key Return; sleep 1.5
    xdotool key Escape; sleep 0.4 # the tip of the day
    for line in "opn suitcase" "vezmi noviny" "I took the newspaper" "joe where is the sheriff"; do
        xdotool type --delay 40 "$line"; xdotool key Return; sleep 0.6
    done
    shoot "$size-learner-help"
    # Where a thing was seen, a remark, a greeting with a name.
    for line in "east" "where are the gloves" "ugh so hot" "north" "hey joe whats up"; do
        xdotool type --delay 40 "$line"; xdotool key Return; sleep 0.6
    done
    shoot "$size-learner-help-talk"
    stop_all
done
echo "pictures in $out"
