// The second family's volume gain table, every row against the rule it is
// made by: floor(10^(dB/20) x 2^23), the multiples of 6 dB from -84 to
// +18 dB as exact powers of two, and the bottom row at 23 like a level
// without a row. A single wrong word anywhere fails, however the table rises.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "family2/Vol7100Gains.h"
#include "family2/Vol7100Unit.h"

namespace {

std::uint32_t RuleGain(int row) {
    const int tenths = qvn::family2::kLowestVolumeKey + 5 * row;
    if (row == 0) return 23;
    if (tenths % 60 == 0 && tenths >= -840 && tenths <= 180) return std::uint32_t{1} << (23 + tenths / 60);
    const long double gain = std::pow(10.0L, tenths / 200.0L) * 8388608.0L;
    return static_cast<std::uint32_t>(std::floor(gain));
}

TEST(VolumeGains, EveryRowFollowsItsRule) {
    for (int row = 0; row < qvn::family2::kVolumeRows; ++row) {
        const float dB = (qvn::family2::kLowestVolumeKey + 5 * row) / 10.0f;
        SCOPED_TRACE(dB);
        const std::uint32_t expected = RuleGain(row);
        EXPECT_EQ(qvn::family2::VolumeGainOfRow(row), expected) << "row " << row;
        // What the window writes for the level is that row's word.
        EXPECT_EQ(TVol7100Form::DbToGain(dB), expected);
    }
    // The rule's own corners, so that the rule above cannot drift with the table.
    EXPECT_EQ(RuleGain(0), 0x00000017u);
    EXPECT_EQ(RuleGain(1), 0x00000017u);
    EXPECT_EQ(RuleGain(55), 0x00000200u);  // -84.0 dB
    EXPECT_EQ(RuleGain(54), 0x000001F3u);  // -84.5 dB
    EXPECT_EQ(RuleGain(259), 0x04000000u);  // +18.0 dB
    EXPECT_EQ(RuleGain(260), 0x0434FC5Cu);  // +18.5 dB
    EXPECT_EQ(RuleGain(271), 0x07ECA9CDu);  // +24.0 dB
}

}  // namespace
