// Equaliser preset files: the line codes of both models, the biquad pair
// rule, the level limits, and the edge cases of malformed lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drivers/DriverHost.h"
#include "drivers/EqPresetFiles.h"
#include "drivers/ValueRecords.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "support/OddFiles.h"
#include "support/ScratchDir.h"

namespace {

// Fifteen coefficient bytes 0x11, 0x22 ... 0xFF as a biquad line body.
const std::string kPairs15 = "11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF";
const std::uint8_t kBytes15[15] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                                   0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

class TStatusRecorder final : public TDriverHost {
public:
    std::vector<std::string> texts;
    void SetStatus(const std::string& text, TStatusColour, TStatusColour) override {
        texts.push_back(text);
    }
    void SetStatusColours(TStatusColour, TStatusColour) override {}
    std::array<int, 4> Index7100() const override { return {-1, -1, -1, -1}; }
    std::array<int, 4> Index7116() const override { return {-1, -1, -1, -1}; }
    void CreateDeviceButton(TDeviceButtonKind, int, int, const std::string&, int, bool, bool) override {}
    void ShowLowResourcesWarning() override {}
    void RefreshFiles() override {}
    std::vector<std::string> EQFileNames() const override { return {}; }
    int ScreenWidth() const override { return 1024; }
};

// One bank of each model with its value records, as the drivers keep them.
struct TModel1Bank {
    TEQBank7001 bank;
    TVolume volume;
    TMixer mixer;
    TTone tone;
    TEqBankTarget Target() {
        TEqBankTarget t;
        t.biquadCount = TEQBank7001::BiquadCount;
        t.leftBiquad = bank.LeftBiquad;
        t.rightBiquad = bank.RightBiquad;
        t.leftValid = bank.LeftValid;
        t.rightValid = bank.RightValid;
        t.volume = &volume;
        t.mixerCount = 1;
        t.mixer[0] = &mixer;
        t.tone = &tone;
        return t;
    }
    int Load(const std::string& name) {
        TEqBankTarget t = Target();
        return LoadEqPresetFile(TEqModel::Model1, name, t);
    }
};

struct TModel2Bank {
    TEQBank7002 bank;
    TVolume volume;
    TMixer mixer[3];
    TTone tone;
    TLoudness loudness;
    int Load(const std::string& name) {
        TEqBankTarget t;
        t.biquadCount = TEQBank7002::BiquadCount;
        t.leftBiquad = bank.LeftBiquad;
        t.rightBiquad = bank.RightBiquad;
        t.leftValid = bank.LeftValid;
        t.rightValid = bank.RightValid;
        t.volume = &volume;
        t.mixerCount = 3;
        for (int m = 0; m < 3; ++m) t.mixer[m] = &mixer[m];
        t.tone = &tone;
        t.loudness = &loudness;
        return LoadEqPresetFile(TEqModel::Model2, name, t);
    }
};

std::vector<int> ValidList(const std::uint8_t* flags, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        if (flags[i]) v.push_back(i);
    return v;
}

bool HoldsPairs15(const std::uint8_t* entry, std::uint8_t code) {
    return entry[0] == code && std::memcmp(entry + 1, kBytes15, 15) == 0 && entry[16] == 0;
}

class EqPresetFiles : public ::testing::Test {
protected:
    void SetUp() override { SetDriverHost(&host); }
    void TearDown() override { SetDriverHost(nullptr); }
    qvn::test::ScratchDir dir;
    TStatusRecorder host;
};

}  // namespace

// Which line codes each model knows: code -> (left or right biquad index).
TEST_F(EqPresetFiles, BiquadCodesOfEachModel) {
    struct Case {
        const char* code;
        int model1Left, model1Right;  // -1: not a model-1 biquad
        int model2Left, model2Right;
    };
    const Case cases[] = {
        {"0A", 0, -1, 0, -1}, {"0F", 5, -1, 5, -1}, {"0a", 0, -1, 0, -1}, {"0f", 5, -1, 5, -1},
        {"10", -1, -1, 6, -1}, {"13", -1, 0, -1, 0}, {"18", -1, 5, -1, 5}, {"19", -1, -1, -1, 6},
        {"09", -1, -1, -1, -1}, {"1A", -1, -1, -1, -1}, {"12", -1, -1, -1, -1},
        {"0G", -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        dir.Write("T.EQ", std::string(c.code) + " " + kPairs15 + "\r\n");
        TModel1Bank m1;
        ASSERT_EQ(m1.Load("T.EQ"), 1);
        std::vector<int> l1 = ValidList(m1.bank.LeftValid, 6), r1 = ValidList(m1.bank.RightValid, 6);
        EXPECT_EQ(l1, c.model1Left < 0 ? std::vector<int>{} : std::vector<int>{c.model1Left});
        EXPECT_EQ(r1, c.model1Right < 0 ? std::vector<int>{} : std::vector<int>{c.model1Right});
        TModel2Bank m2;
        ASSERT_EQ(m2.Load("T.EQ"), 1);
        std::vector<int> l2 = ValidList(m2.bank.LeftValid, 7), r2 = ValidList(m2.bank.RightValid, 7);
        EXPECT_EQ(l2, c.model2Left < 0 ? std::vector<int>{} : std::vector<int>{c.model2Left});
        EXPECT_EQ(r2, c.model2Right < 0 ? std::vector<int>{} : std::vector<int>{c.model2Right});
        if (c.model2Left >= 0) {
            const std::uint8_t sub = static_cast<std::uint8_t>(c.model2Left == 6 ? 0x10 : 0x0A + c.model2Left);
            EXPECT_TRUE(HoldsPairs15(m2.bank.LeftBiquad[c.model2Left], sub));
        }
        if (c.model2Right >= 0) {
            EXPECT_TRUE(HoldsPairs15(m2.bank.RightBiquad[c.model2Right],
                                     static_cast<std::uint8_t>(0x13 + c.model2Right)));
        }
    }
}

// The pair rule: separators anywhere, pairs counted over the whole rest,
// exactly 15 pairs make a biquad valid.
TEST_F(EqPresetFiles, BiquadPairCounting) {
    struct Case {
        const char* body;
        bool valid;
    };
    const Case cases[] = {
        {"11,22-33 44\t55,,66--77 88 99 aa bb cc dd ee ff", true},
        {"112233445566778899AABBCCDDEEFF", true},
        {"1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 A A B B C C D D E E F F", true},  // digits pair up across blanks
        {"11 22 33 44 55 66 77 88 99 AA BB CC DD EE", false},                 // 14 pairs
        {"11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00", false},           // 16 pairs
        {"11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 0", true},             // lone digit dropped
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        dir.Write("T.EQ", std::string("0A ") + c.body + "\r\n");
        TModel1Bank m;
        m.Load("T.EQ");
        EXPECT_EQ(m.bank.LeftValid[0], c.valid ? 1 : 0);
    }
}

TEST_F(EqPresetFiles, OnlyBiquadLinesLeaveTheLevelsMutedAndUnchanged) {
    dir.Write("T.EQ", "0A " + kPairs15 + "\r\n13 " + kPairs15 + "\r\n");
    TModel1Bank m;
    m.tone.SetBass(3.0f);
    m.tone.SetTreble(-4.5f);
    m.volume.SetLeftVolume(-20.0f);
    ASSERT_EQ(m.Load("T.EQ"), 1);
    EXPECT_EQ(ValidList(m.bank.LeftValid, 6), std::vector<int>{0});
    EXPECT_EQ(ValidList(m.bank.RightValid, 6), std::vector<int>{0});
    EXPECT_TRUE(HoldsPairs15(m.bank.LeftBiquad[0], 0x0A));
    EXPECT_TRUE(HoldsPairs15(m.bank.RightBiquad[0], 0x13));
    EXPECT_EQ(m.volume.GetLeftMute(), 1);
    EXPECT_EQ(m.volume.GetRightMute(), 1);
    EXPECT_EQ(m.mixer.GetCh1Mute(), 1);
    EXPECT_EQ(m.mixer.GetCh2Mute(), 1);
    EXPECT_FLOAT_EQ(m.volume.GetLeftVolume(), -20.0f);
    EXPECT_FLOAT_EQ(m.tone.GetBass(), 3.0f);
    EXPECT_FLOAT_EQ(m.tone.GetTreble(), -4.5f);
}

// Level lines: value stored after the limits; no number keeps the value.
TEST_F(EqPresetFiles, LevelLinesAndLimits) {
    struct Case {
        const char* line;
        float left, right, treble, bass, ch1, ch2;
        int volumeMuted, ch1Muted;
    };
    // Start values: volume -10/-20, treble 1, bass 2, mixer 0/0.
    const Case cases[] = {
        {"4 -12.5", -12.5f, -12.5f, 1, 2, 0, 0, 0, 1},
        {"4 25", -70, -70, 1, 2, 0, 0, 0, 1},
        {"4 -80", -70, -70, 1, 2, 0, 0, 0, 1},
        {"4 18", 18, 18, 1, 2, 0, 0, 0, 1},
        {"4", -10, -10, 1, 2, 0, 0, 0, 1},           // no number: left copied, unmuted
        {"4 dB", -10, -10, 1, 2, 0, 0, 0, 1},
        {"4 0", 0, 0, 1, 2, 0, 0, 0, 1},              // a real 0 dB
        {"4-3.5e0 trailing text", -3.5f, -3.5f, 1, 2, 0, 0, 0, 1},
        {"5 -20", -10, -20, -18, 2, 0, 0, 1, 1},
        {"5 25", -10, -20, 18, 2, 0, 0, 1, 1},
        {"6 -6.5", -10, -20, 1, -6.5f, 0, 0, 1, 1},
        {"6", -10, -20, 1, 2, 0, 0, 1, 1},
        {"7 -3.0", -10, -20, 1, 2, -3, 0, 1, 0},
        {"7\t-3.0", -10, -20, 1, 2, -3, 0, 1, 0},
        {"7 19", -10, -20, 1, 2, -70, 0, 1, 0},
        {"8 -6", -10, -20, 1, 2, 0, -6, 1, 1},
        {"71 -3.0", -10, -20, 1, 2, 0, 0, 1, 1},      // a model-2 code: ignored
        {"7-3.0", -10, -20, 1, 2, 0, 0, 1, 1},        // 7 without blank or tab: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        dir.Write("T.EQ", std::string(c.line) + "\r\n");
        TModel1Bank m;
        m.volume.SetLeftVolume(-10.0f);
        m.volume.SetRightVolume(-20.0f);
        m.tone.SetTreble(1.0f);
        m.tone.SetBass(2.0f);
        ASSERT_EQ(m.Load("T.EQ"), 1);
        EXPECT_FLOAT_EQ(m.volume.GetLeftVolume(), c.left);
        EXPECT_FLOAT_EQ(m.volume.GetRightVolume(), c.right);
        EXPECT_FLOAT_EQ(m.tone.GetTreble(), c.treble);
        EXPECT_FLOAT_EQ(m.tone.GetBass(), c.bass);
        EXPECT_FLOAT_EQ(m.mixer.GetCh1Gain(), c.ch1);
        EXPECT_FLOAT_EQ(m.mixer.GetCh2Gain(), c.ch2);
        EXPECT_EQ(m.volume.GetLeftMute(), c.volumeMuted);
        EXPECT_EQ(m.volume.GetRightMute(), c.volumeMuted);
        EXPECT_EQ(m.mixer.GetCh1Mute(), c.ch1Muted);
    }
}

TEST_F(EqPresetFiles, Model2LevelCodes) {
    dir.Write("T.EQ",
              "71 -1\r\n72 -2\r\n73 -3\r\n81 -4\r\n82 -5\r\n83 -6\r\n"
              "23 -7.5\r\n24 30\r\n21 00 11 22\r\n22 junk\r\n74 -9\r\n7\t-9\r\n25 -9\r\n");
    TModel2Bank m;
    ASSERT_EQ(m.Load("T.EQ"), 1);
    const float ch1[3] = {-1, -2, -3}, ch2[3] = {-4, -5, -6};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(m.mixer[k].GetCh1Gain(), ch1[k]);
        EXPECT_FLOAT_EQ(m.mixer[k].GetCh2Gain(), ch2[k]);
        EXPECT_EQ(m.mixer[k].GetCh1Mute(), 0);
        EXPECT_EQ(m.mixer[k].GetCh2Mute(), 0);
    }
    EXPECT_FLOAT_EQ(m.loudness.GetLeftGain(), -7.5f);
    EXPECT_FLOAT_EQ(m.loudness.GetRightGain(), -70.0f);
    // The loudness mutes are not the file's business.
    EXPECT_EQ(m.loudness.GetLeftMute(), 1);
    EXPECT_EQ(m.loudness.GetRightMute(), 1);
    EXPECT_EQ(m.volume.GetLeftMute(), 1);
}

TEST_F(EqPresetFiles, Model1MixerLineOnModel2IsIgnored) {
    dir.Write("T.EQ", "7 -3.0\r\n0B " + kPairs15 + "\r\n");
    TModel2Bank m;
    ASSERT_EQ(m.Load("T.EQ"), 1);
    EXPECT_EQ(ValidList(m.bank.LeftValid, 7), std::vector<int>{1});
    EXPECT_FLOAT_EQ(m.mixer[0].GetCh1Gain(), 0.0f);
    EXPECT_EQ(m.mixer[0].GetCh1Mute(), 1);
}

TEST_F(EqPresetFiles, Model2CodesAreIgnoredOnModel1) {
    dir.Write("T.EQ", "71 -3.0\r\n10 " + kPairs15 + "\r\n19 " + kPairs15 + "\r\n23 -4\r\n");
    TModel1Bank m;
    ASSERT_EQ(m.Load("T.EQ"), 1);
    EXPECT_TRUE(ValidList(m.bank.LeftValid, 6).empty());
    EXPECT_TRUE(ValidList(m.bank.RightValid, 6).empty());
    EXPECT_EQ(m.mixer.GetCh1Mute(), 1);
}

// A shorter line of the same code later in the file must not corrupt a
// biquad that is already complete (it would still be downloaded).
TEST_F(EqPresetFiles, LaterIncompleteLineKeepsACompleteBiquad) {
    dir.Write("T.EQ", "0C " + kPairs15 + "\r\n0C 01 02 03\r\n0D 01 02 03\r\n");
    TModel1Bank m;
    std::memset(m.bank.LeftBiquad[3], 0x5A, 256);
    ASSERT_EQ(m.Load("T.EQ"), 1);
    EXPECT_EQ(m.bank.LeftValid[2], 1);
    EXPECT_TRUE(HoldsPairs15(m.bank.LeftBiquad[2], 0x0C));
    // An incomplete line of a biquad that is not valid is stored, not valid.
    EXPECT_EQ(m.bank.LeftValid[3], 0);
    const std::uint8_t stored[5] = {0x0D, 0x01, 0x02, 0x03, 0x00};
    EXPECT_EQ(std::memcmp(m.bank.LeftBiquad[3], stored, 5), 0);
    EXPECT_EQ(m.bank.LeftBiquad[3][5], 0x5A);
}

TEST_F(EqPresetFiles, ALaterCompleteLineReplacesTheBiquad) {
    dir.Write("T.EQ", "0C 01 02 03\r\n0C " + kPairs15 + "\r\n");
    TModel1Bank m;
    ASSERT_EQ(m.Load("T.EQ"), 1);
    EXPECT_EQ(m.bank.LeftValid[2], 1);
    EXPECT_TRUE(HoldsPairs15(m.bank.LeftBiquad[2], 0x0C));
}

// A reload clears every valid flag first, so biquads the new file does not
// give are not downloaded again.
TEST_F(EqPresetFiles, ReloadForgetsBiquadsOfTheEarlierFile) {
    dir.Write("A.EQ", "0A " + kPairs15 + "\r\n0B " + kPairs15 + "\r\n");
    dir.Write("B.EQ", "0B " + kPairs15 + "\r\n");
    TModel1Bank m;
    m.Load("A.EQ");
    EXPECT_EQ(ValidList(m.bank.LeftValid, 6), (std::vector<int>{0, 1}));
    m.Load("B.EQ");
    EXPECT_EQ(ValidList(m.bank.LeftValid, 6), std::vector<int>{1});
}

TEST_F(EqPresetFiles, FileThatCannotBeOpened) {
    TModel2Bank m;
    m.bank.LeftValid[0] = 1;
    m.bank.LeftBiquad[0][0] = 0x0A;
    EXPECT_EQ(m.Load("MISSING.EQ"), 0);
    EXPECT_EQ(host.texts, std::vector<std::string>{"File open error: MISSING.EQ"});
    EXPECT_EQ(m.bank.LeftValid[0], 0);
    EXPECT_EQ(m.bank.LeftBiquad[0][0], 0x0A);
    EXPECT_EQ(m.volume.GetLeftMute(), 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.mixer[k].GetCh1Mute(), 1);
        EXPECT_EQ(m.mixer[k].GetCh2Mute(), 1);
    }
}

// A folder, a pipe or a device as preset name is a file that cannot be
// opened: no silent bank under a "Ready" status, no wait for a writer, no
// endless read of the device.
TEST_F(EqPresetFiles, NamesOfNoRegularFileCannotBeOpened) {
    for (const auto& odd : qvn::test::NotRegularFiles(dir)) {
        SCOPED_TRACE(odd.what);
        host.texts.clear();
        TModel2Bank m;
        EXPECT_EQ(m.Load(odd.name), 0);
        EXPECT_EQ(host.texts, std::vector<std::string>{"File open error: " + odd.name});
    }
}

// Relative names are found whatever their case (the file list upper-cases).
TEST_F(EqPresetFiles, NameIsResolvedIgnoringCase) {
    dir.Write("flat.eq", "4 -6\r\n");
    TModel1Bank m;
    ASSERT_EQ(m.Load("FLAT.EQ"), 1);
    EXPECT_FLOAT_EQ(m.volume.GetLeftVolume(), -6.0f);
}

// Line ends of every kind, an empty line, a code alone on its line, and a
// last line without its end.
TEST_F(EqPresetFiles, LineEdges) {
    dir.Write("T.EQ", "\r\n0\r\n0A " + kPairs15 + "\n\n1\r\n13 " + kPairs15);
    TModel1Bank m;
    ASSERT_EQ(m.Load("T.EQ"), 1);
    EXPECT_EQ(ValidList(m.bank.LeftValid, 6), std::vector<int>{0});
    EXPECT_EQ(ValidList(m.bank.RightValid, 6), std::vector<int>{0});
}

// The rest of a line is read in pieces of at most 255 characters; what lies
// beyond a piece is read as a line of its own, and nothing is written past
// the biquad entry.
TEST_F(EqPresetFiles, OverlongLineIsReadInPieces) {
    const std::string firstRest = " " + kPairs15 + std::string(255 - 1 - kPairs15.size(), 'x');
    ASSERT_EQ(firstRest.size(), 255u);
    const std::string line = "0A" + firstRest + "13 " + kPairs15;
    dir.Write("T.EQ", line + "\r\n" + std::string(5000, '0') + "\r\n4 -6\r\n");
    TModel1Bank m;
    ASSERT_EQ(m.Load("T.EQ"), 1);
    EXPECT_EQ(m.bank.LeftValid[0], 1);
    EXPECT_TRUE(HoldsPairs15(m.bank.LeftBiquad[0], 0x0A));
    EXPECT_EQ(m.bank.RightValid[0], 1);
    EXPECT_FLOAT_EQ(m.volume.GetLeftVolume(), -6.0f);
}

TEST_F(EqPresetFiles, FullLineOfPairsStaysInsideTheEntry) {
    // 127 pairs and a lone digit in a rest of 255 characters.
    dir.Write("T.EQ", "0A" + std::string(255, '7') + "\r\n");
    TModel1Bank m;
    std::memset(m.bank.LeftBiquad[1], 0x5A, 256);
    ASSERT_EQ(m.Load("T.EQ"), 1);
    EXPECT_EQ(m.bank.LeftValid[0], 0);
    EXPECT_EQ(m.bank.LeftBiquad[0][127], 0x77);
    EXPECT_EQ(m.bank.LeftBiquad[0][128], 0x00);
    EXPECT_EQ(m.bank.LeftBiquad[1][0], 0x5A);
}

TEST(EqHexText, ParsePairs) {
    struct Case {
        const char* text;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"0A 1B", {0x0A, 0x1B}},
        {"7fA0", {0x7F, 0xA0}},
        {"  ff 00  ", {0xFF, 0x00}},
        {"123", {0x12}},  // a lone last character is dropped
        {"\tA0", {0x9A}},  // only blanks are skipped: a tab starts a pair (89 * 16 + 10)
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::uint8_t buffer[16];
        std::memset(buffer, 0xEE, sizeof buffer);
        const int n = ParseEqHexText(c.text, buffer);
        ASSERT_EQ(n, static_cast<int>(c.bytes.size()));
        EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + n), c.bytes);
        EXPECT_EQ(buffer[n], 0);
    }
}

// The sample presets of the working folder read as both models read them.
TEST_F(EqPresetFiles, SamplePresetsOfTheWorkingFolder) {
    dir.CopyFrom(qvn::test::SampleDataDir());
    struct Case {
        const char* name;
        int model2Biquads;  // per channel
        float volume, treble, bass;
    };
    const Case cases[] = {
        {"BASS.EQ", 7, -10.0f, 0.0f, 3.0f},
        {"VOCAL.EQ", 7, -12.0f, 1.5f, -2.0f},
        {"TREBLE.EQ", 6, -10.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TModel1Bank m1;
        ASSERT_EQ(m1.Load(c.name), 1);
        EXPECT_EQ(ValidList(m1.bank.LeftValid, 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(ValidList(m1.bank.RightValid, 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_FLOAT_EQ(m1.volume.GetLeftVolume(), c.volume);
        EXPECT_EQ(m1.volume.GetRightMute(), 0);
        EXPECT_FLOAT_EQ(m1.tone.GetTreble(), c.treble);
        EXPECT_FLOAT_EQ(m1.tone.GetBass(), c.bass);
        EXPECT_FLOAT_EQ(m1.mixer.GetCh1Gain(), -6.0f);
        EXPECT_FLOAT_EQ(m1.mixer.GetCh2Gain(), -6.0f);
        EXPECT_EQ(m1.mixer.GetCh2Mute(), 0);

        TModel2Bank m2;
        ASSERT_EQ(m2.Load(c.name), 1);
        EXPECT_EQ(static_cast<int>(ValidList(m2.bank.LeftValid, 7).size()), c.model2Biquads);
        EXPECT_EQ(static_cast<int>(ValidList(m2.bank.RightValid, 7).size()), c.model2Biquads);
        EXPECT_FLOAT_EQ(m2.mixer[0].GetCh1Gain(), -6.0f);
        EXPECT_FLOAT_EQ(m2.mixer[1].GetCh2Gain(), -70.0f);
        EXPECT_FLOAT_EQ(m2.loudness.GetLeftGain(), -12.0f);
        EXPECT_FLOAT_EQ(m2.loudness.GetRightGain(), -12.0f);
    }
}
