#!/usr/bin/env python3
"""Writes the sample graphic equaliser files of data/: two master files
(WIDE.Gr: -12..+12 dB in 0.5 dB steps; NARROW.Gr: -6..+6 dB in 0.5 dB steps),
each naming six band files and six band labels.

A band file has one line per gain step, the highest step first and the
lowest (the master's MN) last: steps = trunc(|MN| / R) + trunc(|MX| / R),
one line more than steps. A line carries the 15 coefficient bytes of one
peaking biquad (b0, b1, b2, a1, a2, each a signed 24-bit value with 21
fraction bits, most significant byte first), computed for 48 kHz at the
band's centre frequency. Titles and notes stand behind "!".

Run from the repository root: python3 tools/gen_gr_files.py
"""
import math
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
FS = 48000.0
Q = 1.41
BANDS = [(100, "100"), (300, "300"), (1000, "1k"), (3000, "3k"), (8000, "8k"), (15000, "15k")]
MASTERS = [
    ("WIDE", "Wide six-band equaliser, -12 to +12 dB", -12, 12, 0.5),
    ("NARROW", "Narrow six-band equaliser, -6 to +6 dB", -6, 6, 0.5),
]


def step_count(mx, mn, r):
    if r <= 0:
        return -1
    return int(abs(int(mn)) / r) + int(abs(int(mx)) / r)


def peaking(f0, gain_db):
    a = 10 ** (gain_db / 40.0)
    w0 = 2 * math.pi * f0 / FS
    alpha = math.sin(w0) / (2 * Q)
    b0 = 1 + alpha * a
    b1 = -2 * math.cos(w0)
    b2 = 1 - alpha * a
    a0 = 1 + alpha / a
    a1 = -2 * math.cos(w0)
    a2 = 1 - alpha / a
    return [b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0]


def fixed24(x):
    v = int(round(x * (1 << 21)))
    v = max(-(1 << 23), min((1 << 23) - 1, v))
    return [(v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF]


def band_line(f0, gain_db):
    data = []
    for c in peaking(f0, gain_db):
        data += fixed24(c)
    assert len(data) == 15
    return " ".join("%02X" % b for b in data)


def write(name, lines):
    with open(os.path.join(DATA, name), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def main():
    os.makedirs(DATA, exist_ok=True)
    for stem, title, mn, mx, r in MASTERS:
        steps = step_count(mx, mn, r)
        master = ["! " + title, "! one band file per band, highest step first",
                  "MN %g" % mn, "MX %g" % mx, "R %g" % r]
        for k, (f0, label) in enumerate(BANDS, start=1):
            band_name = "%s%d.GRB" % (stem, k)
            master.append("F%d %s" % (k, band_name))
            lines = [band_line(f0, mx - i * r) for i in range(steps + 1)]
            write(band_name, lines)
        for k, (f0, label) in enumerate(BANDS, start=1):
            master.append("L%d %s" % (k, label))
        write(stem + ".Gr", master)


if __name__ == "__main__":
    main()
