/*
 * Expands one list of rows into a compile-time array of register descriptions, and derives from it
 * the storage offset of each entry, the size of the whole map and a reverse lookup from subaddress
 * to position. All of it is constant data, so nothing has to be initialised before use. Row order
 * is the storage layout: each offset is the sum of the sizes before it. The static assertions at
 * the end compare the result with fixed totals, so an edit that changes a checked count, size or
 * order stops the build until the figure is changed too. The register file code reads the file
 * role here to choose what it writes and loads.
 */
#pragma once
// The register table of the second-family chip: every one of the 256 entries
// of the register map, in position order, written down once. The map, its
// per-register members and the compile-time checks below all expand it.
//
// Columns:
//   position     place in the map, index of the per-register members
//   subaddress   the byte stored in the entry's byte 0: the chip register it
//                addresses (0xCA and 0xCB are crossed; the chip and stored
//                register files depend on it)
//   data bytes   size of the entry without its subaddress byte
//   name         register name of the per-register members (node name, or
//                Reg and the position in two upper-case hex digits)
//   naming       Named when a window addresses the entry (it has a
//                SubaddressOf member), Anon when only the debug window, the
//                files and the block transfers reach it
//   value        Gain1: one 5.23 node gain; Gain2: two node gains (word 0 in
//                data bytes 1-4, word 1 in 5-8); Data: anything else
//   transfer     Plain: sent as it stands; ReadBack: sent until the chip
//                reads back the same seed bytes; ThenWait: sent, then the
//                busy wait; Receive: filled from the chip, never sent;
//                Status: the busy flag, neither sent nor stored
//   file         Saved: written to and read from register files; SavedMute:
//                the same, and loading it also sets the mute flags;
//                LoadOnly: read but never written; Unfiled: neither;
//                Volatile: read from the chip, so the file record is ignored
//                and nothing is written
#include <array>
#include <cstdint>

// X is the macro that the expanding code passes in, so one list can build an array, count rows or
// declare members. Adding, removing or resizing a row moves the Offset of every row after it. The
// backslashes join the rows into one line before comments are removed, so a // comment inside the
// list would swallow the rest of the rows.
#define QVN_REGISTERS(X) \
    X(0x00, 0x00,  4, Reg00,      Anon,  Data,  Plain,    Saved) \
    X(0x01, 0x01,  4, A2a,        Named, Gain1, Plain,    Saved) \
    X(0x02, 0x02,  4, A2b,        Named, Gain1, Plain,    Saved) \
    X(0x03, 0x03,  4, A2c,        Named, Gain1, Plain,    Saved) \
    X(0x04, 0x04,  4, A2d,        Named, Gain1, Plain,    Saved) \
    X(0x05, 0x05,  4, A2e,        Named, Gain1, Plain,    Saved) \
    X(0x06, 0x06,  4, A2f,        Named, Gain1, Plain,    Saved) \
    X(0x07, 0x07,  4, B2a,        Named, Gain1, Plain,    Saved) \
    X(0x08, 0x08,  4, B2b,        Named, Gain1, Plain,    Saved) \
    X(0x09, 0x09,  4, B2c,        Named, Gain1, Plain,    Saved) \
    X(0x0A, 0x0A,  4, B2d,        Named, Gain1, Plain,    Saved) \
    X(0x0B, 0x0B,  4, B2e,        Named, Gain1, Plain,    Saved) \
    X(0x0C, 0x0C,  4, B2f,        Named, Gain1, Plain,    Saved) \
    X(0x0D, 0x0D,  4, C2a,        Named, Gain1, Plain,    Saved) \
    X(0x0E, 0x0E,  4, C2b,        Named, Gain1, Plain,    Saved) \
    X(0x0F, 0x0F,  4, C2c,        Named, Gain1, Plain,    Saved) \
    X(0x10, 0x10,  4, C2d,        Named, Gain1, Plain,    Saved) \
    X(0x11, 0x11,  4, C2e,        Named, Gain1, Plain,    Saved) \
    X(0x12, 0x12,  4, C2f,        Named, Gain1, Plain,    Saved) \
    X(0x13, 0x13,  4, D2a,        Named, Gain1, Plain,    Saved) \
    X(0x14, 0x14,  4, D2b,        Named, Gain1, Plain,    Saved) \
    X(0x15, 0x15,  4, D2c,        Named, Gain1, Plain,    Saved) \
    X(0x16, 0x16,  4, D2d,        Named, Gain1, Plain,    Saved) \
    X(0x17, 0x17,  4, D2e,        Named, Gain1, Plain,    Saved) \
    X(0x18, 0x18,  4, D2f,        Named, Gain1, Plain,    Saved) \
    X(0x19, 0x19,  4, E2a,        Named, Gain1, Plain,    Saved) \
    X(0x1A, 0x1A,  4, E2b,        Named, Gain1, Plain,    Saved) \
    X(0x1B, 0x1B,  4, E2c,        Named, Gain1, Plain,    Saved) \
    X(0x1C, 0x1C,  4, E2d,        Named, Gain1, Plain,    Saved) \
    X(0x1D, 0x1D,  4, E2e,        Named, Gain1, Plain,    Saved) \
    X(0x1E, 0x1E,  4, E2f,        Named, Gain1, Plain,    Saved) \
    X(0x1F, 0x1F,  4, F2a,        Named, Gain1, Plain,    Saved) \
    X(0x20, 0x20,  4, F2b,        Named, Gain1, Plain,    Saved) \
    X(0x21, 0x21,  4, F2c,        Named, Gain1, Plain,    Saved) \
    X(0x22, 0x22,  4, F2d,        Named, Gain1, Plain,    Saved) \
    X(0x23, 0x23,  4, F2e,        Named, Gain1, Plain,    Saved) \
    X(0x24, 0x24,  4, F2f,        Named, Gain1, Plain,    Saved) \
    X(0x25, 0x25,  4, a2c,        Named, Gain1, Plain,    Saved) \
    X(0x26, 0x26,  4, b2c,        Named, Gain1, Plain,    Saved) \
    X(0x27, 0x27,  4, a2g,        Named, Gain1, Plain,    Saved) \
    X(0x28, 0x28,  4, b2h,        Named, Gain1, Plain,    Saved) \
    X(0x29, 0x29,  4, a2d,        Named, Gain1, Plain,    Saved) \
    X(0x2A, 0x2A,  4, a2e,        Named, Gain1, Plain,    Saved) \
    X(0x2B, 0x2B,  4, b2d,        Named, Gain1, Plain,    Saved) \
    X(0x2C, 0x2C,  4, b2e,        Named, Gain1, Plain,    Saved) \
    X(0x2D, 0x2D,  4, g2d,        Named, Gain1, Plain,    Saved) \
    X(0x2E, 0x2E,  4, g2e,        Named, Gain1, Plain,    Saved) \
    X(0x2F, 0x2F,  4, h2d,        Named, Gain1, Plain,    Saved) \
    X(0x30, 0x30,  4, h2e,        Named, Gain1, Plain,    Saved) \
    X(0x31, 0x31,  4, c2d,        Named, Gain1, Plain,    Saved) \
    X(0x32, 0x32,  4, c2e,        Named, Gain1, Plain,    Saved) \
    X(0x33, 0x33,  4, f2hg,       Named, Gain1, Plain,    Saved) \
    X(0x34, 0x34, 20, Reg34,      Named, Data,  Plain,    Saved) \
    X(0x35, 0x35, 20, Reg35,      Named, Data,  Plain,    Saved) \
    X(0x36, 0x36, 20, Reg36,      Named, Data,  Plain,    Saved) \
    X(0x37, 0x37, 20, Reg37,      Named, Data,  Plain,    Saved) \
    X(0x38, 0x38, 20, Reg38,      Named, Data,  Plain,    Saved) \
    X(0x39, 0x39, 20, Reg39,      Named, Data,  Plain,    Saved) \
    X(0x3A, 0x3A, 20, Reg3A,      Named, Data,  Plain,    Saved) \
    X(0x3B, 0x3B, 20, Reg3B,      Named, Data,  Plain,    Saved) \
    X(0x3C, 0x3C, 20, Reg3C,      Named, Data,  Plain,    Saved) \
    X(0x3D, 0x3D, 20, Reg3D,      Named, Data,  Plain,    Saved) \
    X(0x3E, 0x3E, 20, Reg3E,      Named, Data,  Plain,    Saved) \
    X(0x3F, 0x3F, 20, Reg3F,      Named, Data,  Plain,    Saved) \
    X(0x40, 0x40, 20, Reg40,      Named, Data,  Plain,    Saved) \
    X(0x41, 0x41, 20, Reg41,      Named, Data,  Plain,    Saved) \
    X(0x42, 0x42, 20, Reg42,      Named, Data,  Plain,    Saved) \
    X(0x43, 0x43, 20, Reg43,      Named, Data,  Plain,    Saved) \
    X(0x44, 0x44, 20, Reg44,      Named, Data,  Plain,    Saved) \
    X(0x45, 0x45, 20, Reg45,      Named, Data,  Plain,    Saved) \
    X(0x46, 0x46, 20, Reg46,      Named, Data,  Plain,    Saved) \
    X(0x47, 0x47, 20, Reg47,      Named, Data,  Plain,    Saved) \
    X(0x48, 0x48, 20, Reg48,      Named, Data,  Plain,    Saved) \
    X(0x49, 0x49, 20, Reg49,      Named, Data,  Plain,    Saved) \
    X(0x4A, 0x4A, 20, Reg4A,      Named, Data,  Plain,    Saved) \
    X(0x4B, 0x4B, 20, Reg4B,      Named, Data,  Plain,    Saved) \
    X(0x4C, 0x4C,  8, a2ab,       Named, Gain2, Plain,    Saved) \
    X(0x4D, 0x4D,  8, b2ac,       Named, Gain2, Plain,    Saved) \
    X(0x4E, 0x4E,  8, f2ad,       Named, Gain2, Plain,    Saved) \
    X(0x4F, 0x4F, 20, Reg4F,      Named, Data,  Plain,    Saved) \
    X(0x50, 0x50, 20, Reg50,      Named, Data,  Plain,    Saved) \
    X(0x51, 0x51, 20, Reg51,      Named, Data,  Plain,    Saved) \
    X(0x52, 0x52, 20, Reg52,      Named, Data,  Plain,    Saved) \
    X(0x53, 0x53, 20, Reg53,      Named, Data,  Plain,    Saved) \
    X(0x54, 0x54, 20, Reg54,      Named, Data,  Plain,    Saved) \
    X(0x55, 0x55, 20, Reg55,      Named, Data,  Plain,    Saved) \
    X(0x56, 0x56, 20, Reg56,      Named, Data,  Plain,    Saved) \
    X(0x57, 0x57, 20, Reg57,      Named, Data,  Plain,    Saved) \
    X(0x58, 0x58, 20, Reg58,      Named, Data,  Plain,    Saved) \
    X(0x59, 0x59, 20, Reg59,      Named, Data,  Plain,    Saved) \
    X(0x5A, 0x5A, 20, Reg5A,      Named, Data,  Plain,    Saved) \
    X(0x5B, 0x5B, 20, Reg5B,      Named, Data,  Plain,    Saved) \
    X(0x5C, 0x5C, 20, Reg5C,      Named, Data,  Plain,    Saved) \
    X(0x5D, 0x5D, 20, Reg5D,      Named, Data,  Plain,    Saved) \
    X(0x5E, 0x5E, 20, Reg5E,      Named, Data,  Plain,    Saved) \
    X(0x5F, 0x5F, 20, Reg5F,      Named, Data,  Plain,    Saved) \
    X(0x60, 0x60, 20, Reg60,      Named, Data,  Plain,    Saved) \
    X(0x61, 0x61, 20, Reg61,      Named, Data,  Plain,    Saved) \
    X(0x62, 0x62, 20, Reg62,      Named, Data,  Plain,    Saved) \
    X(0x63, 0x63, 20, Reg63,      Named, Data,  Plain,    Saved) \
    X(0x64, 0x64, 20, Reg64,      Named, Data,  Plain,    Saved) \
    X(0x65, 0x65, 20, Reg65,      Named, Data,  Plain,    Saved) \
    X(0x66, 0x66, 20, Reg66,      Named, Data,  Plain,    Saved) \
    X(0x67, 0x67, 20, Reg67,      Named, Data,  Plain,    Saved) \
    X(0x68, 0x68, 20, Reg68,      Named, Data,  Plain,    Saved) \
    X(0x69, 0x69, 20, Reg69,      Named, Data,  Plain,    Saved) \
    X(0x6A, 0x6A, 20, Reg6A,      Named, Data,  Plain,    Saved) \
    X(0x6B, 0x6B, 20, Reg6B,      Named, Data,  Plain,    Saved) \
    X(0x6C, 0x6C, 20, Reg6C,      Named, Data,  Plain,    Saved) \
    X(0x6D, 0x6D, 20, Reg6D,      Named, Data,  Plain,    Saved) \
    X(0x6E, 0x6E, 20, Reg6E,      Named, Data,  Plain,    Saved) \
    X(0x6F, 0x6F, 20, Reg6F,      Named, Data,  Plain,    Saved) \
    X(0x70, 0x70, 20, Reg70,      Named, Data,  Plain,    Saved) \
    X(0x71, 0x71, 20, Reg71,      Named, Data,  Plain,    Saved) \
    X(0x72, 0x72, 20, Reg72,      Named, Data,  Plain,    Saved) \
    X(0x73, 0x73,  8, ch1BT1tou,  Named, Gain2, Plain,    Saved) \
    X(0x74, 0x74,  8, ch2BT2tov,  Named, Gain2, Plain,    Saved) \
    X(0x75, 0x75,  8, ch3BT3tow,  Named, Gain2, Plain,    Saved) \
    X(0x76, 0x76,  4, u2i,        Named, Gain1, Plain,    Saved) \
    X(0x77, 0x77,  4, v2k,        Named, Gain1, Plain,    Saved) \
    X(0x78, 0x78,  4, w2m,        Named, Gain1, Plain,    Saved) \
    X(0x79, 0x79,  4, j2i,        Named, Gain1, Plain,    Saved) \
    X(0x7A, 0x7A,  4, l2k,        Named, Gain1, Plain,    Saved) \
    X(0x7B, 0x7B,  4, n2m,        Named, Gain1, Plain,    Saved) \
    X(0x7C, 0x7C,  8, j2o,        Named, Gain2, Plain,    Saved) \
    X(0x7D, 0x7D,  8, l2p,        Named, Gain2, Plain,    Saved) \
    X(0x7E, 0x7E,  8, n2q,        Named, Gain2, Plain,    Saved) \
    X(0x7F, 0x7F,  4, Dither1too, Named, Gain1, Plain,    Saved) \
    X(0x80, 0x80,  4, Dither2top, Named, Gain1, Plain,    Saved) \
    X(0x81, 0x81,  4, Dither3toq, Named, Gain1, Plain,    Saved) \
    X(0x82, 0x82,  4, x2o,        Named, Gain1, Plain,    Saved) \
    X(0x83, 0x83,  4, Delay3top,  Named, Gain1, Plain,    Saved) \
    X(0x84, 0x84,  4, o2r,        Named, Gain1, Plain,    Saved) \
    X(0x85, 0x85,  4, o2s,        Named, Gain1, Plain,    Saved) \
    X(0x86, 0x86,  4, p2r,        Named, Gain1, Plain,    Saved) \
    X(0x87, 0x87,  4, p2t,        Named, Gain1, Plain,    Saved) \
    X(0x88, 0x88,  4, q2r,        Named, Gain1, Plain,    Saved) \
    X(0x89, 0x89,  4, r2st,       Named, Gain1, Plain,    Saved) \
    X(0x8A, 0x8A,  4, z2Z,        Named, Gain1, Plain,    Saved) \
    X(0x8B, 0x8B,  4, z2Y,        Named, Gain1, Plain,    Saved) \
    X(0x8C, 0x8C,  4, z2X,        Named, Gain1, Plain,    Saved) \
    X(0x8D, 0x8D,  4, z2W,        Named, Gain1, Plain,    Saved) \
    X(0x8E, 0x8E,  4, z2V,        Named, Gain1, Plain,    Saved) \
    X(0x8F, 0x8F,  4, z2U,        Named, Gain1, Plain,    Saved) \
    X(0x90, 0x90,  4, y2Z,        Named, Gain1, Plain,    Saved) \
    X(0x91, 0x91,  4, y2Y,        Named, Gain1, Plain,    Saved) \
    X(0x92, 0x92,  4, y2X,        Named, Gain1, Plain,    Saved) \
    X(0x93, 0x93,  4, y2W,        Named, Gain1, Plain,    Saved) \
    X(0x94, 0x94,  4, y2V,        Named, Gain1, Plain,    Saved) \
    X(0x95, 0x95,  4, y2U,        Named, Gain1, Plain,    Saved) \
    X(0x96, 0x96,  4, x2Z,        Named, Gain1, Plain,    Saved) \
    X(0x97, 0x97,  4, x2Y,        Named, Gain1, Plain,    Saved) \
    X(0x98, 0x98,  4, x2X,        Named, Gain1, Plain,    Saved) \
    X(0x99, 0x99,  4, x2W,        Named, Gain1, Plain,    Saved) \
    X(0x9A, 0x9A,  4, x2V,        Named, Gain1, Plain,    Saved) \
    X(0x9B, 0x9B,  4, x2U,        Named, Gain1, Plain,    Saved) \
    X(0x9C, 0x9C,  4, r2Z,        Named, Gain1, Plain,    Saved) \
    X(0x9D, 0x9D,  4, r2Y,        Named, Gain1, Plain,    Saved) \
    X(0x9E, 0x9E,  4, r2X,        Named, Gain1, Plain,    Saved) \
    X(0x9F, 0x9F,  4, r2W,        Named, Gain1, Plain,    Saved) \
    X(0xA0, 0xA0,  4, r2V,        Named, Gain1, Plain,    Saved) \
    X(0xA1, 0xA1,  4, r2U,        Named, Gain1, Plain,    Saved) \
    X(0xA2, 0xA2,  4, RegA2,      Named, Data,  Plain,    Saved) \
    X(0xA3, 0xA3,  8, RegA3,      Named, Data,  Plain,    Saved) \
    X(0xA4, 0xA4,  4, RegA4,      Named, Data,  Plain,    Saved) \
    X(0xA5, 0xA5,  8, RegA5,      Named, Data,  Plain,    Saved) \
    X(0xA6, 0xA6, 20, RegA6,      Named, Data,  Plain,    Saved) \
    X(0xA7, 0xA7,  4, RegA7,      Named, Data,  Plain,    Saved) \
    X(0xA8, 0xA8,  8, RegA8,      Named, Data,  Plain,    Saved) \
    X(0xA9, 0xA9,  4, RegA9,      Named, Data,  Plain,    Saved) \
    X(0xAA, 0xAA,  8, RegAA,      Named, Data,  Plain,    Saved) \
    X(0xAB, 0xAB, 20, RegAB,      Named, Data,  Plain,    Saved) \
    X(0xAC, 0xAC,  4, RegAC,      Named, Data,  Plain,    Saved) \
    X(0xAD, 0xAD,  8, RegAD,      Named, Data,  Plain,    Saved) \
    X(0xAE, 0xAE,  4, RegAE,      Named, Data,  Plain,    Saved) \
    X(0xAF, 0xAF,  8, RegAF,      Named, Data,  Plain,    Saved) \
    X(0xB0, 0xB0, 20, RegB0,      Named, Data,  Plain,    Saved) \
    X(0xB1, 0xB1,  8, RegB1,      Named, Data,  Plain,    Saved) \
    X(0xB2, 0xB2, 16, RegB2,      Named, Data,  Plain,    Saved) \
    X(0xB3, 0xB3, 12, RegB3,      Named, Data,  Plain,    Saved) \
    X(0xB4, 0xB4, 16, RegB4,      Named, Data,  Plain,    Saved) \
    X(0xB5, 0xB5, 16, RegB5,      Named, Data,  Plain,    Saved) \
    X(0xB6, 0xB6,  8, RegB6,      Named, Data,  Plain,    Saved) \
    X(0xB7, 0xB7, 16, RegB7,      Named, Data,  Plain,    Saved) \
    X(0xB8, 0xB8, 12, RegB8,      Named, Data,  Plain,    Saved) \
    X(0xB9, 0xB9, 16, RegB9,      Named, Data,  Plain,    Saved) \
    X(0xBA, 0xBA, 16, RegBA,      Named, Data,  Plain,    Saved) \
    X(0xBB, 0xBB,  8, RegBB,      Named, Data,  Plain,    Saved) \
    X(0xBC, 0xBC, 20, RegBC,      Anon,  Data,  Plain,    Saved) \
    X(0xBD, 0xBD, 20, RegBD,      Anon,  Data,  Plain,    Saved) \
    X(0xBE, 0xBE, 20, RegBE,      Anon,  Data,  Plain,    Saved) \
    X(0xBF, 0xBF, 20, RegBF,      Anon,  Data,  Plain,    Saved) \
    X(0xC0, 0xC0, 20, RegC0,      Anon,  Data,  Plain,    Saved) \
    X(0xC1, 0xC1, 20, RegC1,      Anon,  Data,  Plain,    Saved) \
    X(0xC2, 0xC2, 20, RegC2,      Anon,  Data,  Plain,    Saved) \
    X(0xC3, 0xC3, 20, RegC3,      Anon,  Data,  Plain,    Saved) \
    X(0xC4, 0xC4, 20, RegC4,      Anon,  Data,  Plain,    Saved) \
    X(0xC5, 0xC5, 20, RegC5,      Anon,  Data,  Plain,    Saved) \
    X(0xC6, 0xC6,  8, RegC6,      Named, Data,  Plain,    Saved) \
    X(0xC7, 0xC7,  4, RegC7,      Named, Data,  ReadBack, Saved) \
    X(0xC8, 0xC8,  4, RegC8,      Anon,  Data,  Plain,    LoadOnly) \
    X(0xC9, 0xC9,  8, RegC9,      Anon,  Data,  Plain,    LoadOnly) \
    X(0xCA, 0xCB,  4, G2f,        Named, Gain1, Plain,    Saved) \
    X(0xCB, 0xCA,  4, G2g,        Named, Gain1, Plain,    Saved) \
    X(0xCC, 0xCC,  4, G2Y,        Named, Gain1, Plain,    Saved) \
    X(0xCD, 0xCD,  4, H2h,        Named, Gain1, Plain,    Saved) \
    X(0xCE, 0xCE,  4, H2f,        Named, Gain1, Plain,    Saved) \
    X(0xCF, 0xCF,  4, H2Z,        Named, Gain1, Plain,    Saved) \
    X(0xD0, 0xD0,  4, d2aa,       Named, Gain1, Plain,    Saved) \
    X(0xD1, 0xD1,  4, e2aa,       Named, Gain1, Plain,    Saved) \
    X(0xD2, 0xD2,  4, RegD2,      Anon,  Data,  Plain,    Unfiled) \
    X(0xD3, 0xD3,  4, RegD3,      Anon,  Data,  Plain,    Unfiled) \
    X(0xD4, 0xD4,  4, RegD4,      Anon,  Data,  Plain,    Unfiled) \
    X(0xD5, 0xD5,  4, RegD5,      Anon,  Data,  Plain,    Unfiled) \
    X(0xD6, 0xD6,  4, RegD6,      Anon,  Data,  Plain,    Unfiled) \
    X(0xD7, 0xD7,  4, RegD7,      Anon,  Data,  Plain,    Unfiled) \
    X(0xD8, 0xD8,  4, RegD8,      Anon,  Data,  Plain,    Unfiled) \
    X(0xD9, 0xD9,  4, RegD9,      Anon,  Data,  Plain,    Unfiled) \
    X(0xDA, 0xDA,  4, RegDA,      Anon,  Data,  Plain,    Unfiled) \
    X(0xDB, 0xDB,  4, RegDB,      Anon,  Data,  Plain,    Unfiled) \
    X(0xDC, 0xDC,  4, RegDC,      Anon,  Data,  Plain,    Unfiled) \
    X(0xDD, 0xDD,  4, RegDD,      Anon,  Data,  Plain,    Unfiled) \
    X(0xDE, 0xDE,  4, RegDE,      Anon,  Data,  Plain,    Unfiled) \
    X(0xDF, 0xDF,  4, RegDF,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE0, 0xE0,  4, RegE0,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE1, 0xE1,  4, RegE1,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE2, 0xE2,  4, RegE2,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE3, 0xE3,  4, RegE3,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE4, 0xE4,  4, RegE4,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE5, 0xE5,  4, RegE5,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE6, 0xE6,  4, RegE6,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE7, 0xE7,  4, RegE7,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE8, 0xE8,  4, RegE8,      Anon,  Data,  Plain,    Unfiled) \
    X(0xE9, 0xE9,  4, RegE9,      Anon,  Data,  Plain,    Unfiled) \
    X(0xEA, 0xEA,  4, RegEA,      Anon,  Data,  Plain,    Unfiled) \
    X(0xEB, 0xEB,  4, RegEB,      Anon,  Data,  Plain,    Saved) \
    X(0xEC, 0xEC,  4, RegEC,      Named, Data,  Plain,    LoadOnly) \
    X(0xED, 0xED,  8, RegED,      Named, Data,  Plain,    LoadOnly) \
    X(0xEE, 0xEE,  4, RegEE,      Anon,  Data,  Plain,    Saved) \
    X(0xEF, 0xEF,  4, RegEF,      Anon,  Data,  Plain,    Saved) \
    X(0xF0, 0xF0,  4, RegF0,      Named, Data,  ThenWait, SavedMute) \
    X(0xF1, 0xF1,  4, RegF1,      Named, Data,  Plain,    Saved) \
    X(0xF2, 0xF2,  4, RegF2,      Named, Data,  Plain,    Saved) \
    X(0xF3, 0xF3,  4, RegF3,      Named, Data,  Plain,    Saved) \
    X(0xF4, 0xF4,  4, RegF4,      Named, Data,  Plain,    Saved) \
    X(0xF5, 0xF5,  4, RegF5,      Named, Data,  Plain,    Saved) \
    X(0xF6, 0xF6,  4, RegF6,      Named, Data,  Plain,    Saved) \
    X(0xF7, 0xF7,  4, RegF7,      Named, Data,  Plain,    Saved) \
    X(0xF8, 0xF8,  4, RegF8,      Named, Data,  Plain,    Saved) \
    X(0xF9, 0xF9,  4, RegF9,      Anon,  Data,  Plain,    Saved) \
    X(0xFA, 0xFA, 12, RegFA,      Named, Data,  Plain,    Saved) \
    X(0xFB, 0xFB,  4, RegFB,      Anon,  Data,  Plain,    Saved) \
    X(0xFC, 0xFC,  4, RegFC,      Anon,  Data,  Plain,    Saved) \
    X(0xFD, 0xFD, 10, RegFD,      Named, Data,  Receive,  Volatile) \
    X(0xFE, 0xFE,  2, RegFE,      Named, Data,  Receive,  Volatile) \
    X(0xFF, 0xFF,  1, RegFF,      Named, Data,  Status,   Volatile)

namespace qvn::regmap {

// The enumerators of these four types are spelled exactly as in the table columns, because the row
// macro puts the type name and :: in front of the column text. Renaming one means renaming it in
// the rows as well.
enum class Naming : std::uint8_t { Named, Anon };
// Tells how the data bytes are to be read, not how many there are: Data entries also come in 4 and
// 8 bytes, as RegA2 and RegA3 do, so the size alone never identifies a gain.
enum class Value : std::uint8_t { Data, Gain1, Gain2 };
// Five rows are not Plain: 0xC7 is ReadBack, 0xF0 is ThenWait, 0xFD and 0xFE are Receive and 0xFF
// is Status.
enum class Transfer : std::uint8_t { Plain, ReadBack, ThenWait, Receive, Status };
// LoadRecord returns early for Unfiled and Volatile and loads the other three. A new role
// therefore counts as loadable there until it is excluded, while IsSaved below leaves it out until
// it is added.
enum class FileRole : std::uint8_t { Saved, SavedMute, LoadOnly, Unfiled, Volatile };

// One row of the table. It is filled by position from a braced list, so the order of the first
// nine members must match the row macro; Position, Subaddress and DataBytes share a type, and
// swapping them would still compile as far as the types go.
struct RegisterInfo {
    // Equals the element's own index in kRegisterTable, which is asserted below, so the table can
    // be indexed directly by position.
    std::uint8_t Position = 0;
    // Equal to Position except in the two crossed rows, so code that confuses the two works for
    // 254 entries and goes wrong only at 0xCA and 0xCB.
    std::uint8_t Subaddress = 0;
    // Leaves out the subaddress byte; loops and buffers that cover a whole entry need Size()
    // instead.
    std::uint8_t DataBytes = 0;
    // The name column turned into text by the preprocessor, so it is a string literal that lives
    // as long as the program. Case matters: A2c and a2c are different registers.
    const char* Name = "";
    Naming Use = Naming::Anon;
    Value Holds = Value::Data;
    Transfer Send = Transfer::Plain;
    FileRole File = FileRole::Unfiled;
    // Sum of Size() over all earlier rows. Positions 0x00 to 0x33 are 52 entries of 5 bytes, so
    // 0x34 starts at 260, and its 21 bytes put 0x35 at 281.
    std::uint16_t Offset = 0;  // of byte 0 in the map's storage

    // Data bytes plus the subaddress byte at index 0, so the data occupies indexes 1 to Size() -
    // 1. A 20-byte register gives 21 and its last data byte is at index 20.
    constexpr int Size() const { return DataBytes + 1; }
    // Covers both Gain1 and Gain2; a caller that needs the number of gain words must still look at
    // Holds.
    constexpr bool IsGainNode() const { return Holds != Value::Data; }
    // Decides which entries get a place in the save order. SavedMute has to be included, or 0xF0
    // would be missing from written files.
    constexpr bool IsSaved() const { return File == FileRole::Saved || File == FileRole::SavedMute; }
    // False only for Unfiled. Volatile entries count here although LoadRecord skips their file
    // records, so a true result does not mean that bytes from a file reach the map.
    constexpr bool HasLoad() const { return IsSaved() || File == FileRole::LoadOnly || File == FileRole::Volatile; }
    // True for ReadBack and ThenWait as well as Plain, which leaves out just 0xFD, 0xFE and 0xFF.
    constexpr bool HasSend() const { return Send != Transfer::Receive && Send != Transfer::Status; }
    // Received entries count as stored, so only 0xFF is left out. That entry still takes up its
    // two bytes in the map, which keeps the offsets a plain running sum.
    constexpr bool HasStore() const { return Send != Transfer::Status; }
};

// One entry for each value of a byte, so a std::uint8_t position or subaddress can index these
// arrays without a range check.
inline constexpr int kRegisterCount = 256;
// The longest rows have 20 data bytes, plus the subaddress byte. The entry size assertion below
// rules out any longer row; if that assertion is changed to admit one, this constant has to grow
// with it.
inline constexpr int kMaxEntrySize = 21;

namespace detail {
// Runs the list as a series of statements, one group per row, that fill the next element and move
// the offset on. If the list were short, the remaining elements would keep their defaults, with
// Position 0, and the order check would fail.
constexpr std::array<RegisterInfo, kRegisterCount> MakeRegisterTable() {
    std::array<RegisterInfo, kRegisterCount> t{};
    int i = 0;
    // Kept as int while summing and narrowed for each row. The full map is 2629 bytes, far below
    // the 65535 that Offset can hold.
    int offset = 0;
// The bounds test keeps a surplus row from writing past the array, so the row count assertion can
// report it by name. The braces refuse narrowing, so a position, subaddress or data size above
// 0xFF does not compile. The offset moves on after the row is stored, which makes it the start of
// the entry and not its end.
#define QVN_REGISTER_ROW(pos, sub, data, name, use, value, xfer, file)                         \
    if (i < kRegisterCount)                                                                 \
        t[i] = RegisterInfo{pos,           sub,          data,         #name,                \
                            Naming::use,   Value::value, Transfer::xfer, FileRole::file,     \
                            static_cast<std::uint16_t>(offset)};                            \
    ++i;                                                                                    \
    offset += (data) + 1;
    QVN_REGISTERS(QVN_REGISTER_ROW)
#undef QVN_REGISTER_ROW
    return t;
}

// Counts the rows in the list itself. The array cannot answer this, since it has 256 elements
// however many rows there are.
constexpr int CountRows() {
    int n = 0;
// Takes any number of columns, so adding a column to the table needs no change here.
#define QVN_REGISTER_ROW(...) ++n;
    QVN_REGISTERS(QVN_REGISTER_ROW)
#undef QVN_REGISTER_ROW
    return n;
}
}  // namespace detail

// Being inline, this is one object shared by all source files that include the header, so the
// address of an element is the same everywhere.
inline constexpr std::array<RegisterInfo, kRegisterCount> kRegisterTable = detail::MakeRegisterTable();

// Bytes of the whole map, subaddress bytes included.
inline constexpr int kMapBytes = kRegisterTable[kRegisterCount - 1].Offset + kRegisterTable[kRegisterCount - 1].Size();

// Position of the entry that stores each subaddress byte.
inline constexpr std::array<std::uint8_t, kRegisterCount> kPositionOfSubaddress = [] {
    // Starts as all zeros, so a subaddress that no row stored would lead to position 0 instead of
    // being recognisable as missing. EverySubaddressOnce below rules that out.
    std::array<std::uint8_t, kRegisterCount> index{};
    // Turns the table round: subaddress 0xCB gives position 0xCA, and 0xCA gives 0xCB. With a
    // duplicate subaddress the later row would win silently, which the same check excludes.
    for (const RegisterInfo& r : kRegisterTable) index[r.Subaddress] = r.Position;
    return index;
}();

namespace detail {
// Guards every direct lookup by position, such as kRegisterTable[0xC7]; with two rows exchanged,
// such a lookup would return another register's description.
constexpr bool RowsInPositionOrder() {
    // The counter must be an int: a std::uint8_t would wrap from 255 to 0 and never reach 256.
    for (int p = 0; p < kRegisterCount; ++p)
        if (kRegisterTable[p].Position != p) return false;
    return true;
}
constexpr int CountWithDataBytes(int data) {
    int n = 0;
    // The comparison is evaluated first and adds 1 or 0.
    for (const RegisterInfo& r : kRegisterTable) n += r.DataBytes == data;
    return n;
}
// Leaves out the subaddress bytes, so it differs from kMapBytes by exactly one byte per entry.
constexpr int DataBytesTotal() {
    int n = 0;
    for (const RegisterInfo& r : kRegisterTable) n += r.DataBytes;
    return n;
}
constexpr bool OnlyCaCbCrossed() {
    for (const RegisterInfo& r : kRegisterTable) {
        // Position 0xCA must store 0xCB, 0xCB must store 0xCA, and any other position must store
        // itself; 0xCC, for example, expects 0xCC.
        std::uint8_t expected = r.Position == 0xCA ? 0xCB : r.Position == 0xCB ? 0xCA : r.Position;
        if (r.Subaddress != expected) return false;
    }
    return true;
}
// A count of 0 means a subaddress no entry answers to, a count of 2 or more means an ambiguous
// one; either would make the reverse lookup wrong.
constexpr bool EverySubaddressOnce() {
    std::array<int, kRegisterCount> seen{};
    for (const RegisterInfo& r : kRegisterTable) ++seen[r.Subaddress];
    for (int n : seen)
        if (n != 1) return false;
    return true;
}
// Takes a plain function pointer, so the lambdas passed to it must not capture anything.
constexpr int Count(bool (*pred)(const RegisterInfo&)) {
    int n = 0;
    for (const RegisterInfo& r : kRegisterTable) n += pred(r);
    return n;
}
// A 5.23 gain fills a 32-bit word, so one gain needs 4 data bytes and two need 8. The check goes
// one way only: a Data row may have either size.
constexpr bool GainSizesFit() {
    for (const RegisterInfo& r : kRegisterTable) {
        if (r.Holds == Value::Gain1 && r.DataBytes != 4) return false;
        if (r.Holds == Value::Gain2 && r.DataBytes != 8) return false;
    }
    return true;
}
// Uses IsSaved, the same test that builds the save order, so the total covers exactly the entries
// a written file contains.
constexpr int SavedDataBytes() {
    int n = 0;
    for (const RegisterInfo& r : kRegisterTable) n += r.IsSaved() ? r.DataBytes : 0;
    return n;
}
}  // namespace detail

// Catches surplus rows, which the table builder drops, as well as absent ones.
static_assert(detail::CountRows() == kRegisterCount, "the table has one row per position");
static_assert(detail::RowsInPositionOrder(), "rows stand in position order");
// The counts add up to 256 (150 + 73 + 21 + 6 + 3 + 1 + 1 + 1), so no entry can have a size that
// is not listed here.
static_assert(detail::CountWithDataBytes(4) == 150 && detail::CountWithDataBytes(20) == 73 &&
                  detail::CountWithDataBytes(8) == 21 && detail::CountWithDataBytes(16) == 6 &&
                  detail::CountWithDataBytes(12) == 3 && detail::CountWithDataBytes(10) == 1 &&
                  detail::CountWithDataBytes(2) == 1 && detail::CountWithDataBytes(1) == 1,
              "entry sizes");
// The two totals differ by 256, one subaddress byte per entry: 2373 + 256 = 2629. The last entry
// starts at 2627 and has 2 bytes, which ends at the same figure.
static_assert(kMapBytes == 2629 && detail::DataBytesTotal() == 2373, "map size");
static_assert(detail::OnlyCaCbCrossed(), "only positions 0xCA and 0xCB store each other's subaddress");
static_assert(detail::EverySubaddressOnce(), "every subaddress byte is stored by exactly one entry");
// The other 44 entries are Anon.
static_assert(detail::Count([](const RegisterInfo& r) { return r.Use == Naming::Named; }) == 212,
              "entries with a SubaddressOf member");
// 100 entries with one gain and 9 with two make 109 nodes holding 118 gain words.
static_assert(detail::Count([](const RegisterInfo& r) { return r.IsGainNode(); }) == 109 &&
                  detail::Count([](const RegisterInfo& r) { return r.Holds == Value::Gain2; }) == 9 &&
                  detail::GainSizesFit(),
              "gain nodes");
// Of 256 entries, 4 are LoadOnly, 25 Unfiled and 3 Volatile, leaving 224. Their 24, 100 and 13
// data bytes taken from 2373 leave 2236. The save order array in the register file code has the
// same fixed length of 224, so changing which entries are saved means changing both.
static_assert(detail::Count([](const RegisterInfo& r) { return r.IsSaved(); }) == 224 &&
                  detail::SavedDataBytes() == 2236,
              "records of a saved register file");
// Ties the special handling to these two positions, so moving it to other rows stops the build. It
// does not check that no further row has the same roles.
static_assert(kRegisterTable[0xC7].Send == Transfer::ReadBack && kRegisterTable[0xF0].Send == Transfer::ThenWait &&
                  kRegisterTable[0xF0].File == FileRole::SavedMute,
              "entries with a send or load of their own");

}  // namespace qvn::regmap
