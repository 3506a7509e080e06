# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the screenshot scripts. A script sets `top` (the source tree),
# sources this file and calls session_begin; then, for each picture size:
#   start_display W H            an Xvfb display of W x H on a free number, as $DISPLAY
#   run_program PLAYDIR [PROG]   the game (or PROG) in PLAYDIR, in the background
#   shoot NAME                   the whole display as OUT/NAME.png
#   stop_program                 ends the program
#   stop_all                     ends the program and the display
# `point W H XTW YTW` (tools/screen-points.sh) turns twips of the full-size
# screens into a pixel on the display.

session_begin() { # BUILD_DIR OUT_DIR
    build=$(cd "$1" && pwd)
    out=$2
    program=$build/src/frontends/qt/quillbrook
    text=$build/src/frontends/text/quillbrook-text
    local p tool
    for p in "$program" "$text"; do
        [ -x "$p" ] || { echo "no program at $p (build it first)" >&2; exit 1; }
    done
    for tool in Xvfb xdotool import xdpyinfo; do
        command -v "$tool" >/dev/null || { echo "$(basename "$0"): $tool is missing" >&2; exit 1; }
    done
    mkdir -p "$out"
    work=$(mktemp -d)
    xvfb_pid=
    program_pid=
    trap 'stop_all; rm -rf "$work"' EXIT
    # shellcheck source=tools/screen-points.sh
    source "$top/tools/screen-points.sh"
}

shoot() { # NAME
    import -display "$DISPLAY" -window root "$out/$1.png"
    echo "  $1.png"
}

# The first display number no other X server holds, so that several scripts
# (or a developer's own display) can run side by side.
start_display() { # W H
    local n
    for n in $(seq 90 199); do
        if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
        Xvfb ":$n" -screen 0 "$1x$2x24" -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            xdpyinfo >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    echo "$(basename "$0"): no free X display" >&2
    exit 1
}

run_program() { # PLAYDIR [PROGRAM]
    (cd "$1" && exec "${2:-$program}") >/dev/null 2>&1 &
    program_pid=$!
}

stop_program() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    program_pid=
}

stop_all() {
    stop_program
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    xvfb_pid=
}

# new_game W H: from the title (its menu unrolled) through the story to the
# game screen, the tip of the day closed.
new_game() {
    sleep 3.2
    xdotool mousemove $(point "$1" "$2" 9570 5085) click 1
    sleep 1.4; xdotool key Return; sleep 1.0
    xdotool key Escape; sleep 0.5 # the tip of the day
}
