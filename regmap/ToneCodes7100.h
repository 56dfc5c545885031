#pragma once
// The second family's tone codes: one byte per channel level of bass or
// treble, +18.0 dB to -18.0 dB in 0.5 dB steps. The windows turn levels into
// codes with these tables and the register map turns codes back into levels
// with the same tables, so the two always agree.
#include <cstdint>

namespace qvn::regmap {

// Boost codes from +18.0 dB down to +0.5 dB in 0.5 dB steps. The cuts, 115
// to 150 for -0.5 to -18.0 dB, are the same for bass and treble; 0 dB is 114.
using TToneBoostCodes = std::uint8_t[36];
inline constexpr TToneBoostCodes kBassBoostCodes = {
    1,  8,  16, 22, 29, 35, 40, 45, 50, 55, 59,  63,  66,  70,  73,  76,  79,  82,
    85, 88, 90, 92, 94, 96, 98, 99, 100, 102, 103, 105, 106, 107, 109, 110, 111, 113};
inline constexpr TToneBoostCodes kTrebleBoostCodes = {
    1,  9,  16, 22, 28, 34, 40, 45, 49, 53, 58,  62,  66,  69,  73,  76,  79,  82,
    85, 87, 90, 92, 94, 96, 98, 99, 101, 102, 104, 105, 107, 108, 109, 111, 112, 113};

inline constexpr std::uint8_t kToneZeroCode = 114;
// What a level without a row gives.
inline constexpr std::uint8_t kNoToneCode = 0xFF;

// The level of a code; 0.0 dB for a code that no row gives.
constexpr float ToneCodeToDb(const TToneBoostCodes& boosts, std::uint8_t code) {
    if (code >= 115 && code <= 150) return -static_cast<float>(code - kToneZeroCode) / 2.0f;
    for (int k = 0; k < 36; ++k)
        if (boosts[k] == code) return 18.0f - 0.5f * static_cast<float>(k);
    return 0.0f;
}

// The code of a level: ten times the level, truncated toward zero, is the
// key; a key off the 0.5 dB grid or beyond +-18 dB has no row.
constexpr std::uint8_t DbToToneCode(const TToneBoostCodes& boosts, float dB) {
    const float tenth = dB * 10.0f;
    if (!(tenth > -181.0f && tenth < 181.0f)) return kNoToneCode;
    const int key = static_cast<int>(tenth);
    if (key % 5 != 0) return kNoToneCode;
    const int half = key / 5;  // level in half dB
    if (half <= 0) return static_cast<std::uint8_t>(kToneZeroCode - half);
    return boosts[36 - half];
}

static_assert(DbToToneCode(kBassBoostCodes, 0.0f) == 114 && DbToToneCode(kBassBoostCodes, -18.0f) == 150);
static_assert(DbToToneCode(kBassBoostCodes, 18.0f) == 1 && DbToToneCode(kTrebleBoostCodes, 17.5f) == 9);
static_assert(DbToToneCode(kTrebleBoostCodes, 18.5f) == kNoToneCode);

}  // namespace qvn::regmap
