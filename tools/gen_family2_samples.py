#!/usr/bin/env python3
"""Writes the second-family demo set and the extra filter files of data/.

Demo set, read by the demo panel:
  default.demo            names the base register files of both chips (CFG1,
                          CFG2), an equaliser and an effects list, the
                          master level and the balance trims
  DEMO1.cfg, DEMO2.cfg    the base of each chip, every gain node among it
  *.EQ71, *.FX71          equaliser and effects list files: a DEV1 and a DEV2
                          line, each naming a register file
  DRCOFF.dr71, DRC1.dr71, DRC2.dr71
                          the three dynamic range control cases, list files
  LOUDON.cfg, LOUDOFF.cfg the loudness stages of all three channels
  SA10.cfg, SALR.cfg, SAVU.cfg
                          the spectrum analyser smoothing (ASA, 1 - ASA) of
                          each view
  and every register file that the lists and the demo file name.

Filter files, read by the loudness, biquad group and DRC windows (each with
FLAT.LD710X, FLAT.EQ710X or SAMPLE.DR710X, made by the register-map tests,
three of each kind):
  BOOST.EQ710X, XOVER.EQ710X, LOUD100.LD710X, LOUD150.LD710X,
  GENTLE.DR710X, STRONG.DR710X

Register files hold "X" records (subaddress, then the entry's data bytes,
four a line) exactly as the register map writes them, after one "/" comment
line; every record names a register the map saves, with the entry's byte
count. Filter files use the group-relative records L (loudness biquad), Q1
to QC (biquads of a group or channel set) and T, K, O (DRC curve).

Gain nodes of the base: one plain path carries inputs A and B through the
block diagrams to the front outputs U and V; its nodes are 1.0, every other
gain node 0.0 (the front RD blocks' reverb words are the effects files'):
  page 1  A to a, B to b; a through BQ4 1 and RD1 (bypass) to d, b through
          BQ4 5 and RD2 (bypass) to e, e to aa; d and aa on through BQ12 1
          and 2 as channels 1 and 2
  page 2  BT1 to u and BT2 to v (through bass and treble), u to i and v to
          k; through the DRC of channels 1 and 2 j to o and l to p; o to s
          and p to t, through Delay 1 and 2 to z and y; z to U, y to V
Channel 3 and inputs C to H reach no output.

Number formats: a coefficient word is signed 5.23 in four bytes (1.0 =
00 80 00 00), truncated toward zero as the coefficient editors store it; a
loudness offset is signed 25.23 in eight bytes. A biquad is five words b0,
b1, b2, -a1, -a2 of the filter normalised to a0 = 1, designed for 48 kHz.
The DRC curve is our own layout of a four-knee curve: T the four knee levels
(linear), K the slopes (1 / ratio) of the three segments between them, O the
gain (linear) at each knee. Alphas come from a time constant as the DRC
window's calculator makes them: 1 - exp(-1 / (tc x fs x 0.001)).

These are our own settings for trying the demo panel and the windows, not
tuned for any loudspeaker.

Run from the repository root: python3 tools/gen_family2_samples.py [folder]
(default data/). The output depends on nothing but this file.
"""
import math
import os
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
FS = 48000.0

# Data bytes of the entries these files name (the register table's sizes).
SIZES = {}
SIZES.update({s: 20 for s in range(0x34, 0x4C)})   # BQ4 groups
SIZES.update({s: 8 for s in (0x4C, 0x4D, 0x4E)})   # RD bypass and gain words
SIZES.update({s: 20 for s in range(0x4F, 0x73)})   # BQ12 channel sets
for ch in range(3):                                # loudness, five per channel
    base = 0xA2 + 5 * ch
    SIZES.update({base: 4, base + 1: 8, base + 2: 4, base + 3: 8, base + 4: 20})
for base in (0xB1, 0xB6):                          # the two DRC blocks
    SIZES.update({base: 8, base + 1: 16, base + 2: 12, base + 3: 16, base + 4: 16})
SIZES.update({s: 4 for s in range(0x01, 0x34)})   # page 1 nodes
SIZES.update({s: 4 for s in range(0x73, 0xA2)})   # page 2 nodes
SIZES.update({s: 8 for s in (0x73, 0x74, 0x75, 0x7C, 0x7D, 0x7E)})  # two-word nodes
SIZES.update({s: 4 for s in range(0xCA, 0xD2)})   # G, H, d to aa, e to aa
SIZES.update({0xBB: 8, 0xF1: 4, 0xF2: 4, 0xF3: 4, 0xF4: 4, 0xF5: 4, 0xF6: 4,
              0xF7: 4, 0xF8: 4, 0xFA: 12})

FLAT_TONE_CODE = 114  # bass and treble code of 0 dB


# ------------------------------------------------------------ numbers

def word(x):
    """Signed 5.23 coefficient, four bytes, most significant first."""
    v = int(x * (1 << 23))  # toward zero
    v = max(-(1 << 31), min((1 << 31) - 1, v))
    return list((v & 0xFFFFFFFF).to_bytes(4, "big"))


def wide(x):
    """Signed 25.23 value, eight bytes, clamped to the 48-bit range."""
    v = int(x * (1 << 23))
    v = max(-(1 << 47), min((1 << 47) - 1, v))
    return list((v & 0xFFFFFFFFFFFFFFFF).to_bytes(8, "big"))


def alpha(tc_ms):
    return 1.0 - math.exp(-1.0 / (tc_ms * FS * 0.001))


def alpha_pair(tc_ms):
    a = alpha(tc_ms)
    return word(a) + word(1.0 - a)


def db(gain_db):
    return 10.0 ** (gain_db / 20.0)


# ------------------------------------------------------------ biquads

def biquad(b0, b1, b2, a0, a1, a2):
    data = []
    for c in (b0 / a0, b1 / a0, b2 / a0, -a1 / a0, -a2 / a0):
        data += word(c)
    return data


def pass_through():
    return biquad(1, 0, 0, 1, 0, 0)


def _w0(f0):
    return 2 * math.pi * f0 / FS


def lowpass(f0, q=math.sqrt(0.5)):
    w = _w0(f0)
    al = math.sin(w) / (2 * q)
    c = math.cos(w)
    return biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al)


def peaking(f0, gain_db, q):
    a = 10 ** (gain_db / 40.0)
    w = _w0(f0)
    al = math.sin(w) / (2 * q)
    c = math.cos(w)
    return biquad(1 + al * a, -2 * c, 1 - al * a, 1 + al / a, -2 * c, 1 - al / a)


def shelf(f0, gain_db, high):
    a = 10 ** (gain_db / 40.0)
    w = _w0(f0)
    c = math.cos(w)
    al = math.sin(w) / 2 * math.sqrt(2)  # shelf slope 1
    sa = 2 * math.sqrt(a) * al
    if high:
        return biquad(a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - sa), (a + 1) - (a - 1) * c + sa,
                      2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - sa)
    return biquad(a * ((a + 1) - (a - 1) * c + sa), 2 * a * ((a - 1) - (a + 1) * c),
                  a * ((a + 1) - (a - 1) * c - sa), (a + 1) + (a - 1) * c + sa,
                  -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - sa)


def padded(biquads, count):
    return biquads + [pass_through()] * (count - len(biquads))


# Equalisers of one channel: twelve biquads, unused ones pass-through.
EQUALISERS = {
    "FLAT": [],
    "ROCK": [shelf(100, 4.0, False), peaking(800, -2.0, 1.0), peaking(3000, 2.0, 1.2),
             shelf(8000, 3.0, True)],
    "JAZZ": [shelf(150, 2.0, False), peaking(500, 1.0, 0.9), peaking(2500, 2.0, 1.4),
             shelf(10000, -1.5, True)],
}

# Fourth-order low-pass at 120 Hz (two second-order sections), a sub-woofer
# crossover: in the base it fills the BQ4 group of the f path, which the
# demo's node path leaves unused, ready for a user's own sub-woofer path.
CROSSOVER = [lowpass(120), lowpass(120)]


# ------------------------------------------------------------ DRC curves

def drc_curve(knees_db, ratios):
    """T, K and O of a four-knee curve: slope 1 below the first knee, the
    three ratios between the knees, and flat above the last one."""
    gains_db = [0.0]
    for i, r in enumerate(ratios):
        gains_db.append(gains_db[-1] + (1.0 / r - 1.0) * (knees_db[i + 1] - knees_db[i]))
    t = sum((word(db(k)) for k in knees_db), [])
    k = sum((word(1.0 / r) for r in ratios), [])
    o = sum((word(db(g)) for g in gains_db), [])
    return t, k, o


DRC_CASES = {
    # name: (knees dB, ratios, energy ms, attack ms, decay ms)
    "OFF": ([-40.0, -30.0, -20.0, -10.0], [1.0, 1.0, 1.0], 5.0, 1.0, 200.0),
    "GENTLE": ([-40.0, -30.0, -20.0, -10.0], [1.5, 2.0, 3.0], 5.0, 1.0, 200.0),
    "STRONG": ([-50.0, -40.0, -30.0, -15.0], [2.0, 3.0, 4.0], 5.0, 0.5, 100.0),
}


def drc_block(base, case):
    knees, ratios, energy, attack, decay = DRC_CASES[case]
    t, k, o = drc_curve(knees, ratios)
    return [(base, alpha_pair(energy)), (base + 1, t), (base + 2, k), (base + 3, o),
            (base + 4, alpha_pair(attack) + alpha_pair(decay))]


def drc_records(case):
    return drc_block(0xB1, case) + drc_block(0xB6, case)


# ------------------------------------------------------------ loudness

# name: (LG, G, loudness filter)
LOUDNESS = {
    "OFF": (0.0, 1.0, pass_through()),
    "ON": (0.5, 1.0, lowpass(100, 0.9)),
}


def loudness_records(case):
    lg, g, filt = LOUDNESS[case]
    records = []
    for ch in range(3):
        base = 0xA2 + 5 * ch
        records += [(base, word(lg)), (base + 1, wide(0.0)), (base + 2, word(g)),
                    (base + 3, wide(0.0)), (base + 4, filt)]
    return records


# ------------------------------------------------------------ the rest

# Spectrum smoothing time constant of each view, ms.
ANALYSER = {"SA10": 50.0, "SALR": 80.0, "SAVU": 300.0}

# Effects: reverb wet gain of the two front RD blocks and the reverb delay
# (samples) of channels 1 and 2 on each chip; channel 3 stays dry.
# DEV2 carries the rears in the 5.1 demo, which keep a delay of their own
# (REAR_DELAY), so its reverb delays are shorter to stay within the chip's
# delay memory (2 x delays + 3 x reverb delays at most 4076).
EFFECTS = {
    "DRY": (0.0, 0, 0),
    "HALL": (0.45, 600, 350),
    "ROOM": (0.25, 240, 200),
    "STAGE": (0.35, 400, 300),
}
REAR_DELAY = 480  # 10 ms
DELAY_MEMORY = 4076


def delay_register(delays, reverbs):
    assert 2 * sum(delays) + 3 * sum(reverbs) <= DELAY_MEMORY
    data = []
    for d, r in zip(delays, reverbs):
        data += [d >> 8, d & 0xFF, r >> 8, r & 0xFF]
    return data


def effects_records(case, chip):
    """RD1 and RD2 lie on the demo's path (bypass 1.0, reverb gain the
    effect's); RD3, on the unused f path, passes nothing."""
    wet, reverb1, reverb2 = EFFECTS[case]
    reverb = reverb1 if chip == 1 else reverb2
    delay = 0 if chip == 1 else REAR_DELAY
    return [(0x4C, word(1.0) + word(wet)), (0x4D, word(1.0) + word(wet)),
            (0x4E, word(0.0) + word(0.0)),
            (0xFA, delay_register([delay, delay, 0], [reverb, reverb, 0]))]


# The demo's path (see the header): one-word nodes by subaddress, and the
# words of two-word nodes by (subaddress, word). 0x4C and 0x4D come with the
# effects.
PATH_NODES = {0x01, 0x08, 0x29, 0x2C, 0xD1, 0x76, 0x77, 0x85, 0x87, 0x8F, 0x94}
PATH_WORDS = {(0x73, 1), (0x74, 1), (0x7C, 0), (0x7D, 0)}
TWO_WORD_NODES = (0x73, 0x74, 0x75, 0x7C, 0x7D, 0x7E)


def node_records():
    subs = list(range(0x01, 0x34)) + list(range(0x73, 0xA2)) + list(range(0xCA, 0xD2))
    records = []
    for sub in subs:
        if sub in TWO_WORD_NODES:
            data = word(1.0 if (sub, 0) in PATH_WORDS else 0.0) + word(1.0 if (sub, 1) in PATH_WORDS else 0.0)
        else:
            data = word(1.0 if sub in PATH_NODES else 0.0)
        records.append((sub, data))
    return records


def equaliser_records(name):
    curve = padded(EQUALISERS[name], 12)
    return [(0x4F + 12 * ch + i, curve[i]) for ch in range(3) for i in range(12)]


def analyser_records(view):
    return [(0xBB, alpha_pair(ANALYSER[view]))]


def base_records(chip):
    flat_tone = [0, FLAT_TONE_CODE, FLAT_TONE_CODE, FLAT_TONE_CODE]
    records = node_records()
    records += [(0xF1, [0x00, 0x00, 0x00, 0x40])]
    records += [(s, word(1.0)) for s in (0xF2, 0xF3, 0xF4)]
    records += [(0xF5, [0, 0, 0, 0]), (0xF6, flat_tone), (0xF7, [0, 0, 0, 0]), (0xF8, flat_tone)]
    records += [(s, pass_through()) for s in range(0x34, 0x48)]
    records += list(zip(range(0x48, 0x4C), padded(CROSSOVER, 4)))
    records += effects_records("DRY", chip)
    records += equaliser_records("FLAT")
    records += loudness_records("OFF")
    records += drc_records("OFF")
    records += analyser_records("SA10")
    return records


# ------------------------------------------------------------ writers

def body(data):
    lines = []
    for i in range(0, len(data), 4):
        lines.append("".join("%02x " % b for b in data[i:i + 4]))
    return lines


def register_file(comment, records):
    lines = ["/ " + comment]
    for sub, data in records:
        assert SIZES[sub] == len(data), (hex(sub), len(data))
        lines.append("X%02x " % sub)
        lines += body(data)
    return lines


def filter_file(comment, records):
    lines = ["/ " + comment]
    for tag, data in records:
        lines.append(tag)
        lines += body(data)
    return lines


def list_file(dev1, dev2):
    return ["DEV1 " + dev1, "DEV2 " + dev2]


def files():
    out = {}

    out["default.demo"] = [
        "; Default demo: base settings of both chips, flat equaliser, no effects,",
        "; master at -20 dB, rears 3 dB down in the 5.1 demo.",
        "CFG1 DEMO1.cfg",
        "CFG2 DEMO2.cfg",
        "EQ71 FLAT.EQ71",
        "FX71 DRY.FX71",
        "MVol -20.0",
        "1CH1 0.0",
        "1CH2 0.0",
        "1CH3 0.0",
        "2CH1 -3.0",
        "2CH2 -3.0",
        "2CH3 0.0",
    ]
    out["DEMO1.cfg"] = register_file(
        "Demo base, first chip: inputs A and B to the front outputs U and V, 0 dB, flat tone and "
        "equaliser, no effects, loudness and DRC off, the f path's BQ4 group low-passed at 120 Hz.",
        base_records(1))
    out["DEMO2.cfg"] = register_file(
        "Demo base, second chip: as the first, with the rears (channels 1 and 2) delayed 10 ms.",
        base_records(2))

    for name in EQUALISERS:
        cfg = "EQ_%s.cfg" % name
        out[name + ".EQ71"] = list_file(cfg, cfg)
        out[cfg] = register_file("%s equaliser: the twelve biquads of every channel." % name.title(),
                                 equaliser_records(name))

    for name in EFFECTS:
        cfgs = ["FX_%s%d.cfg" % (name, chip) for chip in (1, 2)]
        out[name + ".FX71"] = list_file(*cfgs)
        for chip, cfg in zip((1, 2), cfgs):
            out[cfg] = register_file(
                "%s effect, chip %d: reverb gain and delays of the front RD blocks." % (name.title(), chip),
                effects_records(name, chip))

    for list_name, cfg, case in (("DRCOFF.dr71", "DRCOFF.cfg", "OFF"), ("DRC1.dr71", "DRC1.cfg", "GENTLE"),
                                 ("DRC2.dr71", "DRC2.cfg", "STRONG")):
        out[list_name] = list_file(cfg, cfg)
        out[cfg] = register_file("DRC %s: both blocks (channels 1 and 2, channel 3)." % case.lower(),
                                 drc_records(case))

    out["LOUDON.cfg"] = register_file("Loudness on, all three channels.", loudness_records("ON"))
    out["LOUDOFF.cfg"] = register_file("Loudness off, all three channels.", loudness_records("OFF"))
    for view, what in (("SA10", "ten bands"), ("SALR", "left and right"), ("SAVU", "VU meters")):
        out[view + ".cfg"] = register_file("Spectrum analyser smoothing for the %s view (%g ms)."
                                           % (what, ANALYSER[view]), analyser_records(view))

    bqs = [("Q" + "123456789ABC"[i]) for i in range(12)]
    out["BOOST.EQ710X"] = filter_file(
        "Bass and treble boost: Q1 to Q4 serve a group of four, Q1 to QC a channel's twelve.",
        list(zip(bqs, padded([shelf(100, 6.0, False), peaking(400, -2.0, 1.0), shelf(10000, 4.0, True)], 12))))
    out["XOVER.EQ710X"] = filter_file(
        "Sub-woofer crossover: fourth-order low-pass at 120 Hz in Q1 and Q2, the rest pass-through.",
        list(zip(bqs, padded(CROSSOVER, 12))))
    out["LOUD100.LD710X"] = filter_file("Loudness filter: low-pass at 100 Hz.", [("L", lowpass(100, 0.9))])
    out["LOUD150.LD710X"] = filter_file("Loudness filter: low-pass at 150 Hz.", [("L", lowpass(150, 0.9))])
    for name in ("GENTLE", "STRONG"):
        t, k, o = drc_curve(*DRC_CASES[name][:2])
        out[name + ".DR710X"] = filter_file("DRC curve, %s compression: knees T, slopes K, gains O."
                                            % name.lower(), [("T", t), ("K", k), ("O", o)])
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else DATA
    os.makedirs(folder, exist_ok=True)
    for name, lines in sorted(files().items()):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
