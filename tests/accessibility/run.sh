#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Qt program on a fresh Xvfb display in a fresh play directory, with
# a session bus and the accessibility bus of its own, and lets
# read_tree.py walk it the way a screen reader does.
#   run.sh BUILD_DIR
# Needs: xvfb, dbus, at-spi2-core, python3-pyatspi (scripts/debian-packages.txt).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
program=$build/src/frontends/qt/quillbrook
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3 # the system's, which has pyatspi
for need in "$program" "$launcher" "$python" "$(command -v Xvfb)" "$(command -v dbus-run-session)"; do
    [ -x "$need" ] || { echo "SKIP: $need is missing"; exit 0; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is missing"; exit 0; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

QUILLBROOK_BUILD_DIR=$build bash "$top/scripts/prepare-play-dir.sh" "$work/play" >/dev/null

for n in $(seq 150 199); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    if kill -0 "$xvfb_pid" 2>/dev/null; then export DISPLAY=":$n"; break; fi
    xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "no free X display" >&2; exit 1; }

export XDG_CONFIG_HOME=$work/config
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
# A real window on the X server: the offscreen platform the other screen
# tests use has no accessibility bridge.
export QT_QPA_PLATFORM=xcb
export NO_AT_BRIDGE=0
dbus-run-session -- bash -c '
    set -e
    "$1" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 1
    (cd "$2/play" && exec "$3") >"$2/program.log" 2>&1 &
    app=$!
    status=0
    "$4" "$5" || status=$?
    kill "$app" "$bus" 2>/dev/null || true
    exit $status
' run "$launcher" "$work" "$program" "$python" "$(dirname "$0")/read_tree.py"
