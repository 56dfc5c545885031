#pragma once
// Dynamic range control register 0x02 of the first-family chips: the code
// tables behind the lists of the model-2 window (TDRCForm7K2A), the
// threshold codes of both windows (TDRCForm7K1A too) and the register bytes.
// Window-free.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr std::uint8_t DrcSubaddress = 0x02;

// Code tables in list order: a list item's index is its row.
extern const std::array<std::uint8_t, 16> Above_Threshold_Ratio_for_Compression;
extern const std::array<std::uint8_t, 9> Above_Threshold_Ratio_for_Expansion;
extern const std::array<std::uint8_t, 9> Below_Threshold_Ratio_for_Compression;
extern const std::array<std::uint8_t, 17> Below_Threshold_Ratio_for_Expansion;
extern const std::array<std::uint8_t, 12> Time_Constants;

// The list items, row for row with the tables above.
extern const std::array<const char*, 16> Above_Threshold_Ratio_for_Compression_Items;
extern const std::array<const char*, 9> Above_Threshold_Ratio_for_Expansion_Items;
extern const std::array<const char*, 9> Below_Threshold_Ratio_for_Compression_Items;
extern const std::array<const char*, 17> Below_Threshold_Ratio_for_Expansion_Items;
extern const std::array<const char*, 12> Time_Constants_Items;

// The code of a list row; none when the row is outside the table (a list
// whose edited text selects no item), so the caller sends nothing.
template <std::size_t N>
std::optional<std::uint8_t> DrcTableCode(const std::array<std::uint8_t, N>& table, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(row)];
}

// ---- Model 2 (TDRCForm7K2A) ----------------------------------------------

constexpr int Drc7K2AThresholdMax = 239;  // track-bar range 0 (0 dB) .. 239
// Register data at construction: DRC off bit set later by the reset.
constexpr std::array<std::uint8_t, 6> Drc7K2AInitialRegister = {0x02, 0x02, 239, 0x40, 0x40, 0x40};

// Threshold level of a track-bar position: -0.375 dB per step.
double Drc7K2AThresholdDb(int position);
// Threshold code of a level in -89.625 .. 0 dB: 239 at 0 dB, one less per
// 0.375 dB, so position p gives 239 - p (levels beyond the range clamp).
std::uint8_t ConvertThresholdData(double dB);
// Readout text "%2.3lf dB" of a position ("-0.375 dB" at 1).
std::string Drc7K2AThresholdText(int position);
// Byte 0 with bit 0 standing for "DRC off".
std::uint8_t WithDrcOffBit(std::uint8_t ratioCode, bool drcOff);
// The transfer: 0x02 and the six register bytes.
std::array<std::uint8_t, 7> Drc7K2ARegisterBytes(const std::array<std::uint8_t, 6>& reg);

// ---- Model 1 (TDRCForm7K1A) ----------------------------------------------

constexpr int Drc7K1AThresholdMax = 144;  // track-bar range 0 (0 dB) .. 144 (-36 dB)

// Ratio code of the first checked ratio button ("1:3" 0xC0, "1:4" 0x00,
// "1:5" 0x40) ORed with the enable bit; 0xC0 when none is checked.
std::uint8_t GetRatioCode(bool ratio3Checked, bool ratio4Checked, bool ratio5Checked,
                          std::uint8_t enableBit);
// Threshold t = 15 - p/24 as unsigned 4.4 fixed point; the chip takes no
// 0x90, so the bottom two positions send 0x91.
std::uint8_t Drc7K1AThresholdCode(int position);
// Readout level -0.25 dB per step and its text "%2.3f dB".
double Drc7K1AThresholdDb(int position);
std::string Drc7K1AThresholdText(int position);
// The transfer: 0x02, ratio code, threshold code.
std::array<std::uint8_t, 3> Drc7K1ARegisterBytes(std::uint8_t ratioCode, std::uint8_t thresholdCode);
