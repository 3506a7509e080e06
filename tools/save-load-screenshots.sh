#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the save/load dialog at 800 x 600 and 1920 x 1080: save mode
# with a slot chosen, save mode after saving ("Exit"), and load mode with the
# pointer over an empty slot.  `import` does not capture the pointer, so the
# world's cursor file for that place (nodrop1.cur) is drawn in at the
# pointer's position and hot spot; the tests check the real cursor.
#
#   tools/save-load-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# Needs: xvfb, xdotool, imagemagick (all in scripts/debian-packages.txt).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/screenshot-session.sh
source "$top/tools/screenshot-session.sh"
session_begin "${1:-$top/build}" "${2:-$top/screenshots}"

# dialog_point W H XTW YTW: a point in twips on the 4890 x 3510 dialog, which
# is centred in the frame at the screens' scale.
dialog_point() {
    python3 - "$@" <<'PY'
import sys
w, h, x, y = map(int, sys.argv[1:])
s = max(1.0, min(w / (12015 / 15), h / (9015 / 15)) * 0.97)
dw, dh = round(4890 * s / 15), round(3510 * s / 15)
left, top = (w - dw) // 2, (h - dh) // 2
print(left + round(x * s / 15), top + round(y * s / 15))
PY
}
for size in 800x600 1920x1080; do
    w=${size%x*}; h=${size#*x}
    echo "$size"
    play=$work/play-$size
    bash "$top/scripts/prepare-play-dir.sh" "$play" >/dev/null
    start_display "$w" "$h"
    run_program "$play"

    sleep 4.5
    xdotool mousemove $(point "$w" "$h" 9570 5085) click 1
    sleep 2.0; xdotool key Return; sleep 1.5
    xdotool key Escape; sleep 0.4 # the tip of the day
    xdotool type --delay 40 "east"; xdotool key Return; sleep 0.4
    xdotool type --delay 40 "take everything"; xdotool key Return; sleep 0.4
    xdotool key F9; sleep 0.5
    xdotool key 2; sleep 0.3
    xdotool mousemove $(dialog_point "$w" "$h" 1320 2960); sleep 0.3
    shoot "$size-saveload-1-save-chosen"
    xdotool key Return; sleep 0.4
    xdotool mousemove $(dialog_point "$w" "$h" 3480 2960); sleep 0.3
    shoot "$size-saveload-2-saved-exit"
    xdotool key Escape; sleep 0.4
    xdotool key F10; sleep 0.5
    xdotool mousemove $(dialog_point "$w" "$h" 2400 1260); sleep 0.2
    xdotool mousemove $(dialog_point "$w" "$h" 2500 1270); sleep 0.3
    shoot "$size-saveload-3-load-empty-slot"
    eval "$(xdotool getmouselocation --shell)"
    convert "$play/Quillbrook/gfx/icons/nodrop1.cur" "$work/nodrop.png"
    hot=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(); print(*struct.unpack_from('<HH',d,10))" \
        "$play/Quillbrook/gfx/icons/nodrop1.cur")
    set -- $hot
    convert "$out/$size-saveload-3-load-empty-slot.png" "$work/nodrop.png" \
        -geometry "+$((X - $1))+$((Y - $2))" -composite "$out/$size-saveload-3-load-empty-slot.png"

    stop_all
done
echo "pictures in $out"
