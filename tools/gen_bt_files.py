#!/usr/bin/env python3
"""Writes the sample bass and treble tables of data/: two table lists
(FLAT.bt, WARM.bt), each naming a bass file (.BS) and a treble file (.TR).

A data file holds a coefficient section (marker "30" bass, "31" treble) of
118 bytes and a gain section (marker "15" bass, "16" treble) of 73 codes,
+18 dB first. The section lines begin with two blanks and carry hexadecimal
byte pairs. The gain codes are those of the chip's built-in model-2 tables,
so "Download Mode" with these files converts levels as "Normal Operation"
does; the coefficient bytes are a sample pattern for trying the reader and
the download, not a tuned filter.

Run from the repository root: python3 tools/gen_bt_files.py
"""
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# Built-in model-2 codes, +18 dB (row 0) to -18 dB (row 72).
BASS_CODES = [1, 10, 17, 24, 30, 36, 41, 46, 51, 55, 59, 63, 67, 70, 73, 76, 79, 82, 85,
              88, 91, 93, 95, 97, 98, 99, 101, 102, 103, 105, 106, 107, 109, 110, 111, 113,
              114] + list(range(115, 151))
TREBLE_CODES = [1, 1, 4, 11, 19, 26, 32, 38, 44, 49, 54, 59, 63, 67, 71, 74, 77, 81, 83,
                86, 89, 91, 93, 96, 98, 99, 101, 103, 104, 105, 107, 108, 109, 111, 112, 113,
                114] + list(range(115, 151))
assert len(BASS_CODES) == 73 and len(TREBLE_CODES) == 73

PAIRS_PER_LINE = 17


def coefficients(seed):
    # A repeatable byte pattern, different per table.
    return [(seed * 37 + i * 11 + (i * i) % 7) & 0xFF for i in range(118)]


def section(marker, data):
    lines = []
    for start in range(0, len(data), PAIRS_PER_LINE):
        chunk = " ".join("%02X" % b for b in data[start:start + PAIRS_PER_LINE])
        lines.append("  " + chunk)
    return [marker] + lines


def data_file(title, coefficient_marker, gain_marker, coefs, gains):
    lines = [title]
    lines += section(coefficient_marker, coefs)
    lines += section(gain_marker, gains)
    return lines


def write(name, lines):
    with open(os.path.join(DATA, name), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def main():
    os.makedirs(DATA, exist_ok=True)
    for stem, seed, title in (("FLAT", 1, "Flat"), ("WARM", 2, "Warm")):
        write(stem + ".bt", [stem + ".BS", stem + ".TR"])
        write(stem + ".BS", data_file(title + " bass table", "30", "15",
                                      coefficients(seed), BASS_CODES))
        write(stem + ".TR", data_file(title + " treble table", "31", "16",
                                      coefficients(seed + 10), TREBLE_CODES))


if __name__ == "__main__":
    main()
