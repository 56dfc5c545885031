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

// The bar position (0: +24.0 dB, 268: -110.0 dB) of a register word, read
// as the chip reads it (top nibble ignored, a negative word by its
// magnitude): a row's own word opens on its row, zero at the bottom, any
// other word at trunc(48 - 2 x its level in dB) within the bar's range, so
// that a value on the bar's own position stays as it is.
int VolumePositionOfWord(std::uint32_t word);

}  // namespace qvn::family2
