#!/usr/bin/env python3
"""Writes GameIcon.png: the game's icon (a warden's badge on the walls' slate), for the desktop's
notifications and the window. Drawn here from shapes, 64x64, so it is ours and tiny."""
import math
import os
import struct
import zlib

SIZE = 64
HERE = os.path.dirname(os.path.abspath(__file__))


def inside_star(x, y, cx, cy, outer, inner, points=5):
    angle = math.atan2(y - cy, x - cx) + math.pi / 2
    r = math.hypot(x - cx, y - cy)
    sector = (angle % (2 * math.pi / points)) / (2 * math.pi / points)
    edge = inner + (outer - inner) * abs(1 - 2 * sector)
    return r <= edge


def pixel(x, y):
    cx = cy = SIZE / 2 - 0.5
    d = math.hypot(x - cx, y - cy)
    if d > 31:
        return (0, 0, 0, 0)
    if d > 29:
        return (0x2B, 0x2D, 0x36, 255)
    if inside_star(x, y, cx, cy + 1, 22, 10):
        return (0xF2, 0xC2, 0x30, 255)  # the amber badge
    return (0x3D, 0x41, 0x50, 255)      # the walls' slate


def main():
    rows = b"".join(b"\x00" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, "GameIcon.png"), "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
