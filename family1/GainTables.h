#pragma once
// Gain codes of the first-family volume, mixer and loudness registers and
// the register bytes built from them. Window-free: the volume window
// (TVolumeForm7K1A), the two mixer windows (TMixerForm7K1A, TMixerForm7K2A)
// and the loudness window (TLoudnessForm7K2A) call these.
//
// Levels run from -70.0 to +18.0 dB in 0.5 dB steps, one table row each.
// A row is chosen by the key trunc(dB x 10): every multiple of 5 from -700
// to 180 selects the row of key/10 dB. Levels that give no such key (off
// the grid, as preset files can hold, or outside the range) take the row of
// the nearest grid level, so no level ever reads outside a table.
#include <array>
#include <cstdint>

constexpr int GainTableRows = 177;   // -70.0 .. +18.0 dB
using TGainTable = std::array<std::int32_t, GainTableRows>;

// Unsigned 4.16 volume gain in 20 bits: 0x10000 is 0 dB. Row i is -70 + i/2 dB.
extern const TGainTable VolumeGainTable;
// Unsigned 4.20 mixer and loudness gain in 24 bits: 0x100000 is 0 dB.
extern const TGainTable MixerGainTable;

// Row of the tables for a level in dB (see the key rule above).
int GainTableRow(float dB);
// Level in dB of a table row.
float GainTableRowLevel(int row);

// Volume window: gain code of a level.
std::int32_t ConvertVolumeData(float dB);
// Mixer windows: gain code of a level.
std::int32_t ConvertMixerData(float dB);
// Loudness window: the mixer table, same key rule.
std::int32_t ConvertLoudnessData(float dB);

// Volume register 0x04: subaddress, left code bits 19-16, 15-8, 7-0, then
// the right code likewise (the top nibble of each code is dropped).
constexpr std::uint8_t VolumeSubaddress = 0x04;
std::array<std::uint8_t, 7> VolumeRegisterBytes(std::int32_t leftCode, std::int32_t rightCode);

// Model-1 mixer: register 0x07 (channel 1) or 0x08 (channel 2), one 24-bit
// code, most significant byte first.
constexpr std::uint8_t MixerLeftSubaddress = 0x07;
constexpr std::uint8_t MixerRightSubaddress = 0x08;
std::array<std::uint8_t, 4> Mixer7K1ARegisterBytes(std::int32_t code, int channel);

// Model-2 mixer: register 0x07 (channel 1: the three left codes) or 0x08
// (channel 2: the three right codes), SDIN 1, SDIN 2, ADC in that order.
std::array<std::uint8_t, 10> Mixer7K2ARegisterBytes(std::int32_t mixer1Code, std::int32_t mixer2Code,
                                                    std::int32_t mixer3Code, int channel);

// Loudness registers 0x23 (left) and 0x24 (right): one 24-bit code each.
constexpr std::uint8_t LoudnessLeftSubaddress = 0x23;
constexpr std::uint8_t LoudnessRightSubaddress = 0x24;
std::array<std::uint8_t, 4> LoudnessRegisterBytes(std::int32_t code, int channel);
