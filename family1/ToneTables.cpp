/*
 * Converts tone levels in dB to register codes in two steps: a level becomes a row from 0 to 72,
 * and the row picks the code from the table for the model and control. Built-in tables take the
 * nearest grid row for levels off the grid, while a downloaded table takes the grid row toward 0
 * dB. Both ways share TenthsKey, which makes any float usable as an integer.
 */
#include "family1/ToneTables.h"

#include <cmath>

// Entries stand in row order, from +18 dB down. A table must keep all 73: with one too few it
// still compiles, and the last row silently becomes 0.
const TToneCodeTable Tone7K1ABassCodes = {
    1,   3,   6,   8,   10,  11,  13,  15,  16,  18,  19,  20,  22,  23,  24,  25,  28,  31,  33,
    35,  37,  38,  40,  41,  43,  44,  46,  48,  49,  51,  53,  54,  56,  57,  59,  60,  62,  64,
    66,  68,  70,  73,  75,  77,  79,  81,  83,  84,  85,  86,  88,  89,  90,  92,  93,  95,  97,
    100, 102, 105, 107, 109, 110, 112, 114, 116, 118, 120, 122, 125, 127, 130, 134};

const TToneCodeTable Tone7K1ATrebleCodes = {
    1,   9,   16,  22,  28,  34,  40,  45,  50,  54,  58,  62,  66,  69,  73,  76,  79,  82,  85,
    87,  90,  92,  94,  96,  98,  99,  101, 102, 104, 105, 107, 108, 109, 110, 112, 113, 114, 115,
    116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134,
    135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150};

const TToneCodeTable Tone7K2ABassCodes = {
    1,   10,  17,  24,  30,  36,  41,  46,  51,  55,  59,  63,  67,  70,  73,  76,  79,  82,  85,
    88,  91,  93,  95,  97,  98,  99,  101, 102, 103, 105, 106, 107, 109, 110, 111, 113, 114, 115,
    116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134,
    135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150};

// Rows 0 and 1 hold the same code, so +18 and +17.5 dB sound alike here.
const TToneCodeTable Tone7K2ATrebleCodes = {
    1,   1,   4,   11,  19,  26,  32,  38,  44,  49,  54,  59,  63,  67,  71,  74,  77,  81,  83,
    86,  89,  91,  93,  96,  98,  99,  101, 103, 104, 105, 107, 108, 109, 111, 112, 113, 114, 115,
    116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134,
    135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150};

namespace {

// trunc(10 x dB) as the float arithmetic of the levels gives it, on a level
// first held to a range where the conversion to int is defined.
int TenthsKey(float dB) {
    float level = dB;
    // NaN fails both comparisons below, so it needs its own test; it counts as 0 dB.
    if (std::isnan(level)) level = 0.0f;
    if (level > 1000.0f) level = 1000.0f;
    if (level < -1000.0f) level = -1000.0f;
    return static_cast<int>(std::trunc(level * 10.0f));
}

}  // namespace

int ToneTableRow(float dB) {
    const int key = TenthsKey(dB);
    // The range test matters as much as the grid test: 20 dB gives key 200, a multiple of 5, but
    // row -4. On the grid, 6 dB gives key 60 and row 24.
    if (key % 5 == 0 && key >= -180 && key <= 180) return (180 - key) / 5;
    double level = std::isnan(dB) ? 0.0 : static_cast<double>(dB);
    if (level > 18.0) level = 18.0;
    if (level < -18.0) level = -18.0;
    // Halves round away from zero: 0.75 dB doubles to 1.5, rounds to 2 and takes row 34 (+1 dB);
    // -0.75 dB takes row 38.
    return static_cast<int>(36 - std::lround(level * 2.0));
}

std::uint8_t ConvertBassData7K1A(float dB) { return Tone7K1ABassCodes[ToneTableRow(dB)]; }
std::uint8_t ConvertTrebleData7K1A(float dB) { return Tone7K1ATrebleCodes[ToneTableRow(dB)]; }
std::uint8_t ConvertBassData7K2A(float dB) { return Tone7K2ABassCodes[ToneTableRow(dB)]; }
std::uint8_t ConvertTrebleData7K2A(float dB) { return Tone7K2ATrebleCodes[ToneTableRow(dB)]; }

int DownloadedGainIndex(float dB) {
    const int v = TenthsKey(dB);
    // With 0.75 dB the key is 7, -7 / 5 is -1 and the index is 35 (+0.5 dB), where ToneTableRow
    // gives 34. With 20 dB the sum is -4, which the limits below bring to 0.
    int index = 36 + (-v) / 5;  // C++ division truncates toward zero
    if (index < 0) index = 0;
    if (index > ToneTableRows - 1) index = ToneTableRows - 1;
    return index;
}

std::uint8_t DownloadedGainCode(const std::array<std::uint8_t, ToneTableRows>& gains, float dB) {
    // No check is needed here, because the index is already held to 0 through 72.
    return gains[DownloadedGainIndex(dB)];
}

// The subaddress comes first because the chip reads the first data byte as the register to write.
std::array<std::uint8_t, 2> BassRegisterBytes(std::uint8_t code) { return {BassSubaddress, code}; }
std::array<std::uint8_t, 2> TrebleRegisterBytes(std::uint8_t code) { return {TrebleSubaddress, code}; }
