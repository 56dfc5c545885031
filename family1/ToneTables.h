#pragma once
// Bass and treble codes of the first-family tone registers (0x06 bass,
// 0x05 treble). Window-free: the tone windows TToneForm7K1A and
// TToneForm7K2A convert their levels here.
//
// Levels run from +18.0 dB (row 0, track-bar position 0) down to -18.0 dB
// (row 72) in 0.5 dB steps. A level has a row when trunc(10 x dB) is a
// multiple of 5 from -180 to 180; any other level (off the grid, as preset
// files can hold, or outside the range) takes the row of the nearest grid
// level, so every level gives a code the chip accepts.
#include <array>
#include <cstdint>

constexpr int ToneTableRows = 73;
using TToneCodeTable = std::array<std::uint8_t, ToneTableRows>;

extern const TToneCodeTable Tone7K1ABassCodes;
extern const TToneCodeTable Tone7K1ATrebleCodes;
extern const TToneCodeTable Tone7K2ABassCodes;
extern const TToneCodeTable Tone7K2ATrebleCodes;

constexpr std::uint8_t BassSubaddress = 0x06;
constexpr std::uint8_t TrebleSubaddress = 0x05;

// Row of a level (0 = +18 dB, 36 = 0 dB, 72 = -18 dB).
int ToneTableRow(float dB);

// Model-1 tone window.
std::uint8_t ConvertBassData7K1A(float dB);
std::uint8_t ConvertTrebleData7K1A(float dB);
// Model-2 tone window with its built-in filters ("Normal Operation").
std::uint8_t ConvertBassData7K2A(float dB);
std::uint8_t ConvertTrebleData7K2A(float dB);

// Model-2 "Download Mode": the code is the entry of a downloaded 73-byte gain
// table at 36 + trunc(-trunc(10 x dB) / 5): the level's track-bar position
// on the grid, the grid level next to it toward 0 dB between grid points.
// Levels beyond +-18 dB take the end entries.
int DownloadedGainIndex(float dB);
std::uint8_t DownloadedGainCode(const std::array<std::uint8_t, ToneTableRows>& gains, float dB);

// Register bytes of a bass or treble write.
std::array<std::uint8_t, 2> BassRegisterBytes(std::uint8_t code);
std::array<std::uint8_t, 2> TrebleRegisterBytes(std::uint8_t code);
