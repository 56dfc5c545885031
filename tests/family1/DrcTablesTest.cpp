/*
 * Pins the codes that ratio, time-constant and threshold settings turn into, from single table
 * rows up to whole register writes for two models. Table rows and bar positions are converted
 * first, and the register tests then put such codes behind the leading register byte. The tests
 * share no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "family1/DrcTables.h"

namespace {

TEST(DrcTables, RowsAndItemsInListOrder) {
    EXPECT_EQ(Above_Threshold_Ratio_for_Compression[0], 0x02);
    EXPECT_EQ(Above_Threshold_Ratio_for_Compression[15], 0x78);
    EXPECT_STREQ(Above_Threshold_Ratio_for_Compression_Items[15], "16.0 : 1");
    EXPECT_EQ(Above_Threshold_Ratio_for_Expansion[8], 0x42);
    EXPECT_STREQ(Above_Threshold_Ratio_for_Expansion_Items[8], "1 : 1.50");
    EXPECT_EQ(Below_Threshold_Ratio_for_Compression[4], 0x22);
    EXPECT_STREQ(Below_Threshold_Ratio_for_Compression_Items[4], "1.33 : 1");
    EXPECT_EQ(Below_Threshold_Ratio_for_Expansion[16], 0x80);
    EXPECT_STREQ(Below_Threshold_Ratio_for_Expansion_Items[16], "1 : 2.00");
    EXPECT_EQ(Time_Constants[0], 0x40);
    EXPECT_EQ(Time_Constants[11], 0xF0);
    EXPECT_STREQ(Time_Constants_Items[0], "1.7ms");
    EXPECT_STREQ(Time_Constants_Items[11], "2.4 sec");
    // The codes step evenly: 8 apart in the 16- and 17-row tables, 8 apart
    // from 0x02 in the 9-row ones, 16 apart in the time constants.
    for (std::size_t i = 1; i < 16; ++i) EXPECT_EQ(Above_Threshold_Ratio_for_Compression[i], 8 * i);
    for (std::size_t i = 1; i < 17; ++i) EXPECT_EQ(Below_Threshold_Ratio_for_Expansion[i], 8 * i);
    // The 0x02 offset keeps these codes off the multiples of 8; in the two Above tables only row
    // 0, 0x02 in both, coincides.
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(Above_Threshold_Ratio_for_Expansion[i], 0x02 + 8 * i);
        EXPECT_EQ(Below_Threshold_Ratio_for_Compression[i], 0x02 + 8 * i);
    }
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(Time_Constants[i], 0x40 + 16 * i);
}

TEST(DrcTableCode, RowsOutsideTheTableGiveNothing) {
    // An empty optional never equals a value, so this checks presence and code together: 0x40 + 16
    // * 3 = 0x70.
    EXPECT_EQ(DrcTableCode(Time_Constants, 3), 0x70);
    EXPECT_FALSE(DrcTableCode(Time_Constants, -1).has_value());
    EXPECT_FALSE(DrcTableCode(Time_Constants, 12).has_value());
    EXPECT_EQ(DrcTableCode(Above_Threshold_Ratio_for_Compression, 15), 0x78);
    EXPECT_FALSE(DrcTableCode(Above_Threshold_Ratio_for_Expansion, 9).has_value());
}

// Every position of the model-2 bar has its own code, 239 - p, from 239 at
// 0 dB down to 0 at -89.625 dB.
TEST(Drc7K2AThreshold, EveryPositionHasItsOwnCode) {
    std::set<int> codes;
    for (int p = 0; p <= Drc7K2AThresholdMax; ++p) {
        const std::uint8_t code = ConvertThresholdData(Drc7K2AThresholdDb(p));
        EXPECT_EQ(code, 239 - p) << p;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 240u);
    // Levels beyond either end of the bar are held at the end codes instead of wrapping in the
    // byte.
    EXPECT_EQ(ConvertThresholdData(5.0), 239);
    EXPECT_EQ(ConvertThresholdData(-200.0), 0);
    EXPECT_EQ(Drc7K2AThresholdText(1), "-0.375 dB");
    EXPECT_EQ(Drc7K2AThresholdText(239), "-89.625 dB");
    EXPECT_EQ(Drc7K2AThresholdText(0), "0.000 dB");
}

TEST(Drc7K2ARegister, GoldenBytes) {
    // Works on a copy, so the shared initial register stays as it is.
    std::array<std::uint8_t, 6> reg = Drc7K2AInitialRegister;
    // The reset sets the "off" bit.
    reg[0] = WithDrcOffBit(reg[0], true);
    // Position 1 is -0.375 dB, giving 239 - 1 = 0xEE, which appears at index 3 below because the
    // leading byte shifts everything by one.
    reg[2] = ConvertThresholdData(Drc7K2AThresholdDb(1));
    EXPECT_EQ(Drc7K2ARegisterBytes(reg),
              (std::array<std::uint8_t, 7>{0x02, 0x03, 0x02, 0xEE, 0x40, 0x40, 0x40}));
    reg[0] = WithDrcOffBit(reg[0], false);
    EXPECT_EQ(reg[0], 0x02);
    // "16.0 : 1" while off, then "1 : 1.50" in the same group.
    EXPECT_EQ(WithDrcOffBit(Above_Threshold_Ratio_for_Compression[15], true), 0x79);
    // Table codes leave bit 0 clear, so it can carry the off state without changing the ratio:
    // 0x42 becomes 0x43.
    EXPECT_EQ(WithDrcOffBit(Above_Threshold_Ratio_for_Expansion[8], true), 0x43);
}

TEST(Drc7K1AThreshold, CodesOfTheModel1Bar) {
    struct Case {
        int position;
        std::uint8_t code;
    };
    // Positions are 0.25 dB apart but codes 0.375 dB, so three positions share two codes. The code
    // stops at 0x91: position 143 would otherwise give 240 - 96 = 0x90. Positions outside the bar
    // take the nearest end's code.
    const std::vector<Case> cases = {
        {0, 0xF0}, {1, 0xEF}, {2, 0xEE}, {3, 0xEE}, {24, 0xE0}, {72, 0xC0},
        {141, 0x92}, {142, 0x91}, {143, 0x91}, {144, 0x91}, {-5, 0xF0}, {200, 0x91},
    };
    for (const auto& c : cases) EXPECT_EQ(Drc7K1AThresholdCode(c.position), c.code) << c.position;
    // Away from the bottom the code is 240 - ceil(2p/3).
    for (int p = 0; p <= 142; ++p)
        EXPECT_EQ(Drc7K1AThresholdCode(p), 240 - static_cast<int>(std::ceil(2.0 * p / 3.0))) << p;
    EXPECT_EQ(Drc7K1AThresholdText(144), "-36.000 dB");
    EXPECT_EQ(Drc7K1AThresholdText(1), "-0.250 dB");
}

TEST(Drc7K1ARatio, FirstCheckedButtonWithEnableBit) {
    EXPECT_EQ(GetRatioCode(true, false, false, 0), 0xC0);
    EXPECT_EQ(GetRatioCode(false, true, false, 1), 0x01);
    EXPECT_EQ(GetRatioCode(false, false, true, 1), 0x41);
    // With several buttons checked the first one wins.
    EXPECT_EQ(GetRatioCode(true, true, true, 1), 0xC1);
    // With no button checked the result is 0xC0, and bit 0 stays clear even though the last
    // argument is 1.
    EXPECT_EQ(GetRatioCode(false, false, false, 1), 0xC0);
    EXPECT_EQ(Drc7K1ARegisterBytes(0x41, Drc7K1AThresholdCode(144)),
              (std::array<std::uint8_t, 3>{0x02, 0x41, 0x91}));
}

}  // namespace
