#!/usr/bin/env python3
"""Writes the test sprite of the sliced-image tests, tests/assets/Test/UI/SliceCorners.png,
and its slice borders beside it (SliceCorners.slice.json).

A 16 x 12 opaque picture cut at left 5, right 3, top 4, bottom 2: every side
different, so a left/right or top/bottom mix-up shows. Every pixel is
unique: red counts the column, green the row, and blue names the region
(each corner its own value, edges and middle their own), so a drawn corner
that is one pixel off, flipped or filtered differs from its source. Run it
again after changing the picture:

    python3 tools/assets/make_slice_fixture.py
"""
import json
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "assets" / "Test" / "UI"
WIDTH, HEIGHT = 16, 12
BORDERS = {"left": 5, "right": 3, "top": 4, "bottom": 2}
# Blue by region: row (top, middle, bottom) then column (left, middle, right).
REGION_BLUE = [[40, 0, 100], [0, 255, 0], [160, 0, 220]]


def region(index, size, low, high):
    return 0 if index < low else 2 if index >= size - high else 1


def pixel(x, y):
    row = region(y, HEIGHT, BORDERS["top"], BORDERS["bottom"])
    column = region(x, WIDTH, BORDERS["left"], BORDERS["right"])
    return bytes([8 + 15 * x, 10 + 20 * y, REGION_BLUE[row][column], 255])


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + row for row in rows)  # filter 0 on every row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    rows = [b"".join(pixel(x, y) for x in range(WIDTH)) for y in range(HEIGHT)]
    (OUT / "SliceCorners.png").write_bytes(png(WIDTH, HEIGHT, rows))
    (OUT / "SliceCorners.slice.json").write_text(json.dumps(BORDERS) + "\n")


if __name__ == "__main__":
    main()
