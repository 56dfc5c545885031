/*
 * Holds the code tables of the DRC windows with their captions, and the conversions from bar
 * positions and button states to decibels, readout texts and register bytes. The functions keep no
 * state, so equal input gives equal output. Positions outside a bar's range are clamped to its
 * nearest end instead of being refused.
 */
#include "family1/DrcTables.h"

#include <cmath>

#include "platform/system/Numbers.h"

// Bit 0 is clear in each code of both above-threshold tables, which leaves it free for
// WithDrcOffBit to set.
const std::array<std::uint8_t, 16> Above_Threshold_Ratio_for_Compression = {
    0x02, 0x08, 0x10, 0x18, 0x20, 0x28, 0x30, 0x38, 0x40, 0x48, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78};
const std::array<std::uint8_t, 9> Above_Threshold_Ratio_for_Expansion = {
    0x02, 0x0A, 0x12, 0x1A, 0x22, 0x2A, 0x32, 0x3A, 0x42};
// Both below-threshold tables start with 0x02, so the 1 : 1 row gives the same byte from either
// list.
const std::array<std::uint8_t, 9> Below_Threshold_Ratio_for_Compression = {
    0x02, 0x0A, 0x12, 0x1A, 0x22, 0x2A, 0x32, 0x3A, 0x42};
const std::array<std::uint8_t, 17> Below_Threshold_Ratio_for_Expansion = {
    0x02, 0x08, 0x10, 0x18, 0x20, 0x28, 0x30, 0x38, 0x40,
    0x48, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78, 0x80};
const std::array<std::uint8_t, 12> Time_Constants = {
    0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0};

// Row n is the caption of row n in the code table of the same name, so the two must be changed
// together: row 8 is "2.00 : 1" and 0x40. One caption too many does not compile, but a missing one
// leaves a null pointer in the last row.
const std::array<const char*, 16> Above_Threshold_Ratio_for_Compression_Items = {
    "1.00 : 1", "1.07 : 1", "1.14 : 1", "1.23 : 1", "1.33 : 1", "1.45 : 1", "1.60 : 1", "1.78 : 1",
    "2.00 : 1", "2.29 : 1", "2.67 : 1", "3.20 : 1", "4.00 : 1", "5.33 : 1", "8.00 : 1", "16.0 : 1"};
const std::array<const char*, 9> Above_Threshold_Ratio_for_Expansion_Items = {
    "1 : 1.00", "1 : 1.06", "1 : 1.13", "1 : 1.19", "1 : 1.25", "1 : 1.31", "1 : 1.38", "1 : 1.44",
    "1 : 1.50"};
const std::array<const char*, 9> Below_Threshold_Ratio_for_Compression_Items = {
    "1.00 : 1", "1.07 : 1", "1.14 : 1", "1.23 : 1", "1.33 : 1", "1.45 : 1", "1.60 : 1", "1.78 : 1",
    "2.00 : 1"};
const std::array<const char*, 17> Below_Threshold_Ratio_for_Expansion_Items = {
    "1 : 1.00", "1 : 1.06", "1 : 1.13", "1 : 1.19", "1 : 1.25", "1 : 1.31", "1 : 1.38", "1 : 1.44",
    "1 : 1.50", "1 : 1.56", "1 : 1.63", "1 : 1.69", "1 : 1.75", "1 : 1.81", "1 : 1.88", "1 : 1.94",
    "1 : 2.00"};
const std::array<const char*, 12> Time_Constants_Items = {
    "1.7ms", "3.5 ms", "6.7 ms", "13 ms", "26 ms", "53 ms",
    "106 ms", "212 ms", "425 ms", "850 ms", "1.7 sec", "2.4 sec"};

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// "+ 0.0" turns the top position's -0.0 into 0.0, so the readout says
// "0.000 dB" there, not "-0.000 dB".
double Drc7K2AThresholdDb(int position) {
    return -0.375 * Clamp(position, 0, Drc7K2AThresholdMax) + 0.0;
}

std::uint8_t ConvertThresholdData(double dB) {
    // NaN would pass both range tests below, and converting it to int is undefined, so it is
    // treated as 0 dB.
    if (std::isnan(dB)) dB = 0.0;
    // Counted in whole 0.375 dB steps below 0 dB; rounding (not truncating)
    // keeps every position on its own code, 239 - p, down to 0 at -89.625 dB.
    double steps = std::round(-dB / 0.375);
    // Levels outside the bar's range end on its end codes: +3 dB gives -8 steps, raised to 0, code
    // 239; -100 dB gives 267 steps, cut to 239, code 0.
    if (steps < 0.0) steps = 0.0;
    if (steps > Drc7K2AThresholdMax) steps = Drc7K2AThresholdMax;
    return static_cast<std::uint8_t>(Drc7K2AThresholdMax - static_cast<int>(steps));
}

std::string Drc7K2AThresholdText(int position) {
    return qvn::sys::Format("%2.3lf dB", Drc7K2AThresholdDb(position));
}

std::uint8_t WithDrcOffBit(std::uint8_t ratioCode, bool drcOff) {
    // The mask clears the old off bit first, so an earlier off state cannot linger: 0x19 with DRC
    // on becomes 0x18.
    return static_cast<std::uint8_t>((ratioCode & 0xFE) | (drcOff ? 0x01 : 0x00));
}

std::array<std::uint8_t, 7> Drc7K2ARegisterBytes(const std::array<std::uint8_t, 6>& reg) {
    return {DrcSubaddress, reg[0], reg[1], reg[2], reg[3], reg[4], reg[5]};
}

std::uint8_t GetRatioCode(bool ratio3Checked, bool ratio4Checked, bool ratio5Checked,
                          std::uint8_t enableBit) {
    // The first checked button wins. With the enable bit at 1 the three results are 0xC1, 0x01 and
    // 0x41; with none checked the code is 0xC0, without the enable bit.
    if (ratio3Checked) return static_cast<std::uint8_t>(0xC0 | enableBit);
    if (ratio4Checked) return static_cast<std::uint8_t>(0x00 | enableBit);
    if (ratio5Checked) return static_cast<std::uint8_t>(0x40 | enableBit);
    return 0xC0;
}

std::uint8_t Drc7K1AThresholdCode(int position) {
    const int p = Clamp(position, 0, Drc7K1AThresholdMax);
    // The code holds whole steps in the high four bits and sixteenths in the low four; 24
    // positions make one whole step, or 6 dB. Position 12 gives 14.5, then 232, which splits into
    // 14 and 8: 0xE8. A sixteenth spans 1.5 positions, so neighbours can share a code: 2 and 3
    // both give 0xEE.
    const double t = 15.0 - p / 24.0;
    const int v = static_cast<int>(std::floor(16.0 * t));
    int whole = v / 16;
    int sixteenths = v % 16;
    // A result of exactly 9, as position 144 would give, becomes 0x91 instead of 0x90.
    if (whole == 9 && sixteenths == 0) sixteenths = 1;
    if (whole < 9 || whole > 15) whole = 9;
    return static_cast<std::uint8_t>((whole * 16) | sixteenths);
}

double Drc7K1AThresholdDb(int position) {
    // Position 48 gives -12 dB. Adding 0.0 turns the -0.0 of position 0 into plain zero, so the
    // readout shows no minus sign there.
    return (-6.0 * Clamp(position, 0, Drc7K1AThresholdMax)) / 24.0 + 0.0;
}

std::string Drc7K1AThresholdText(int position) {
    return qvn::sys::Format("%2.3f dB", Drc7K1AThresholdDb(position));
}

std::array<std::uint8_t, 3> Drc7K1ARegisterBytes(std::uint8_t ratioCode, std::uint8_t thresholdCode) {
    return {DrcSubaddress, ratioCode, thresholdCode};
}
