/*
 * Checks the conversion from a decibel level to the bytes of a register write, one stage at a
 * time. A level picks a row of a half-dB grid from -70 to 18 dB, the row gives an integer gain
 * code, and the code is packed high byte first behind a register number. Fixed codes pin chosen
 * rows, formulas cover the rest of both tables, and the packing tests take their codes from the
 * same converters, so a wrong table entry can fail them too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "family1/GainTables.h"

namespace {

// A level and the exact integer code expected for it, shared by the volume and mixer row tests.
struct RowCase {
    float dB;
    std::int32_t code;
};

// Rows the chips were characterised with, the two hand-set ones included.
TEST(VolumeGainTable, TellingRows) {
    // Volume codes are gain x 65536, rounded: -70 dB gives 20.72, hence 21. The hand-set row is
    // 4.0 dB, where the formula would give 103868 instead of 103862.
    const std::vector<RowCase> cases = {
        {-70.0f, 21},    {-67.5f, 28},     {-60.0f, 66},     {-20.0f, 6554},   {-6.0f, 32846},
        {-0.5f, 61870},  {0.0f, 65536},    {0.5f, 69419},    {3.5f, 98057},    {4.0f, 103862},
        {4.5f, 110022},  {6.0f, 130762},   {12.0f, 260904},  {18.0f, 520571},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertVolumeData(c.dB), c.code) << c.dB << " dB";
}

TEST(MixerGainTable, TellingRows) {
    // Mixer codes are gain x 1048576, rounded down: -70 dB gives 331.59, hence 331. The hand-set
    // row is -67.5 dB, 436 where the formula gives 442.
    const std::vector<RowCase> cases = {
        {-70.0f, 331},      {-69.5f, 351},      {-68.0f, 417},     {-67.5f, 436},
        {-67.0f, 468},      {-60.0f, 1048},     {-20.0f, 104857},  {-6.0f, 525532},
        {-0.5f, 989919},    {0.0f, 1048576},    {0.5f, 1110708},   {6.0f, 2092184},
        {12.0f, 4174456},   {17.5f, 7863210},   {18.0f, 8329135},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertMixerData(c.dB), c.code) << c.dB << " dB";
        // Loudness must give the same codes as the mixer, hand-set row included.
        EXPECT_EQ(ConvertLoudnessData(c.dB), c.code) << c.dB << " dB";
    }
}

// Every row but the hand-set ones follows its formula, and both tables rise
// strictly, so no two levels share a code.
TEST(GainTables, RowsFollowTheirFormulasAndRise) {
    for (int i = 0; i < GainTableRows; ++i) {
        const double dB = -70.0 + 0.5 * i;
        const double g = std::pow(10.0, dB / 20.0);
        // Comparing doubles for equality works here because multiples of 0.5 are exact in binary.
        if (dB != 4.0) {
            EXPECT_EQ(VolumeGainTable[i], std::lround(g * 65536.0)) << dB;
        }
        if (dB != -67.5) {
            EXPECT_EQ(MixerGainTable[i], static_cast<long>(std::floor(g * 1048576.0))) << dB;
        }
        // Row 0 has no row below it. The hand-set rows are skipped above but still have to rise
        // here.
        if (i > 0) {
            EXPECT_GT(VolumeGainTable[i], VolumeGainTable[i - 1]) << dB;
            EXPECT_GT(MixerGainTable[i], MixerGainTable[i - 1]) << dB;
        }
    }
}

struct KeyCase {
    float dB;
    float rowLevel;
};

// The key trunc(dB x 10) picks a row while it is a multiple of 5 in range;
// anything else goes to the nearest grid level and never off the table.
TEST(GainTableRow, KeyRuleAndNearestRow) {
    // 3.09 has key 30, a multiple of 5, so it takes 3.0; 3.2 has key 32 and goes to the nearest
    // level, also 3.0, while 3.3 goes to 3.5. The 1.0e30 cases do not fit an int, so the range has
    // to be settled before any conversion to one.
    const std::vector<KeyCase> cases = {
        {3.04f, 3.0f},   {-3.04f, -3.0f}, {0.09f, 0.0f},   {-0.09f, 0.0f},  {3.09f, 3.0f},
        {3.2f, 3.0f},    {3.3f, 3.5f},    {-3.3f, -3.5f},  {17.9f, 18.0f},  {18.04f, 18.0f},
        {18.3f, 18.0f},  {25.0f, 18.0f},  {-70.05f, -70.0f}, {-70.3f, -70.0f}, {-200.0f, -70.0f},
        {1.0e30f, 18.0f}, {-1.0e30f, -70.0f}, {-70.0f, -70.0f}, {18.0f, 18.0f},
    };
    for (const auto& c : cases) {
        const int row = GainTableRow(c.dB);
        // Fatal checks, so a row off the table is never passed on to GainTableRowLevel.
        ASSERT_GE(row, 0) << c.dB;
        ASSERT_LT(row, GainTableRows) << c.dB;
        EXPECT_FLOAT_EQ(GainTableRowLevel(row), c.rowLevel) << c.dB;
    }
    // NaN compares false with every number, so range checks alone may not catch it; it must land
    // on row 0, the quietest level.
    EXPECT_EQ(GainTableRow(std::nanf("")), 0);
}

// -70.0 dB is a level like any other: its own code, never the mute code 0.
TEST(GainTables, BottomLevelIsNotMute) {
    EXPECT_EQ(ConvertVolumeData(-70.0f), 21);
    EXPECT_EQ(ConvertMixerData(-70.0f), 331);
}

TEST(VolumeRegisterBytes, GoldenBytes) {
    struct Case {
        float dB;
        std::array<std::uint8_t, 3> bytes;
    };
    // Position 56 is 18 - 28 = -10 dB, code 20724 or 0x0050F4.
    const std::vector<Case> cases = {
        {18.0f - 56 / 2.0f, {0x00, 0x50, 0xF4}},  // track-bar position 56
        {4.0f, {0x01, 0x95, 0xB6}},
        {18.0f, {0x07, 0xF1, 0x7B}},
        {-70.0f, {0x00, 0x00, 0x15}},
        {0.0f, {0x01, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        // The second code stays at 0 dB, 0x010000, so its three bytes are the same in every case.
        const auto b = VolumeRegisterBytes(ConvertVolumeData(c.dB), ConvertVolumeData(0.0f));
        const std::array<std::uint8_t, 7> want = {0x04, c.bytes[0], c.bytes[1], c.bytes[2],
                                                  0x01, 0x00, 0x00};
        EXPECT_EQ(b, want) << c.dB << " dB";
    }
    // Muted channels send zeros; the top nibble of a code never reaches the chip.
    EXPECT_EQ(VolumeRegisterBytes(0, 0), (std::array<std::uint8_t, 7>{0x04, 0, 0, 0, 0, 0, 0}));
    // The two codes differ in every byte, so swapped codes or a wrong byte order would show.
    EXPECT_EQ(VolumeRegisterBytes(0xF12345, 0x0ABCDE),
              (std::array<std::uint8_t, 7>{0x04, 0x01, 0x23, 0x45, 0x0A, 0xBC, 0xDE}));
}

TEST(MixerRegisterBytes, Model1GoldenBytes) {
    struct Case {
        float dB;
        int channel;
        std::array<std::uint8_t, 4> bytes;
    };
    // The channel picks the register, 0x07 or 0x08. The top level, 0x7F17AF, still leaves bit 23
    // clear.
    const std::vector<Case> cases = {
        {0.0f, 1, {0x07, 0x10, 0x00, 0x00}},
        {0.0f, 2, {0x08, 0x10, 0x00, 0x00}},
        {-67.5f, 1, {0x07, 0x00, 0x01, 0xB4}},
        {-70.0f, 1, {0x07, 0x00, 0x01, 0x4B}},
        {18.0f, 2, {0x08, 0x7F, 0x17, 0xAF}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mixer7K1ARegisterBytes(ConvertMixerData(c.dB), c.channel), c.bytes) << c.dB;
}

TEST(MixerRegisterBytes, Model2ThreeCodesInMixerOrder) {
    // Three different codes show that they are packed in argument order, three bytes each.
    const auto left = Mixer7K2ARegisterBytes(ConvertMixerData(-67.5f), ConvertMixerData(0.0f),
                                             ConvertMixerData(18.0f), 1);
    EXPECT_EQ(left, (std::array<std::uint8_t, 10>{0x07, 0x00, 0x01, 0xB4, 0x10, 0x00, 0x00, 0x7F,
                                                  0x17, 0xAF}));
    const auto right = Mixer7K2ARegisterBytes(0, 0, 0, 2);
    EXPECT_EQ(right, (std::array<std::uint8_t, 10>{0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Same layout as the model 1 mixer, but at registers 0x23 and 0x24 for channels 1 and 2.
TEST(LoudnessRegisterBytes, GoldenBytes) {
    EXPECT_EQ(LoudnessRegisterBytes(ConvertLoudnessData(0.0f), 1),
              (std::array<std::uint8_t, 4>{0x23, 0x10, 0x00, 0x00}));
    EXPECT_EQ(LoudnessRegisterBytes(ConvertLoudnessData(-67.5f), 2),
              (std::array<std::uint8_t, 4>{0x24, 0x00, 0x01, 0xB4}));
    EXPECT_EQ(LoudnessRegisterBytes(ConvertLoudnessData(18.0f), 1),
              (std::array<std::uint8_t, 4>{0x23, 0x7F, 0x17, 0xAF}));
}

}  // namespace
