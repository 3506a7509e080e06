#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the dictionary's pictures (world/Dictionary/PicBank/*.png).

Each picture is a small flat drawing made of polygons, ellipses and thick
lines, rasterised here with 4 x 4 supersampling and written as a 128 x 128
RGBA PNG (1920 twips: the dictionary screen centres it in its picture area).
Only the standard library is used.  The PNGs are committed; run this again
after changing a drawing:  tools/dictgen/draw_pictures.py [OUTDIR]
"""

import math
import os
import struct
import sys
import zlib

SIZE = 128
SCALE = 4
HI = SIZE * SCALE

INK = (64, 40, 24)
BROWN = (123, 94, 64)
DARK_BROWN = (90, 62, 38)
WOOD = (176, 124, 72)
LIGHT_WOOD = (214, 170, 112)
RED = (170, 40, 32)
DARK_RED = (64, 0, 0)
GOLD = (232, 184, 40)
DARK_GOLD = (176, 128, 24)
SILVER = (196, 200, 204)
GREY = (128, 128, 128)
DARK_GREY = (64, 64, 64)
STONE = (150, 146, 136)
GREEN = (70, 140, 60)
DARK_GREEN = (40, 96, 40)
BLUE = (70, 130, 200)
LIGHT_BLUE = (150, 196, 236)
WHITE = (250, 248, 240)
PAPER = (244, 232, 200)
SAND = (226, 200, 140)
ORANGE = (236, 128, 32)
YELLOW = (252, 220, 60)
BLACK = (24, 24, 24)
SKIN = (224, 180, 140)


class Canvas:
    def __init__(self):
        self.colours = [None]
        self.rows = [bytearray(HI) for _ in range(HI)]

    def colour(self, rgb):
        if rgb is None:  # None erases: the page shows through
            return 0
        if rgb not in self.colours:
            self.colours.append(rgb)
        return self.colours.index(rgb)

    def poly(self, points, rgb):
        """Fills a polygon (even-odd rule); points in 0..128 units."""
        index = self.colour(rgb)
        pts = [(x * SCALE, y * SCALE) for x, y in points]
        ys = [p[1] for p in pts]
        y0 = max(0, int(math.floor(min(ys))))
        y1 = min(HI - 1, int(math.ceil(max(ys))))
        n = len(pts)
        for y in range(y0, y1 + 1):
            sy = y + 0.5
            xs = []
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                if (ay <= sy < by) or (by <= sy < ay):
                    xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            row = self.rows[y]
            for k in range(0, len(xs) - 1, 2):
                a = max(0, int(round(xs[k])))
                b = min(HI, int(round(xs[k + 1])))
                if b > a:
                    row[a:b] = bytes([index]) * (b - a)

    def rect(self, x, y, w, h, rgb):
        self.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], rgb)

    def ellipse(self, cx, cy, rx, ry, rgb, start=0.0, end=360.0):
        """An ellipse, or a pie slice of it between two angles (degrees,
        clockwise from east)."""
        steps = 72
        pts = []
        whole = (end - start) >= 360
        if not whole:
            pts.append((cx, cy))
        for i in range(steps + 1):
            a = math.radians(start + (end - start) * i / steps)
            pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
        self.poly(pts, rgb)

    def circle(self, cx, cy, r, rgb):
        self.ellipse(cx, cy, r, r, rgb)

    def line(self, x0, y0, x1, y1, width, rgb, round_ends=True):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], rgb)
        if round_ends:
            self.circle(x0, y0, width / 2, rgb)
            self.circle(x1, y1, width / 2, rgb)

    def path(self, points, width, rgb, closed=False):
        pts = list(points) + ([points[0]] if closed else [])
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], width, rgb)

    def shape(self, points, fill, outline=INK, width=3):
        """A filled polygon with an ink outline."""
        self.poly(points, fill)
        self.path(points, width, outline, closed=True)

    def disc(self, cx, cy, r, fill, outline=INK, width=3):
        self.circle(cx, cy, r + width / 2, outline)
        self.circle(cx, cy, r - width / 2, fill)

    def oval(self, cx, cy, rx, ry, fill, outline=INK, width=3):
        self.ellipse(cx, cy, rx + width / 2, ry + width / 2, outline)
        self.ellipse(cx, cy, rx - width / 2, ry - width / 2, fill)

    def box(self, x, y, w, h, fill, outline=INK, width=3):
        self.shape([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], fill, outline, width)

    def pixels(self):
        """Averages each 4 x 4 block into one RGBA pixel: rows of bytes."""
        rows = []
        cols = self.colours
        for oy in range(SIZE):
            raw = bytearray()
            block_rows = self.rows[oy * SCALE:(oy + 1) * SCALE]
            for ox in range(SIZE):
                r = g = b = a = 0
                x0 = ox * SCALE
                for row in block_rows:
                    for c in row[x0:x0 + SCALE]:
                        if c:
                            rgb = cols[c]
                            r += rgb[0]
                            g += rgb[1]
                            b += rgb[2]
                            a += 1
                if a:
                    raw += bytes((r // a, g // a, b // a, a * 255 // (SCALE * SCALE)))
                else:
                    raw += b"\0\0\0\0"
            rows.append(bytes(raw))
        return rows

    def png(self):
        return encode_png(self.pixels(), SIZE, SIZE)


def encode_png(rows, width, height):
    """RGBA rows to a PNG file."""
    raw = b"".join(b"\0" + r for r in rows)

    def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------
# The drawings.  Coordinates run from 0 to 128, y downwards.

def ground_shadow(c, cx, cy, rx):
    c.ellipse(cx, cy, rx, rx / 6, (180, 160, 120))


def house(c):
    ground_shadow(c, 64, 112, 50)
    c.box(22, 56, 84, 54, LIGHT_WOOD)
    c.shape([(14, 60), (64, 18), (114, 60)], RED)
    c.box(54, 78, 20, 32, WOOD)
    c.circle(69, 95, 2, INK)
    c.box(30, 68, 16, 16, LIGHT_BLUE)
    c.line(38, 68, 38, 84, 2, INK)
    c.box(82, 68, 16, 16, LIGHT_BLUE)
    c.line(90, 68, 90, 84, 2, INK)
    c.box(84, 24, 10, 22, DARK_RED)


def key(c):
    c.disc(36, 64, 22, GOLD)
    c.circle(36, 64, 10.5, INK)
    c.shape([(56, 58), (114, 58), (114, 70), (56, 70)], GOLD)
    c.shape([(96, 70), (104, 70), (104, 86), (96, 86)], GOLD)
    c.shape([(82, 70), (90, 70), (90, 82), (82, 82)], GOLD)
    c.circle(36, 64, 9, None)  # the hole


def lamp(c):
    ground_shadow(c, 64, 114, 34)
    c.shape([(34, 112), (94, 112), (84, 88), (44, 88)], BROWN)
    c.oval(64, 76, 22, 14, GOLD)
    c.shape([(54, 66), (74, 66), (78, 30), (50, 30)], (250, 240, 200))
    c.ellipse(64, 48, 6, 12, ORANGE)
    c.ellipse(64, 51, 3, 7, YELLOW)
    c.line(88, 76, 104, 70, 4, INK)
    c.disc(106, 69, 5, GOLD)


def lantern(c):
    c.path([(46, 24), (64, 10), (82, 24)], 4, INK)
    c.box(40, 24, 48, 10, DARK_GREY)
    c.box(44, 34, 40, 56, (250, 236, 190))
    c.ellipse(64, 64, 8, 16, ORANGE)
    c.ellipse(64, 68, 4, 9, YELLOW)
    for x in (44, 64, 84):
        c.line(x, 34, x, 90, 3, DARK_GREY)
    c.box(36, 90, 56, 12, DARK_GREY)
    ground_shadow(c, 64, 108, 32)


def rope(c):
    pts = []
    for i in range(0, 361, 6):
        a = math.radians(i * 3)
        r = 14 + i / 360 * 30
        pts.append((64 + r * math.cos(a), 64 + r * 0.75 * math.sin(a)))
    c.path(pts, 9, INK)
    c.path(pts, 5, (200, 160, 90))
    c.line(pts[-1][0], pts[-1][1], 120, 110, 9, INK)
    c.line(pts[-1][0], pts[-1][1], 120, 110, 5, (200, 160, 90))


def bottle(c):
    ground_shadow(c, 64, 116, 26)
    c.shape([(50, 112), (78, 112), (80, 62), (70, 46), (70, 22), (58, 22), (58, 46), (48, 62)], (70, 120, 60))
    c.box(56, 12, 16, 12, WOOD)
    c.box(52, 74, 24, 22, PAPER)
    c.line(56, 82, 72, 82, 2, RED)
    c.line(56, 88, 68, 88, 2, RED)
    c.line(54, 66, 54, 104, 3, (150, 200, 140))


def box(c):
    ground_shadow(c, 64, 112, 52)
    c.shape([(16, 50), (84, 50), (84, 108), (16, 108)], WOOD)
    c.shape([(84, 50), (112, 34), (112, 92), (84, 108)], DARK_BROWN)
    c.shape([(16, 50), (44, 34), (112, 34), (84, 50)], LIGHT_WOOD)
    for y in (66, 82, 98):
        c.line(16, y, 84, y, 2, INK)


def chest(c):
    ground_shadow(c, 64, 112, 54)
    c.box(16, 60, 96, 50, DARK_BROWN)
    c.shape([(16, 60), (16, 44), (28, 30), (100, 30), (112, 44), (112, 60)], WOOD)
    for x in (30, 98):
        c.box(x - 5, 30, 10, 80, DARK_GREY)
    c.box(56, 54, 16, 20, GOLD)
    c.rect(62, 62, 4, 8, INK)


def bell(c):
    c.line(64, 8, 64, 22, 4, INK)
    c.disc(64, 20, 6, DARK_GOLD)
    c.shape([(30, 96), (98, 96), (88, 80), (86, 44), (64, 26), (42, 44), (40, 80)], GOLD)
    c.box(24, 94, 80, 10, DARK_GOLD)
    c.disc(64, 110, 8, DARK_GOLD)
    c.line(50, 48, 46, 86, 4, YELLOW)


def cactus(c):
    ground_shadow(c, 64, 116, 44)
    c.shape([(54, 116), (54, 20), (60, 12), (68, 12), (74, 20), (74, 116)], GREEN)
    c.shape([(54, 76), (34, 76), (28, 70), (28, 38), (34, 32), (40, 38), (40, 64), (54, 64)], GREEN)
    c.shape([(74, 66), (92, 66), (98, 60), (98, 30), (92, 24), (86, 30), (86, 54), (74, 54)], GREEN)
    for x, y in ((60, 30), (68, 50), (60, 72), (68, 94), (33, 50), (93, 42)):
        c.line(x - 2, y, x + 2, y, 1.5, DARK_GREEN)
    c.disc(64, 12, 5, (230, 80, 120))


def tree(c):
    ground_shadow(c, 64, 116, 40)
    c.shape([(56, 116), (58, 70), (70, 70), (72, 116)], WOOD)
    c.disc(64, 48, 34, GREEN)
    c.disc(40, 60, 18, GREEN)
    c.disc(88, 60, 18, GREEN)
    c.circle(52, 40, 8, (110, 180, 90))


def hat(c):
    c.oval(64, 84, 56, 16, BROWN)
    c.shape([(34, 84), (38, 40), (50, 30), (64, 38), (78, 30), (90, 40), (94, 84)], BROWN)
    c.box(36, 68, 56, 10, DARK_RED)


def boots(c):
    ground_shadow(c, 64, 116, 52)
    for dx in (0, 44):
        c.shape([(18 + dx, 16), (48 + dx, 16), (48 + dx, 80), (64 + dx, 90), (64 + dx, 110), (14 + dx, 110),
                 (16 + dx, 80)], BROWN)
        c.box(14 + dx, 104, 50, 8, INK)
        c.line(22 + dx, 40, 44 + dx, 40, 3, GOLD)


def sun(c):
    for i in range(12):
        a = math.radians(i * 30)
        c.line(64 + 34 * math.cos(a), 64 + 34 * math.sin(a), 64 + 56 * math.cos(a), 64 + 56 * math.sin(a),
               6, ORANGE)
    c.disc(64, 64, 28, YELLOW, ORANGE, 4)


def coin(c):
    c.disc(64, 64, 44, GOLD, DARK_GOLD, 5)
    c.disc(64, 64, 34, (240, 200, 70), DARK_GOLD, 2)
    c.line(64, 44, 64, 84, 5, DARK_GOLD)
    c.path([(74, 50), (56, 50), (54, 62), (74, 66), (72, 78), (52, 78)], 5, DARK_GOLD)


def gold(c):
    ground_shadow(c, 64, 110, 54)
    for cx, cy, r in ((40, 92, 18), (70, 94, 20), (96, 96, 14), (56, 74, 16), (84, 74, 14), (68, 56, 12)):
        c.disc(cx, cy, r, GOLD, DARK_GOLD, 3)
        c.circle(cx - r / 3, cy - r / 3, r / 4, YELLOW)


def map_(c):
    c.shape([(14, 24), (50, 16), (80, 24), (114, 16), (114, 104), (80, 112), (50, 104), (14, 112)], PAPER)
    c.line(50, 16, 50, 104, 2, BROWN)
    c.line(80, 24, 80, 112, 2, BROWN)
    c.path([(24, 94), (40, 80), (36, 62), (58, 56), (70, 40), (92, 44)], 3, DARK_RED)
    c.line(92, 36, 104, 50, 4, RED)
    c.line(104, 36, 92, 50, 4, RED)
    c.ellipse(36, 40, 10, 7, LIGHT_BLUE)


def canoe(c):
    c.rect(8, 92, 112, 20, LIGHT_BLUE)
    c.path([(8, 96), (24, 92), (40, 96), (56, 92), (72, 96), (88, 92), (104, 96), (120, 92)], 2, BLUE)
    c.shape([(8, 64), (24, 84), (104, 84), (120, 64), (96, 72), (32, 72)], WOOD)
    c.line(70, 34, 48, 100, 4, DARK_BROWN)
    c.shape([(44, 96), (52, 96), (50, 112), (42, 110)], DARK_BROWN)


def train(c):
    c.line(4, 108, 124, 108, 4, DARK_GREY)
    c.box(50, 42, 58, 52, RED)
    c.box(80, 30, 30, 26, DARK_RED)
    c.box(86, 36, 18, 14, LIGHT_BLUE)
    c.box(14, 56, 42, 38, DARK_GREY)
    c.box(20, 30, 12, 26, DARK_GREY)
    c.oval(26, 22, 10, 6, SILVER)
    c.shape([(4, 94), (14, 80), (14, 94)], GREY)
    for x in (30, 66, 94):
        c.disc(x, 100, 10, DARK_GREY)
        c.circle(x, 100, 3, SILVER)


def wagon(c):
    ground_shadow(c, 64, 116, 56)
    c.shape([(14, 70), (114, 70), (108, 90), (20, 90)], WOOD)
    c.shape([(20, 70), (24, 34), (40, 26), (88, 26), (104, 34), (108, 70)], WHITE)
    for x in (44, 64, 84):
        c.line(x, 28, x, 70, 2, STONE)
    for x in (34, 94):
        c.disc(x, 98, 16, LIGHT_WOOD)
        for i in range(6):
            a = math.radians(i * 30)
            c.line(x + 14 * math.cos(a), 98 + 14 * math.sin(a), x - 14 * math.cos(a), 98 - 14 * math.sin(a),
                   2, INK)
        c.circle(x, 98, 3, INK)


def bridge(c):
    c.rect(0, 92, 128, 36, LIGHT_BLUE)
    c.shape([(0, 70), (128, 70), (128, 80), (0, 80)], WOOD)
    for x in (14, 50, 86, 118):
        c.box(x - 4, 44, 8, 84, DARK_BROWN)
    c.line(10, 48, 122, 48, 3, INK)
    c.path([(10, 48), (30, 58), (50, 48), (70, 58), (90, 48), (110, 58), (122, 48)], 2, INK)


def cave(c):
    c.shape([(4, 116), (12, 60), (34, 30), (64, 20), (96, 28), (118, 58), (124, 116)], STONE)
    c.shape([(34, 116), (38, 78), (52, 60), (64, 56), (78, 60), (90, 78), (94, 116)], BLACK, DARK_GREY)
    c.line(20, 70, 30, 62, 2, DARK_GREY)
    c.line(100, 52, 110, 64, 2, DARK_GREY)
    c.rect(0, 116, 128, 6, SAND)


def fire(c):
    ground_shadow(c, 64, 112, 46)
    c.line(28, 108, 100, 92, 10, DARK_BROWN)
    c.line(28, 92, 100, 108, 10, WOOD)
    c.shape([(36, 96), (30, 66), (46, 74), (44, 42), (60, 58), (64, 16), (78, 52), (86, 38), (96, 66),
             (92, 96)], ORANGE, RED)
    c.shape([(50, 96), (48, 74), (58, 80), (64, 52), (74, 78), (80, 70), (80, 96)], YELLOW, ORANGE, 2)


def church(c):
    ground_shadow(c, 64, 116, 52)
    c.box(26, 60, 76, 54, WHITE)
    c.shape([(20, 64), (64, 36), (108, 64)], RED)
    c.box(52, 30, 24, 30, WHITE)
    c.shape([(48, 32), (64, 12), (80, 32)], RED)
    c.line(64, 2, 64, 14, 3, INK)
    c.line(58, 6, 70, 6, 3, INK)
    c.box(56, 84, 16, 30, WOOD)
    c.box(34, 74, 12, 18, LIGHT_BLUE)
    c.box(82, 74, 12, 18, LIGHT_BLUE)
    c.disc(64, 44, 5, GOLD)


def well(c):
    ground_shadow(c, 64, 116, 48)
    c.box(24, 28, 6, 64, WOOD)
    c.box(98, 28, 6, 64, WOOD)
    c.shape([(16, 32), (64, 10), (112, 32)], DARK_RED)
    c.line(30, 44, 98, 44, 4, DARK_BROWN)
    c.line(64, 44, 64, 66, 2, INK)
    c.box(56, 64, 16, 14, STONE)
    c.shape([(20, 82), (108, 82), (104, 112), (24, 112)], STONE)
    c.oval(64, 82, 44, 8, DARK_GREY)
    for x in (40, 64, 88):
        c.line(x, 90, x, 112, 2, INK)


def bench(c):
    ground_shadow(c, 64, 110, 54)
    c.box(14, 62, 100, 10, WOOD)
    c.box(14, 38, 100, 10, WOOD)
    c.box(20, 48, 6, 14, DARK_BROWN)
    c.box(102, 48, 6, 14, DARK_BROWN)
    for x in (22, 100):
        c.line(x + 2, 72, x + 2, 106, 6, DARK_BROWN)


def cup(c):
    ground_shadow(c, 60, 108, 36)
    c.ellipse(90, 66, 17, 21, INK)
    c.ellipse(90, 66, 10, 14, None)
    c.shape([(30, 36), (90, 36), (84, 104), (36, 104)], (210, 220, 230))
    c.oval(60, 36, 30, 8, BROWN)
    c.line(44, 50, 42, 94, 3, WHITE)


def dice(c):
    for x, y, s in ((20, 44, 50), (64, 58, 46)):
        c.box(x, y, s, s, WHITE)
    for px, py in ((32, 56), (58, 56), (45, 69), (32, 82), (58, 82)):
        c.circle(px, py, 4, INK)
    for px, py in ((76, 70), (98, 92), (87, 81)):
        c.circle(px, py, 4, RED)


def tin(c):
    ground_shadow(c, 64, 112, 36)
    c.shape([(34, 36), (94, 36), (94, 104), (34, 104)], SILVER)
    c.oval(64, 104, 30, 8, SILVER)
    c.box(34, 52, 60, 36, RED)
    c.oval(64, 36, 30, 8, (220, 224, 228))
    c.disc(64, 70, 10, YELLOW, INK, 2)


def blanket(c):
    c.shape([(14, 30), (114, 22), (110, 106), (18, 112)], RED)
    for y in (40, 58, 76, 94):
        c.path([(16, y + 4), (40, y - 4), (64, y + 4), (88, y - 4), (112, y)], 5, GOLD)
    for y in (49, 85):
        c.line(16, y + 1, 112, y - 3, 3, WHITE)


def sheriff(c):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = 52 if i % 2 == 0 else 24
        pts.append((64 + r * math.cos(a), 66 + r * math.sin(a)))
    c.shape(pts, SILVER)
    for i in range(0, 10, 2):
        a = math.radians(-90 + i * 36)
        c.disc(64 + 52 * math.cos(a), 66 + 52 * math.sin(a), 6, SILVER)
    c.disc(64, 66, 16, GOLD, INK, 2)


def calendar(c):
    c.box(20, 22, 88, 90, PAPER)
    c.box(20, 22, 88, 20, RED)
    for x in (38, 90):
        c.line(x, 14, x, 30, 5, DARK_GREY)
    for row in range(4):
        for col in range(5):
            c.rect(28 + col * 16, 50 + row * 14, 10, 8, STONE)
    c.line(60, 76, 74, 92, 4, RED)
    c.line(74, 76, 60, 92, 4, RED)


def bird(c):
    c.line(28, 110, 100, 110, 4, DARK_BROWN)
    c.oval(62, 74, 30, 20, (90, 120, 180))
    c.disc(88, 56, 14, (90, 120, 180))
    c.shape([(100, 54), (116, 58), (100, 62)], ORANGE)
    c.circle(91, 53, 3, INK)
    c.shape([(34, 70), (10, 60), (14, 80)], (60, 90, 150))
    c.shape([(48, 66), (76, 64), (64, 86)], (60, 90, 150))
    c.line(58, 94, 58, 108, 3, ORANGE)
    c.line(70, 94, 70, 108, 3, ORANGE)


def island(c):
    c.rect(0, 80, 128, 48, LIGHT_BLUE)
    c.oval(64, 88, 44, 12, SAND)
    c.path([(66, 88), (64, 60), (70, 34)], 5, WOOD)
    for angle in (-160, -120, -60, -20):
        a = math.radians(angle)
        c.line(70, 34, 70 + 26 * math.cos(a), 38 + 18 * math.sin(a) + 10, 6, GREEN)
    for x in (14, 40, 90, 114):
        c.path([(x - 8, 108), (x, 104), (x + 8, 108)], 2, BLUE)


def boulder(c):
    ground_shadow(c, 64, 110, 56)
    c.shape([(12, 106), (18, 70), (38, 44), (70, 36), (100, 48), (116, 80), (114, 106)], STONE)
    c.path([(40, 60), (56, 52), (72, 58)], 3, DARK_GREY)
    c.path([(86, 70), (96, 86)], 3, DARK_GREY)
    c.ellipse(50, 56, 10, 5, (190, 186, 176))


def matches(c):
    c.box(16, 60, 96, 44, (60, 110, 170))
    c.box(22, 66, 84, 32, YELLOW)
    c.line(30, 82, 98, 82, 4, RED)
    for i, x in enumerate((30, 50, 70)):
        c.line(x, 52, x + 24, 16 + i * 4, 4, LIGHT_WOOD)
        c.disc(x + 24, 16 + i * 4, 5, RED, DARK_RED, 2)


def knife(c):
    c.shape([(14, 86), (76, 50), (86, 56), (28, 92)], SILVER)
    c.line(20, 86, 74, 56, 2, WHITE)
    c.shape([(80, 48), (90, 44), (96, 54), (86, 58)], DARK_GREY)
    c.shape([(90, 50), (118, 34), (124, 44), (96, 60)], WOOD)
    c.circle(106, 46, 2, GOLD)


def shovel(c):
    c.line(94, 12, 58, 78, 7, WOOD)
    c.path([(86, 12), (104, 12)], 5, DARK_BROWN)
    c.shape([(40, 72), (70, 86), (56, 116), (38, 120), (28, 104)], SILVER)
    c.line(38, 92, 50, 100, 2, WHITE)


def letter(c):
    c.box(14, 32, 100, 66, PAPER)
    c.path([(14, 32), (64, 72), (114, 32)], 3, INK)
    c.line(14, 98, 52, 62, 2, BROWN)
    c.line(114, 98, 76, 62, 2, BROWN)
    c.disc(64, 70, 8, RED, DARK_RED, 2)


def book(c):
    c.shape([(20, 28), (100, 20), (108, 100), (28, 108)], DARK_RED)
    c.shape([(28, 100), (108, 94), (110, 104), (30, 112)], PAPER)
    c.line(36, 28, 42, 104, 3, GOLD)
    c.box(54, 40, 36, 14, GOLD)


def candle(c):
    ground_shadow(c, 64, 116, 30)
    c.oval(64, 106, 30, 8, SILVER)
    c.box(52, 46, 24, 60, WHITE)
    c.line(64, 46, 64, 38, 2, INK)
    c.ellipse(64, 26, 8, 14, ORANGE)
    c.ellipse(64, 30, 4, 8, YELLOW)
    c.line(58, 56, 58, 96, 3, (236, 232, 220))


def ticket(c):
    c.shape([(14, 40), (114, 40), (114, 56), (106, 64), (114, 72), (114, 88), (14, 88), (14, 72), (22, 64),
             (14, 56)], (236, 212, 150))
    c.line(30, 40, 30, 88, 2, BROWN)
    c.box(40, 50, 60, 12, RED)
    c.line(40, 72, 92, 72, 3, BROWN)
    c.line(40, 80, 76, 80, 3, BROWN)


PICTURES = {
    "house": house, "key": key, "lamp": lamp, "lantern": lantern, "rope": rope, "bottle": bottle,
    "box": box, "chest": chest, "bell": bell, "cactus": cactus, "tree": tree, "hat": hat,
    "boots": boots, "sun": sun, "coin": coin, "gold": gold, "map": map_, "canoe": canoe,
    "train": train, "wagon": wagon, "bridge": bridge, "cave": cave, "fire": fire, "church": church,
    "well": well, "bench": bench, "cup": cup, "dice": dice, "tin": tin, "blanket": blanket,
    "sheriff": sheriff, "calendar": calendar, "bird": bird, "island": island, "boulder": boulder,
    "matches": matches, "knife": knife, "shovel": shovel, "letter": letter, "book": book,
    "candle": candle, "ticket": ticket,
}


def contact_sheet(names, path, columns=7):
    """All pictures on the dictionary's beige, for looking at them."""
    bg = (219, 204, 170)
    cell = SIZE + 8
    rows_count = (len(names) + columns - 1) // columns
    width, height = columns * cell, rows_count * cell
    sheet = [bytearray(bytes(bg + (255,)) * width) for _ in range(height)]
    for i, name in enumerate(names):
        canvas = Canvas()
        PICTURES[name](canvas)
        ox, oy = (i % columns) * cell + 4, (i // columns) * cell + 4
        for y, row in enumerate(canvas.pixels()):
            line = sheet[oy + y]
            for x in range(SIZE):
                r, g, b, a = row[4 * x:4 * x + 4]
                base = 4 * (ox + x)
                for k, v in enumerate((r, g, b)):
                    line[base + k] = (v * a + bg[k] * (255 - a)) // 255
    with open(path, "wb") as f:
        f.write(encode_png([bytes(r) for r in sheet], width, height))


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--sheet":
        contact_sheet(sorted(PICTURES), sys.argv[2])
        return
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "world", "Dictionary", "PicBank")
    os.makedirs(out, exist_ok=True)
    names = sys.argv[2:] or sorted(PICTURES)
    for name in names:
        canvas = Canvas()
        PICTURES[name](canvas)
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(canvas.png())
    print("%d pictures in %s" % (len(names), out))


if __name__ == "__main__":
    main()
