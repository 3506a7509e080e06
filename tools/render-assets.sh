#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture under assets/ to PNG for looking at them outside the program.
#
#   tools/render-assets.sh [output-folder] [scale]
#
# The PNGs keep the folder layout of assets/ (assets/rooms/room_01.svg becomes
# <output>/rooms/room_01.png). The default output folder is build-assets-png/ under the
# current directory; scale 1 gives the size at 800 x 600, 1.8 the size on a 1920 x 1080 display.
# Uses rsvg-convert (Debian package librsvg2-bin) when it is installed, otherwise
# ImageMagick's convert. The program itself renders the files with Qt SVG.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="$here/assets"
out="${1:-build-assets-png}"
scale="${2:-1}"

if command -v rsvg-convert >/dev/null 2>&1; then
  tool=rsvg
elif command -v convert >/dev/null 2>&1; then
  tool=convert
else
  echo "render-assets: neither rsvg-convert nor convert is installed (apt-get install librsvg2-bin)" >&2
  exit 1
fi

count=0
while IFS= read -r -d '' svg; do
  rel="${svg#"$src"/}"
  png="$out/${rel%.svg}.png"
  mkdir -p "$(dirname "$png")"
  if [ "$tool" = rsvg ]; then
    rsvg-convert --zoom="$scale" -o "$png" "$svg"
  else
    convert -background none -density "$(awk -v s="$scale" 'BEGIN { print 96 * s }')" "$svg" "$png"
  fi
  count=$((count + 1))
done < <(find "$src" -name '*.svg' -print0 | sort -z)

echo "render-assets: $count pictures written to $out ($tool, scale $scale)"
