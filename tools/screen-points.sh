# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot scripts.
# point W H XTW YTW: a point given in twips on a full-size screen, in display
# pixels for a display of W x H (the program's own scaling rule: screens fill
# most of the display, centred).
point() {
    python3 - "$@" <<'PY'
import sys
w, h, x, y = map(int, sys.argv[1:])
s = max(1.0, min(w / (12015 / 15), h / (9015 / 15)) * 0.97)
sw, sh = round(12015 * s / 15), round(9015 * s / 15)
left, top = (w - sw) // 2, (h - sh) // 2
print(left + round(x * s / 15), top + round(y * s / 15))
PY
}

# dict_point W H XTW YTW: a point in twips inside the dictionary screen
# (5355 x 6795 twips, centred on the full-size screen).
dict_point() {
    point "$1" "$2" $((3330 + $3)) $((1110 + $4))
}
