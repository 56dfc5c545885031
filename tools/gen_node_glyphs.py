#!/usr/bin/env python3
"""Draws the three node glyphs of data/ that the gain editor puts on the
block pages' node buttons: a multiply cross in a ring, green for a gain of
exactly one, red for zero, blue for any other gain.

Each is a 13 x 13 Windows bitmap, 24 bits per pixel, bottom row first, rows
padded to four bytes; the button face grey around the ring.

Run from the repository root: python3 tools/gen_node_glyphs.py
"""
import os
import struct

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
SIZE = 13
FACE = (0xC0, 0xC0, 0xC0)
WHITE = (0xFF, 0xFF, 0xFF)
COLOURS = {
    "GreenMultiply.BMP": (0x00, 0xA0, 0x00),
    "RedMultiply.BMP": (0xE0, 0x00, 0x00),
    "BlueMultiply.BMP": (0x00, 0x00, 0xE0),
}


def pixel(x, y, colour):
    """Colour of pixel x, y (top row 0) of the glyph."""
    c = (SIZE - 1) / 2.0
    r2 = (x - c) ** 2 + (y - c) ** 2
    if r2 > 6.5 ** 2:
        return FACE
    if r2 >= 5.0 ** 2:
        return colour  # the ring
    if 3 <= x <= 9 and (x == y or x == SIZE - 1 - y):
        return colour  # the cross
    return WHITE


def bitmap(colour):
    row_bytes = (SIZE * 3 + 3) // 4 * 4
    rows = b""
    for y in reversed(range(SIZE)):
        row = b"".join(bytes((b, g, r)) for r, g, b in (pixel(x, y, colour) for x in range(SIZE)))
        rows += row + b"\0" * (row_bytes - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) + header + rows


def main():
    for name, colour in COLOURS.items():
        with open(os.path.join(DATA, name), "wb") as f:
            f.write(bitmap(colour))


if __name__ == "__main__":
    main()
