// The bar scales as data: the levels at the ends and at 0 dB, the way back
// from a level to a position, and the zero-button rule.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "windowkit/BarScale.h"

using namespace qvn::kit;

namespace {

TEST(BarScale, LevelsOfPositions) {
    struct Case {
        const TBarScale* scale;
        int position;
        float dB;
    };
    // Positions count down from the top level in half-decibel steps, so the level is top -
    // position / 2: position 37 of the level scale gives 18 - 18.5 = -0.5. Halves are exact in a
    // float, which is why plain equality works both ways.
    const Case cases[] = {
        {&kLevelScale, 0, 18.0f},   {&kLevelScale, 36, 0.0f},    {&kLevelScale, 37, -0.5f},
        {&kLevelScale, 176, -70.0f}, {&kToneScale, 0, 18.0f},     {&kToneScale, 72, -18.0f},
        {&kTrimScale, 0, 6.0f},      {&kTrimScale, 12, 0.0f},     {&kTrimScale, 13, -0.5f},
        {&kTrimScale, 36, -12.0f},   {&kWideVolumeScale, 0, 24.0f}, {&kWideVolumeScale, 48, 0.0f},
        {&kWideVolumeScale, 268, -110.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.scale->ToDb(c.position), c.dB) << c.position;
        EXPECT_EQ(c.scale->ToPosition(c.dB), c.position) << c.dB;
    }
}

TEST(BarScale, PositionsOfLevelsOffTheGridOrTheRange) {
    // Truncated towards zero, not clamped; the bar clamps.
    EXPECT_EQ(kLevelScale.ToPosition(0.3f), 35);
    // (18 + 0.3) * 2 = 36.6 becomes 36; for 0.3 above it is 35.4 and 35.
    EXPECT_EQ(kLevelScale.ToPosition(-0.3f), 36);
    EXPECT_EQ(kTrimScale.ToPosition(-20.0f), 52);
    EXPECT_EQ(kWideVolumeScale.ToPosition(30.0f), -12);
    // NaN gives 0, and results too large for an int stop at its limits. The signs swap because the
    // position falls as the level rises.
    EXPECT_EQ(kLevelScale.ToPosition(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(kLevelScale.ToPosition(-1e30f), INT_MAX);
    EXPECT_EQ(kLevelScale.ToPosition(1e30f), INT_MIN);
    EXPECT_EQ(kLevelScale.Clamp(-3), 0);
    EXPECT_EQ(kLevelScale.Clamp(177), 176);
    EXPECT_EQ(kTrimScale.Clamp(20), 20);
}

TEST(BarScale, ZeroButtonRule) {
    struct Case {
        const TBarScale* scale;
        int position;
        bool follows;
        bool enabled;
    };
    // At 0 dB the level and tone scales disable the button, while the trim and wide volume scales
    // leave it enabled. Following disables it in either group.
    const Case cases[] = {
        {&kLevelScale, 36, false, false}, {&kLevelScale, 35, false, true},
        {&kLevelScale, 35, true, false},  {&kToneScale, 36, false, false},
        {&kTrimScale, 12, false, true},   {&kTrimScale, 12, true, false},
        {&kWideVolumeScale, 48, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.scale->ZeroButtonEnabled(c.position, c.follows), c.enabled)
            << c.position << " follows " << c.follows;
}

}  // namespace
