#pragma once
// The second family's channel volume gains: one 5.23 word (0x00800000 is
// 0 dB) for every 0.5 dB from -111.5 dB to +24.0 dB, and the way back from a
// register word to a bar position.
#include <cstdint>

namespace qvn::family2 {

inline constexpr int kVolumeRows = 272;
inline constexpr int kLowestVolumeKey = -1115;  // ten times the level of row 0
// The gain of a level without a row (off the grid or beyond either end).
inline constexpr std::uint32_t kNoVolumeGain = 0x00000017;

// The gain word of row k (level kLowestVolumeKey / 10 + k / 2 dB).
std::uint32_t VolumeGainOfRow(int row);
// Ten times the level, truncated toward zero, is the key; a key without a
// row gives kNoVolumeGain.
std::uint32_t VolumeGain(float dB);

// The bar position (0: +24.0 dB, 268: -110.0 dB) of a register word: the
// position whose gain equals the word's magnitude, else the quieter of the
// two positions around it, so that opening a window never raises a level.
// Below the bottom position's gain (zero among them) it is the bottom.
int VolumePositionOfWord(std::uint32_t word);

}  // namespace qvn::family2
