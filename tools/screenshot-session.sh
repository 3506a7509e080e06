# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot scripts, after they have set `program` (the Qt
# program, an absolute path) and `out` (the folder for the pictures).
#   start_display W H NUMBER   an Xvfb display of W x H as $DISPLAY
#   run_program PLAYDIR        the program in PLAYDIR, in the background
#   shoot NAME                 the whole display as OUT/NAME.png
#   stop_all                   ends the program and the display

shoot() { # NAME
    import -display "$DISPLAY" -window root "$out/$1.png"
    echo "  $1.png"
}

start_display() { # W H NUMBER
    Xvfb ":$3" -screen 0 "$1x$2x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$3"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

run_program() { # PLAYDIR
    (cd "$1" && exec "$program") >/dev/null 2>&1 &
    program_pid=$!
}

stop_all() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
