#pragma once
// The scale of a level bar: which positions it has, where 0 dB stands, the
// dB at its two ends, how many dB a step is and when the zero button may be
// pressed. Every bar of the tool is one of these records; a window that needs
// another bar adds a record here, not numbers in its own files.
//
// Positions grow away from the loud end: position Min is DbAtMin (the top of
// a vertical bar, the left end of a horizontal one), Max is DbAtMax. Levels
// are computed in double from the integer position and kept in single
// precision, exact for every position of the bars below.
#include <climits>
#include <cmath>

namespace qvn::kit {

// When a channel's zero button is enabled.
enum class TZeroRule {
    OffZero,  // only while the bar stands off Zero (pressing it would change something)
    Always,   // whatever the bar shows
};

struct TBarScale {
    int Min = 0;
    int Max = 0;
    int Zero = 0;  // the position of 0 dB
    double DbAtMin = 0;
    double DbAtMax = 0;
    double Step = 0.5;  // dB per position
    TZeroRule ZeroRule = TZeroRule::OffZero;
    // The scale labels beside the bar, at Min, Zero and Max.
    const char* MinText = "";
    const char* ZeroText = "0.0";
    const char* MaxText = "";

    constexpr int Range() const { return Max - Min; }
    // The position held within Min..Max.
    constexpr int Clamp(int position) const {
        return position < Min ? Min : (position > Max ? Max : position);
    }
    // The level of a position (not clamped).
    constexpr float ToDb(int position) const {
        return static_cast<float>(Step * (static_cast<double>(Zero) - position));
    }
    // The position of a level, truncated towards zero (not clamped). A level
    // without an int position gives the nearest end of the int range, NaN Min.
    int ToPosition(float dB) const {
        const double position = Zero - static_cast<double>(dB) / Step;
        if (std::isnan(position)) return Min;
        if (position >= static_cast<double>(INT_MAX)) return INT_MAX;
        if (position <= static_cast<double>(INT_MIN)) return INT_MIN;
        return static_cast<int>(position);
    }
    // Whether the zero button of a bar at `position` is enabled; a channel
    // that follows another (a ganged right side) never has it.
    constexpr bool ZeroButtonEnabled(int position, bool follows = false) const {
        if (follows) return false;
        return ZeroRule == TZeroRule::Always || position != Zero;
    }
    // The ends agree with the zero position and the step.
    constexpr bool Consistent() const {
        return Min <= Zero && Zero <= Max && ToDb(Min) == static_cast<float>(DbAtMin) &&
               ToDb(Max) == static_cast<float>(DbAtMax);
    }
};

// Volume, mixer and loudness bars of the first family: +18 dB to -70 dB, a
// muted channel's bar stands at the bottom.
inline constexpr TBarScale kLevelScale{0, 176, 36, 18.0, -70.0, 0.5, TZeroRule::OffZero,
                                       "18.0", "0.0", "-70.0"};
// Bass and treble bars: +18 dB to -18 dB.
inline constexpr TBarScale kToneScale{0, 72, 36, 18.0, -18.0, 0.5, TZeroRule::OffZero,
                                      "+18.0", "0.0", "-18.0"};
// A channel's trim against a master level: +6 dB to -12 dB.
inline constexpr TBarScale kTrimScale{0, 36, 12, 6.0, -12.0, 0.5, TZeroRule::Always,
                                      "+6.0", "0.0", "-12.0"};
// The second family's channel volume: +24 dB to -110 dB.
inline constexpr TBarScale kWideVolumeScale{0, 268, 48, 24.0, -110.0, 0.5, TZeroRule::Always,
                                            "+24.0", "0.0", "-110.0"};

static_assert(kLevelScale.Consistent() && kToneScale.Consistent() && kTrimScale.Consistent() &&
              kWideVolumeScale.Consistent());
static_assert(kWideVolumeScale.Range() + 1 == 269);

}  // namespace qvn::kit
