#!/usr/bin/env python3
"""Draws the title artwork, title.png: 326 x 216 pixels in the 16 standard colours.

The blinking circle of the title window sits on the dot of the "i" and the blinking bar under
the word, so the drawing leaves both places for them. Run it again after a change:
    python3 resources/make_title.py
"""
import math
import os
import struct
import zlib

WIDTH, HEIGHT = 326, 216

PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
    (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0),
    (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
DARK_BLUE, DARK_CYAN, DARK_RED, BROWN, LIGHT_GRAY, DARK_GRAY = 1, 3, 4, 6, 7, 8
BLACK, YELLOW, WHITE = 0, 14, 15

# Where the title window puts its shapes, in pixels of the picture.
DOT_CENTRE = (123, 68.5)
BAR_Y = 140


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0


def rect(left, top, right, bottom):
    return lambda x, y: left <= x < right and top <= y < bottom


def segment(x1, y1, x2, y2, width):
    def inside(x, y):
        px, py = x + 0.5, y + 0.5
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy)) <= width / 2
    return inside


def polygon(points):
    def inside(x, y):
        px, py = x + 0.5, y + 0.5
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def mask(shape):
    return {(x, y) for y in range(HEIGHT) for x in range(WIDTH) if shape(x, y)}


# "Quillo!" on a baseline at y 130: capitals and tall letters from y 48, the rest from y 86.
STEM = 10
letters = union(
    # Q: an oval ring and its tail
    minus(ellipse(42, 89, 32, 41), ellipse(42, 89, 21, 30)),
    segment(52, 108, 78, 133, 11),
    # u: two stems joined by a bowl; the right stem runs down to the baseline
    rect(80, 86, 80 + STEM, 114), rect(102, 86, 102 + STEM, 130),
    minus(minus(ellipse(96, 112, 16, 18), ellipse(96, 112, 6, 8)), rect(0, 0, WIDTH, 112)),
    # i: a stem under the window's blinking dot, which a ring frames like a lamp
    rect(118, 86, 118 + STEM, 130),
    minus(ellipse(DOT_CENTRE[0], DOT_CENTRE[1], 12, 12.5), ellipse(DOT_CENTRE[0], DOT_CENTRE[1], 8, 8.5)),
    # l, l
    rect(136, 48, 136 + STEM, 130), rect(154, 48, 154 + STEM, 130),
    # o
    minus(ellipse(190, 108, 19, 22), ellipse(190, 108, 9, 12)),
    # !
    polygon([(215, 48), (228, 48), (224, 112), (219, 112)]), ellipse(221.5, 124, 6, 6),
)

# A 5 x 7 pixel font for the line under the word.
GLYPHS = {
    "P": ["1111.", "1...1", "1...1", "1111.", "1....", "1....", "1...."],
    "L": ["1....", "1....", "1....", "1....", "1....", "1....", "11111"],
    "A": [".111.", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"],
    "N": ["1...1", "11..1", "1.1.1", "1.1.1", "1..11", "1...1", "1...1"],
    "E": ["11111", "1....", "1....", "1111.", "1....", "1....", "11111"],
    "R": ["1111.", "1...1", "1...1", "1111.", "1.1..", "1..1.", "1...1"],
}


def lettering(text, left, top, scale, spacing):
    cells = set()
    for i, ch in enumerate(text):
        x0 = left + i * (5 * scale + spacing)
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            cells.add((x0 + col * scale + dx, top + row * scale + dy))
    return cells


def quill(nib, tip):
    """A feather from its nib (lower left) to its tip (upper right): colour by pixel."""
    ax, ay = tip[0] - nib[0], tip[1] - nib[1]
    length = math.hypot(ax, ay)
    ux, uy = ax / length, ay / length
    out = {}
    for y in range(HEIGHT):
        for x in range(WIDTH):
            px, py = x + 0.5 - nib[0], y + 0.5 - nib[1]
            t = (px * ux + py * uy) / length
            side = px * -uy + py * ux  # > 0 right of the shaft
            if 0.25 <= t <= 1.0:
                s = (t - 0.25) / 0.75
                half = 15 * math.sin(math.pi * s) ** 0.6 * (1.0 if side > 0 else 0.75)
                if abs(side) <= 1.0:
                    out[(x, y)] = BROWN
                elif abs(side) <= half:
                    barb = (t * length + abs(side) * 0.8) % 7
                    out[(x, y)] = LIGHT_GRAY if barb < 1.2 else WHITE
            elif 0.06 <= t < 0.25 and abs(side) <= 2.0:
                out[(x, y)] = BROWN
            elif 0.0 <= t < 0.06 and abs(side) <= 2.5 * t / 0.06:
                out[(x, y)] = BLACK
    # Outline the vane so the white stands off the yellow.
    for (x, y), colour in list(out.items()):
        if colour in (WHITE, LIGHT_GRAY) and any((x + dx, y + dy) not in out for dx, dy in
                                                 ((1, 0), (-1, 0), (0, 1), (0, -1))):
            out[(x, y)] = DARK_GRAY
    return out


def draw():
    image = [[YELLOW] * WIDTH for _ in range(HEIGHT)]

    def paint(cells, colour, dx=0, dy=0):
        for x, y in cells:
            if 0 <= x + dx < WIDTH and 0 <= y + dy < HEIGHT:
                image[y + dy][x + dx] = colour

    word = mask(letters)
    paint(word, DARK_GRAY, 3, 3)
    paint(word, DARK_BLUE)

    for (x, y), colour in quill((268, BAR_Y - 2), (318, 8)).items():
        image[y][x] = colour

    # "PLANNER" centred under the bar, with dots either side.
    scale, spacing = 3, 6
    width = 7 * 5 * scale + 6 * spacing
    left = (WIDTH - width) // 2
    sub = lettering("PLANNER", left, 160, scale, spacing)
    paint(sub, DARK_GRAY, 2, 2)
    paint(sub, DARK_RED)
    for cx in (left - 20, left + width + 20):
        paint(mask(ellipse(cx, 170.5, 4, 4)), DARK_CYAN)

    # A thin line of dashes near the bottom edge.
    paint({(x, 198 + dy) for x in range(40, WIDTH - 40) if (x // 6) % 2 == 0 for dy in range(2)}, DARK_CYAN)
    return image


def png(image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    rows = bytearray()
    for row in image:
        rows.append(0)
        padded = row + [0] * (len(row) % 2)
        rows.extend((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "title.png")
    with open(target, "wb") as out:
        out.write(png(draw()))
