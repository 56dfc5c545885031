#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "family1/ToneTables.h"

namespace {

float LevelOfPosition(int p) { return 18.0f - 0.5f * static_cast<float>(p); }

TEST(ToneTables, GoldenCodesAtTopZeroAndBottom) {
    struct Case {
        int position;
        std::uint8_t bass1, treble1, bass2, treble2;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, 1, 1},
        {1, 3, 9, 10, 1},  // the model-2 treble gives 1 at both top positions
        {36, 62, 114, 114, 114},
        {56, 97, 134, 134, 134},
        {72, 134, 150, 150, 150},
    };
    for (const auto& c : cases) {
        const float dB = LevelOfPosition(c.position);
        EXPECT_EQ(ConvertBassData7K1A(dB), c.bass1) << c.position;
        EXPECT_EQ(ConvertTrebleData7K1A(dB), c.treble1) << c.position;
        EXPECT_EQ(ConvertBassData7K2A(dB), c.bass2) << c.position;
        EXPECT_EQ(ConvertTrebleData7K2A(dB), c.treble2) << c.position;
    }
    EXPECT_EQ(BassRegisterBytes(ConvertBassData7K1A(18.0f)), (std::array<std::uint8_t, 2>{0x06, 1}));
    EXPECT_EQ(BassRegisterBytes(ConvertBassData7K2A(-18.0f)), (std::array<std::uint8_t, 2>{0x06, 150}));
    EXPECT_EQ(TrebleRegisterBytes(ConvertTrebleData7K1A(0.0f)), (std::array<std::uint8_t, 2>{0x05, 114}));
}

// Below 0 dB three of the tables add one per half dB from 114; the model-1
// bass grows from 1 at the top to 134 at the bottom.
TEST(ToneTables, ShapeOfTheTables) {
    for (int p = 36; p <= 72; ++p) {
        EXPECT_EQ(Tone7K1ATrebleCodes[p], 114 + (p - 36)) << p;
        EXPECT_EQ(Tone7K2ABassCodes[p], 114 + (p - 36)) << p;
        EXPECT_EQ(Tone7K2ATrebleCodes[p], 114 + (p - 36)) << p;
    }
    for (int p = 1; p < ToneTableRows; ++p) {
        EXPECT_GT(Tone7K1ABassCodes[p], Tone7K1ABassCodes[p - 1]) << p;
        EXPECT_GE(Tone7K2ATrebleCodes[p], Tone7K2ATrebleCodes[p - 1]) << p;
    }
    // Spot rows away from the ends.
    EXPECT_EQ(Tone7K1ABassCodes[16], 28);
    EXPECT_EQ(Tone7K1ATrebleCodes[14], 73);
    EXPECT_EQ(Tone7K2ABassCodes[28], 103);
    EXPECT_EQ(Tone7K2ATrebleCodes[17], 81);
}

TEST(ToneTableRow, GridLevelsAreTheirPositions) {
    for (int p = 0; p < ToneTableRows; ++p) EXPECT_EQ(ToneTableRow(LevelOfPosition(p)), p);
}

// Levels off the grid (preset files) and outside +-18 dB take the nearest row,
// so neither table ever yields a code without a row (no 255 on the chip).
TEST(ToneTableRow, OffGridLevelsTakeTheNearestRow) {
    struct Case {
        float dB;
        int row;
    };
    const std::vector<Case> cases = {
        {3.04f, 30}, {-3.04f, 42}, {3.2f, 30}, {3.3f, 29}, {-3.3f, 43}, {0.2f, 36},
        {18.3f, 0},  {30.0f, 0},   {-18.3f, 72}, {-40.0f, 72}, {1.0e30f, 0}, {-1.0e30f, 72},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToneTableRow(c.dB), c.row) << c.dB;
        EXPECT_NE(ConvertTrebleData7K1A(c.dB), 255) << c.dB;
        EXPECT_NE(ConvertTrebleData7K2A(c.dB), 255) << c.dB;
    }
    EXPECT_EQ(ConvertTrebleData7K2A(3.3f), Tone7K2ATrebleCodes[29]);
    EXPECT_EQ(ConvertBassData7K1A(-40.0f), 134);
}

TEST(DownloadedGain, IndexIsThePositionAndStaysInTheTable) {
    std::array<std::uint8_t, ToneTableRows> gains{};
    for (int i = 0; i < ToneTableRows; ++i) gains[i] = static_cast<std::uint8_t>(200 + i / 2);
    gains[0] = 7;
    gains[72] = 9;
    for (int p = 0; p < ToneTableRows; ++p) EXPECT_EQ(DownloadedGainIndex(LevelOfPosition(p)), p);
    struct Case {
        float dB;
        int index;
    };
    // Between grid points the entry next to it toward 0 dB; beyond the ends
    // the end entries.
    const std::vector<Case> cases = {
        {3.3f, 30}, {-3.3f, 42}, {0.4f, 36}, {-0.4f, 36}, {18.4f, 0}, {19.0f, 0},
        {60.0f, 0}, {-19.0f, 72}, {-70.0f, 72},
    };
    for (const auto& c : cases) EXPECT_EQ(DownloadedGainIndex(c.dB), c.index) << c.dB;
    EXPECT_EQ(DownloadedGainCode(gains, 30.0f), 7);
    EXPECT_EQ(DownloadedGainCode(gains, -30.0f), 9);
}

}  // namespace
