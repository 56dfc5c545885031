// Node gains, volumes, tone codes and the mute register of the map.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "regmap/ConfigData7100.h"

namespace {

using Word = std::array<std::uint8_t, 4>;

// Byte first receives the most significant byte; 1 addresses the only or first word of an entry, 5
// the second word.
void Put(TRegisterEntry* e, int first, const Word& w) {
    for (int i = 0; i < 4; ++i) e[first + i] = w[i];
}
Word Get(const TRegisterEntry* e, int first) { return {e[first], e[first + 1], e[first + 2], e[first + 3]}; }

// A word is a signed number in units of 1/8388608 (2^-23), so 0x00800000 is 1.0. Going through a
// float's 24 significant bits rounds the largest word, 0x07FFFFFF = 134217727, up to 134217728 and
// gives exactly 16.0. In the same way 0x01000001 loses its last bit and reads 2.0.
TEST(NodeGains, ReadAtSinglePrecision) {
    TConfigData7100Form map(0x68);
    const struct {
        Word word;
        double gain;
    } cases[] = {
        {{0x00, 0x80, 0x00, 0x00}, 1.0},
        {{0x07, 0xFF, 0xFF, 0xFF}, 16.0},  // not 15.99999988
        {{0x01, 0x00, 0x00, 0x01}, 2.0},
        {{0xFF, 0xC0, 0x00, 0x00}, -0.5},
        {{0xF8, 0x00, 0x00, 0x00}, -16.0},
        {{0x00, 0x00, 0x00, 0x01}, 1.0 / 8388608.0},
        {{0x00, 0x0C, 0xCC, 0xCC}, 838860.0 / 8388608.0},
    };
    for (const auto& c : cases) {
        Put(map.EntryOfA2a(), 1, c.word);
        EXPECT_EQ(map.GainOfA2a(), c.gain);
    }
}

TEST(NodeGains, SetFromTextWritesTheTruncatedWord) {
    TConfigData7100Form map(0x68);
    map.SetGainOfA2a("-0.1");
    // -0.1 * 8388608 = -838860.8 is cut towards zero to -838860, which is 0xFFF33334; rounding
    // would give 0xFFF33333.
    EXPECT_EQ(Get(map.EntryOfA2a(), 1), (Word{0xFF, 0xF3, 0x33, 0x34}));
    EXPECT_EQ(map.SubaddressOfA2a(), 0x01);
    map.SetGainOfr2U("100");
    // Gains beyond the range are limited to the largest positive word instead of wrapping round.
    EXPECT_EQ(Get(map.EntryOfr2U(), 1), (Word{0x07, 0xFF, 0xFF, 0xFF}));
    map.SetGainOfr2U("no number");
    // Text that is no number stores 0 and does not keep the previous gain.
    EXPECT_EQ(Get(map.EntryOfr2U(), 1), (Word{0x00, 0x00, 0x00, 0x00}));

    // Node G to f lives at position 0xCA, which holds chip register 0xCB.
    map.SetGainOfG2f("0.5");
    EXPECT_EQ(Get(map.EntryAddress(0xCB), 1), (Word{0x00, 0x40, 0x00, 0x00}));
    // The entry the chip knows as 0xCA belongs to the other node, so it must stay zero here.
    EXPECT_EQ(Get(map.EntryAddress(0xCA), 1), (Word{0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(map.EntryOfG2f()[0], 0xCB);
    EXPECT_EQ(map.GainOfG2f(), 0.5);
    EXPECT_EQ(map.GainOfG2g(), 0.0);
}

// Word 0 occupies bytes 1 to 4 and word 1 bytes 5 to 8. Both are filled with distinct values
// first, so that a write to the wrong word, or past its end, is visible.
TEST(NodeGains, TwoWordNodeChangesOnlyItsWord) {
    TConfigData7100Form map(0x68);
    TRegisterEntry* e = map.EntryOfa2ab();
    Put(e, 1, {0x11, 0x22, 0x33, 0x44});
    Put(e, 5, {0x55, 0x66, 0x77, 0x08});

    map.SetGainOfa2ab(1, "0.5");
    EXPECT_EQ(Get(e, 1), (Word{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(Get(e, 5), (Word{0x00, 0x40, 0x00, 0x00}));
    EXPECT_EQ(e[0], 0x4C);

    map.SetGainOfa2ab(0, "-1");
    EXPECT_EQ(Get(e, 1), (Word{0xFF, 0x80, 0x00, 0x00}));
    EXPECT_EQ(Get(e, 5), (Word{0x00, 0x40, 0x00, 0x00}));

    // Any word index but 0 selects word 1.
    map.SetGainOfa2ab(-3, "0.25");
    EXPECT_EQ(Get(e, 5), (Word{0x00, 0x20, 0x00, 0x00}));
    EXPECT_EQ(map.GainOfa2ab(0), -1.0);
    EXPECT_EQ(map.GainOfa2ab(1), 0.25);
    EXPECT_EQ(map.GainOfa2ab(7), 0.25);

    // The neighbours of a two-word entry are not touched.
    map.SetGainOfn2q(1, "2");
    EXPECT_EQ(Get(map.EntryOfn2q(), 5), (Word{0x01, 0x00, 0x00, 0x00}));
    // Dither1too follows directly at position 0x7F, after n2q at 0x7E.
    EXPECT_EQ(map.EntryOfDither1too()[1], 0x00);
    EXPECT_EQ(map.GainOfn2q(0), 0.0);
    EXPECT_EQ(map.GainOfn2q(1), 2.0);
}

// The level is 20 * log10(|word| / 2^23): half of unity gives -6.0206 dB, and the word for -16
// gives 24.0824 dB. The smallest magnitude, 1, gives -138.4738 dB, the lowest level a non-zero
// word can have.
TEST(Levels, CoefficientDbOfMagnitude) {
    const struct {
        Word word;
        double db;
    } cases[] = {
        {{0x00, 0x80, 0x00, 0x00}, 0.0},
        {{0x00, 0x40, 0x00, 0x00}, -6.0206},
        {{0xFF, 0xC0, 0x00, 0x00}, -6.0206},  // the sign is ignored
        {{0xF8, 0x00, 0x00, 0x00}, 24.0824},
        {{0x00, 0x00, 0x00, 0x01}, -138.4738},
    };
    for (const auto& c : cases) {
        // The function takes an entry image, so the coefficient starts at byte 1, after the
        // subaddress.
        std::uint8_t image[5] = {0xF2, c.word[0], c.word[1], c.word[2], c.word[3]};
        EXPECT_NEAR(TConfigData7100Form::CoefficientDb(image), c.db, 5e-5);
    }
    std::uint8_t zero[5] = {0xF2, 0, 0, 0, 0};
    // Zero has no logarithm, so a fixed large positive number stands for minus infinity. Callers
    // have to compare with NegativeInfinityDb() before they treat the result as a level, or
    // silence would look like a huge boost.
    EXPECT_EQ(TConfigData7100Form::CoefficientDb(zero), 67108864.0);
    EXPECT_EQ(TConfigData7100Form::NegativeInfinityDb(), 67108864.0);
}

TEST(Levels, ChannelVolumesAreStoredAndReadPerChannel) {
    TConfigData7100Form map(0x68);
    // Byte 0 of the caller's buffer is not used.
    const std::uint8_t unity[5] = {0x99, 0x00, 0x80, 0x00, 0x00};
    const std::uint8_t half[5] = {0x99, 0x00, 0x40, 0x00, 0x00};
    map.StoreCh1Volume(unity);
    map.StoreCh2Volume(half);
    // The 0x99 from the caller must not reach the entry, or lookups by subaddress would no longer
    // find 0xF2.
    EXPECT_EQ(map.EntryOfRegF2()[0], 0xF2);
    EXPECT_EQ(Get(map.EntryOfRegF2(), 1), (Word{0x00, 0x80, 0x00, 0x00}));
    EXPECT_EQ(Get(map.EntryOfRegF3(), 1), (Word{0x00, 0x40, 0x00, 0x00}));
    EXPECT_EQ(map.Ch1VolumeDb(), 0.0);
    EXPECT_NEAR(map.Ch2VolumeDb(), -6.0206, 5e-5);
    // Channel 3 has not been stored yet; its cleared word reads as minus infinity.
    EXPECT_EQ(map.Ch3VolumeDb(), 67108864.0);
    map.StoreCh3Volume(half);
    EXPECT_NEAR(map.Ch3VolumeDb(), -6.0206, 5e-5);
    // RegF1 and RegF5 lie on either side of the three volume entries and must stay clear.
    EXPECT_EQ(map.EntryOfRegF1()[4], 0x00);
    EXPECT_EQ(map.EntryOfRegF5()[1], 0x00);
}

// Level, treble code, bass code: the boosts of both tone tables.
const struct {
    // Steps of 0.5 are exact in binary, so the tests can compare with == and need no tolerance.
    float db;
    std::uint8_t treble, bass;
} kBoosts[] = {
    {18.0f, 1, 1},    {17.5f, 9, 8},    {17.0f, 16, 16},  {16.5f, 22, 22},  {16.0f, 28, 29},  {15.5f, 34, 35},
    {15.0f, 40, 40},  {14.5f, 45, 45},  {14.0f, 49, 50},  {13.5f, 53, 55},  {13.0f, 58, 59},  {12.5f, 62, 63},
    {12.0f, 66, 66},  {11.5f, 69, 70},  {11.0f, 73, 73},  {10.5f, 76, 76},  {10.0f, 79, 79},  {9.5f, 82, 82},
    {9.0f, 85, 85},   {8.5f, 87, 88},   {8.0f, 90, 90},   {7.5f, 92, 92},   {7.0f, 94, 94},   {6.5f, 96, 96},
    {6.0f, 98, 98},   {5.5f, 99, 99},   {5.0f, 101, 100}, {4.5f, 102, 102}, {4.0f, 104, 103}, {3.5f, 105, 105},
    {3.0f, 107, 106}, {2.5f, 108, 107}, {2.0f, 109, 109}, {1.5f, 111, 110}, {1.0f, 112, 111}, {0.5f, 113, 113},
};

TEST(ToneCodes, TablesGiveEveryLevelOnce) {
    int differing = 0;
    for (const auto& row : kBoosts) {
        EXPECT_EQ(TConfigData7100Form::TrebleCodeToDb(row.treble), row.db) << int(row.treble);
        EXPECT_EQ(TConfigData7100Form::BassCodeToDb(row.bass), row.db) << int(row.bass);
        // Where the codes differ, each is tried in the other table. For 5.0 dB treble has 101 and
        // bass 100, so treble code 100 must not give 5.0.
        if (row.treble != row.bass) {
            ++differing;
            // A code that only the other table has is no level here.
            EXPECT_NE(TConfigData7100Form::TrebleCodeToDb(row.bass), row.db) << int(row.bass);
            EXPECT_NE(TConfigData7100Form::BassCodeToDb(row.treble), row.db) << int(row.treble);
        }
    }
    EXPECT_EQ(differing, 15);
    // Cuts use one formula in both tables: 115 gives -0.5 dB and 150 gives -18.0 dB.
    for (int code = 115; code <= 150; ++code) {
        float cut = -(code - 114) / 2.0f;
        EXPECT_EQ(TConfigData7100Form::BassCodeToDb(static_cast<std::uint8_t>(code)), cut);
        EXPECT_EQ(TConfigData7100Form::TrebleCodeToDb(static_cast<std::uint8_t>(code)), cut);
    }
    // 72 codes per table have a level; 114 (0 dB), 0 and 151-255 read 0.
    int bassLevels = 0, trebleLevels = 0;
    // The 72 levels are the 36 boosts above plus the 36 cuts. Counting over all 256 codes shows
    // that no further code has a level.
    for (int code = 0; code < 256; ++code) {
        bassLevels += TConfigData7100Form::BassCodeToDb(static_cast<std::uint8_t>(code)) != 0.0f;
        trebleLevels += TConfigData7100Form::TrebleCodeToDb(static_cast<std::uint8_t>(code)) != 0.0f;
    }
    EXPECT_EQ(bassLevels, 72);
    EXPECT_EQ(trebleLevels, 72);
    // Code 2 lies in the gap between 18.0 dB and 17.5 dB, and such gaps also read 0, so a result
    // of 0 does not prove that the code was 114.
    for (std::uint8_t code : {0, 2, 114, 151, 200, 255}) {
        EXPECT_EQ(TConfigData7100Form::BassCodeToDb(code), 0.0f) << int(code);
        EXPECT_EQ(TConfigData7100Form::TrebleCodeToDb(code), 0.0f) << int(code);
    }
}

TEST(ToneCodes, StoredInReverseChannelOrder) {
    TConfigData7100Form map(0x68);
    map.StoreBassCodes(100, 110, 120);
    // Channel 1 goes into the last byte and channel 3 into the second: 120, 110, 100 become 0x78,
    // 0x6E, 0x64 after a zero byte. The getters undo this order, so channel 3 reads -(120 - 114) /
    // 2 = -3.0 dB.
    EXPECT_EQ(Get(map.EntryOfRegF6(), 1), (Word{0x00, 0x78, 0x6E, 0x64}));
    EXPECT_EQ(map.Ch1BassDb(), 5.0f);
    EXPECT_EQ(map.Ch2BassDb(), 1.5f);
    EXPECT_EQ(map.Ch3BassDb(), -3.0f);

    map.StoreTrebleCodes(100, 101, 150);
    EXPECT_EQ(Get(map.EntryOfRegF8(), 1), (Word{0x00, 0x96, 0x65, 0x64}));
    EXPECT_EQ(map.Ch1TrebleDb(), 0.0f);  // 100 is +5.0 dB only in the bass table
    EXPECT_EQ(map.Ch2TrebleDb(), 5.0f);
    EXPECT_EQ(map.Ch3TrebleDb(), -18.0f);
    // Treble codes go to RegF8 only: the bass codes in RegF6 keep their values, and RegF7 between
    // them stays clear.
    EXPECT_EQ(Get(map.EntryOfRegF6(), 1), (Word{0x00, 0x78, 0x6E, 0x64}));
    EXPECT_EQ(Get(map.EntryOfRegF7(), 1), (Word{0x00, 0x00, 0x00, 0x00}));
}

// The mute state exists twice, as the four data bytes of RegF0 and as separate flags. Keeping both
// in one value lets each step check that they agree.
struct MuteState {
    Word entry;
    std::uint8_t ch1, ch2, ch3, all;
};

MuteState StateOf(const TConfigData7100Form& m) {
    return {Get(m.EntryOfRegF0(), 1), m.Ch1Muted(), m.Ch2Muted(), m.Ch3Muted(), m.AllMuted()};
}

// Compares member by member, so a failure names the byte word or flag that differs.
void ExpectState(const TConfigData7100Form& m, const MuteState& want) {
    MuteState got = StateOf(m);
    EXPECT_EQ(got.entry, want.entry);
    EXPECT_EQ(got.ch1, want.ch1);
    EXPECT_EQ(got.ch2, want.ch2);
    EXPECT_EQ(got.ch3, want.ch3);
    EXPECT_EQ(got.all, want.all);
}

TEST(Mute, ChannelMutesFollowTheLastCall) {
    TConfigData7100Form map(0x68);
    // Bytes 1 to 3 are the global bytes and follow the latest call, while byte 4 carries one bit
    // per channel, bit 0 for channel 1. Muting 1 and then 2 therefore gives 0x01 and then 0x03,
    // and un-muting 2 returns to 0x01.
    map.EncodeChannelMute(1, true);
    ExpectState(map, {{0xFF, 0xFF, 0xFF, 0x01}, 1, 0, 0, 0});
    map.EncodeChannelMute(2, true);
    ExpectState(map, {{0xFF, 0xFF, 0xFF, 0x03}, 1, 1, 0, 0});
    // Un-muting one channel clears the global bytes although channel 1 stays.
    map.EncodeChannelMute(2, false);
    ExpectState(map, {{0x00, 0x00, 0x00, 0x01}, 1, 0, 0, 0});
    // A channel outside 1-3 still sets the global bytes, nothing else.
    map.EncodeChannelMute(4, true);
    ExpectState(map, {{0xFF, 0xFF, 0xFF, 0x01}, 1, 0, 0, 0});
    // Channel 0 is out of range too: the global bytes are cleared, but the bit and flag of channel
    // 1 stay.
    map.EncodeChannelMute(0, false);
    ExpectState(map, {{0x00, 0x00, 0x00, 0x01}, 1, 0, 0, 0});
}

TEST(Mute, MuteAllSetsAndClearsEverything) {
    TConfigData7100Form map(0x68);
    map.EncodeChannelMute(3, true);
    map.EncodeMuteAll(true);
    ExpectState(map, {{0xFF, 0xFF, 0xFF, 0xFF}, 1, 1, 1, 1});
    // The all-channels flag is left to the mute-all encoder.
    map.EncodeChannelMute(2, false);
    // Only bit 1 is taken out of the 0xFF left by mute-all, giving 0xFD. The flag for all channels
    // still reads 1 although channel 2 is audible again.
    ExpectState(map, {{0x00, 0x00, 0x00, 0xFD}, 1, 0, 1, 1});
    // Channel 3 was muted on its own before mute-all, but that is not remembered: releasing
    // mute-all clears its bit and flag as well.
    map.EncodeMuteAll(false);
    ExpectState(map, {{0x00, 0x00, 0x00, 0x00}, 0, 0, 0, 0});
    // The subaddress byte and the neighbouring entries RegEF and RegF1 are outside what the mute
    // encoders write.
    EXPECT_EQ(map.EntryOfRegF0()[0], 0xF0);
    EXPECT_EQ(map.EntryOfRegEF()[4], 0x00);
    EXPECT_EQ(map.EntryOfRegF1()[1], 0x00);
}

}  // namespace
