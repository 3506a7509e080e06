#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the two cursor files of the Quillbrook demo world.

    python3 tools/cursorgen/cursorgen.py [output-folder] [--png]

point.cur    a pointing hand (white glove, black outline), hot spot on the fingertip
nodrop1.cur  a no-entry sign (red ring and bar, black outline), hot spot in the middle

The output folder defaults to world/Quillbrook/gfx/icons beside this repository's tools/.
Each file is a Windows cursor: one 32 x 32 image, 32 bits per pixel with alpha, plus the
1-bit AND mask that older readers use. The shapes are described by signed distance
functions and rasterised with 4 x 4 supersampling, so the edges are smooth. With --png a
PNG of each cursor (enlarged 8 times) is written next to it for looking at.

Only the Python 3 standard library is used.
"""

import math
import os
import struct
import sys
import zlib

SIZE = 32
SUPERSAMPLE = 4


# ----------------------------------------------------------------------------- shapes

def rounded_box(px, py, x0, y0, x1, y1, r):
    """Signed distance from (px, py) to the box x0..x1, y0..y1 with corner radius r."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - r


def segment(px, py, ax, ay, bx, by, half_width):
    """Signed distance to a straight bar from (ax, ay) to (bx, by), half_width thick each side."""
    vx, vy = bx - ax, by - ay
    wx, wy = px - ax, py - ay
    t = max(0.0, min(1.0, (wx * vx + wy * vy) / (vx * vx + vy * vy)))
    return math.hypot(wx - t * vx, wy - t * vy) - half_width


def hand(px, py):
    """The pointing hand: index finger up, three bent fingers, thumb on the left, a cuff."""
    parts = [
        rounded_box(px, py, 9.0, 0.5, 14.0, 18.0, 2.5),    # index finger
        rounded_box(px, py, 13.6, 9.5, 18.2, 18.5, 2.2),   # middle finger
        rounded_box(px, py, 17.8, 10.5, 22.2, 19.0, 2.1),  # ring finger
        rounded_box(px, py, 21.8, 12.0, 25.8, 19.5, 2.0),  # little finger
        rounded_box(px, py, 9.0, 15.0, 25.8, 26.0, 3.0),   # palm
        segment(px, py, 4.5, 15.5, 10.0, 21.5, 2.6),       # thumb
        rounded_box(px, py, 10.5, 25.0, 24.5, 30.5, 1.0),  # cuff
    ]
    return min(parts)


def hand_lines(px, py):
    """Thin creases drawn inside the hand: finger gaps and the cuff seam."""
    lines = [
        segment(px, py, 14.0, 13.0, 14.0, 16.5, 0.35),
        segment(px, py, 18.0, 14.0, 18.0, 17.0, 0.35),
        segment(px, py, 22.0, 15.0, 22.0, 17.5, 0.35),
        segment(px, py, 11.0, 25.5, 24.0, 25.5, 0.4),
    ]
    return min(lines)


RING_CENTRE = (15.5, 15.5)
RING_RADIUS = 12.5
RING_WIDTH = 3.6


def no_entry(px, py):
    cx, cy = RING_CENTRE
    ring = abs(math.hypot(px - cx, py - cy) - (RING_RADIUS - RING_WIDTH / 2)) - RING_WIDTH / 2
    d = (RING_RADIUS - RING_WIDTH / 2) / math.sqrt(2)
    bar = segment(px, py, cx - d, cy - d, cx + d, cy + d, RING_WIDTH / 2)
    return min(ring, bar)


# ----------------------------------------------------------------------------- raster

def rasterise(shape, fill, outline=(0, 0, 0), outline_width=1.1, creases=None):
    """Returns SIZE x SIZE rows of (r, g, b, a) tuples, row 0 at the top."""
    rows = []
    n = SUPERSAMPLE
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            inside = edge = crease = 0
            for sy in range(n):
                for sx in range(n):
                    px = x + (sx + 0.5) / n
                    py = y + (sy + 0.5) / n
                    d = shape(px, py)
                    if d <= 0:
                        if creases is not None and creases(px, py) <= 0:
                            crease += 1
                        else:
                            inside += 1
                    elif d <= outline_width:
                        edge += 1
            total = n * n
            a = (inside + edge + crease) / total
            if a == 0:
                row.append((0, 0, 0, 0))
                continue
            # blend the fill and the outline by their shares of the covered samples
            w_fill = inside / (inside + edge + crease)
            rgb = tuple(round(fill[i] * w_fill + outline[i] * (1 - w_fill)) for i in range(3))
            row.append(rgb + (round(a * 255),))
        rows.append(row)
    return rows


# ----------------------------------------------------------------------------- files

def cur_bytes(rows, hotspot):
    """A .cur file holding one 32-bit image with its AND mask."""
    width = height = SIZE
    xor = bytearray()
    for row in reversed(rows):  # bitmaps are stored bottom-up
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask_stride = ((width + 31) // 32) * 4
    and_mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:  # transparent pixel: AND bit set
                line[x // 8] |= 0x80 >> (x % 8)
        and_mask += line
    info = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 32, 0,
                       len(xor) + len(and_mask), 0, 0, 0, 0)
    image = info + bytes(xor) + bytes(and_mask)
    header = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', width, height, 0, 0, hotspot[0], hotspot[1],
                        len(image), 6 + 16)
    return header + entry + image


def png_bytes(rows, scale=8):
    """An enlarged PNG of the cursor on a light grey checkerboard, for looking at."""
    raw = bytearray()
    for y in range(SIZE * scale):
        raw.append(0)
        for x in range(SIZE * scale):
            r, g, b, a = rows[y // scale][x // scale]
            bg = 200 if ((x // 16 + y // 16) % 2) else 235
            al = a / 255
            raw += bytes(round(c * al + bg * (1 - al)) for c in (r, g, b))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    ihdr = struct.pack('>IIBBBBB', SIZE * scale, SIZE * scale, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')


CURSORS = {
    'point.cur': dict(shape=hand, fill=(255, 255, 255), creases=hand_lines, hotspot=(11, 1)),
    'nodrop1.cur': dict(shape=no_entry, fill=(200, 16, 16), creases=None, hotspot=(15, 15)),
}


def main(argv):
    want_png = '--png' in argv
    args = [a for a in argv if a != '--png']
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, '..', '..', 'world', 'Quillbrook', 'gfx', 'icons')
    out_dir = os.path.abspath(args[0] if args else default)
    os.makedirs(out_dir, exist_ok=True)
    for name, spec in CURSORS.items():
        rows = rasterise(spec['shape'], spec['fill'], creases=spec['creases'])
        path = os.path.join(out_dir, name)
        with open(path, 'wb') as f:
            f.write(cur_bytes(rows, spec['hotspot']))
        print(path)
        if want_png:
            with open(path[:-4] + '.png', 'wb') as f:
                f.write(png_bytes(rows))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
