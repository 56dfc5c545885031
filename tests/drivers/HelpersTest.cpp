/*
 * Checks the driver helpers mostly by table: a row holds an input beside its expected result, and
 * one loop runs the helper and streams the input into the failure message. The rows lean on the
 * limits, such as characters next to a valid range, levels with no position, counts beyond a list
 * and null pointers. The tests share no state, so they can run in any order. SortFixed is the one
 * helper with steps of its own: it moves names into fixed buffers and back, so that one table can
 * check the buffer and the vector form of the sort.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "drivers/Helpers.h"

namespace {

// 89 is the answer for a character that is no hexadecimal digit, and IsHexDigit has to say no for
// exactly those. The expected value is worked out here from the three ranges, so the two functions
// are held to the ranges and not merely to each other.
TEST(HexDigits, ValueAndTestAgreeOnEveryCharacter) {
    // The counter is an int because a signed char could not reach 128 to end the loop. Where char
    // is unsigned, the negative codes convert to 128 to 255, so all 256 characters are still
    // tried.
    for (int code = -128; code < 128; ++code) {
        const char c = static_cast<char>(code);
        int expected = 89;
        if (c >= '0' && c <= '9') expected = c - '0';
        if (c >= 'A' && c <= 'F') expected = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') expected = c - 'a' + 10;
        SCOPED_TRACE(code);
        EXPECT_EQ(HexDigitValue(c), expected);
        EXPECT_EQ(IsHexDigit(c), expected != 89);
    }
    const struct {
        char c;
        int value;
    } cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15},
                 {'g', 89}, {'G', 89}, {' ', 89}, {'/', 89}, {':', 89}, {'@', 89}};
    for (const auto& c : cases) EXPECT_EQ(HexDigitValue(c.c), c.value) << c.c;
}

// The expected bytes follow from 16 times the first value plus the second, modulo 256, with a
// character from 'A' upward worth its code minus 55. In "1a" the 'a' is 97 - 55 = 42, so 16 + 42 =
// 58 = 0x3A. A space counts as 32 - 55 = -23, which turns "0 " into 233.
TEST(HexPairToByte, TableOfPairs) {
    const struct {
        const char* text;
        int byte;
    } cases[] = {
        {"7F", 0x7F}, {"A0", 0xA0}, {"68", 0x68}, {"00", 0x00}, {"FF", 0xFF},
        {"1a", 0x3A},   // lower case is not a hexadecimal letter here
        {"G0", 0x00},   // 16 x 16 modulo 256
        {"7Fxyz", 0x7F},  // only the first two characters count
        {"0 ", (32 - 55) & 0xFF},  // a negative sum wraps modulo 256
        {"  ", (16 * (32 - 55) + (32 - 55)) & 0xFF},
    };
    for (const auto& c : cases) EXPECT_EQ(HexPairToByte(c.text), c.byte) << c.text;
}

TEST(HexPairToByte, NeverReadsPastTheEndOfTheText) {
    // One character then the terminator: the pair is that character and the
    // zero, not whatever follows in memory.
    const char text[3] = {'\0', 'F', 'F'};
    // The terminator counts as 0 - 55 = -55 in both halves: 17 x -55 = -935, which is 89 modulo
    // 256. Had the second half been read from the 'F' behind it, the result would be 159. "8"
    // gives 128 - 55 = 73.
    EXPECT_EQ(HexPairToByte(text), static_cast<std::uint8_t>(16 * -55 + -55));
    EXPECT_EQ(HexPairToByte("8"), static_cast<std::uint8_t>(16 * 8 - 55));
    EXPECT_EQ(HexPairToByte(nullptr), 0);
}

// Positions count half decibels down from 18 dB, as (18 - level) x 2 cut toward zero: -0.25 dB
// gives 36.5 and so 36, and 18.25 dB gives -0.5 and so 0. The result is not limited to the bar, as
// 20 dB gives -4.
TEST(DbToPosition, TableOfLevels) {
    const struct {
        float db;
        int position;
    } cases[] = {
        {18.0f, 0}, {-70.0f, 176}, {0.0f, 36}, {-0.25f, 36}, {18.25f, 0}, {20.0f, -4},
        {-18.0f, 72}, {0.5f, 35}, {-0.5f, 37}, {17.75f, 0}, {-69.75f, 175},
    };
    for (const auto& c : cases) EXPECT_EQ(DbToPosition(c.db), c.position) << c.db;
}

// Converting a NaN or an out-of-range float to int is undefined in C++, so these levels need fixed
// answers. The sign is reversed because a higher level has a lower position: plus infinity gives
// INT_MIN.
TEST(DbToPosition, LevelsWithoutAPositionStayDefined) {
    EXPECT_EQ(DbToPosition(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(DbToPosition(-std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(DbToPosition(std::numeric_limits<float>::infinity()), INT_MIN);
    EXPECT_EQ(DbToPosition(1e30f), INT_MIN);
}

// When the minimum exceeds the maximum, the maximum wins: 5 in [10, 2] is first raised to 10 and
// then cut to 2. Applying the limits in the other order would leave 10.
TEST(ClampToRange, TableOfValues) {
    const struct {
        int value, minimum, maximum, result;
    } cases[] = {
        {200, 0, 176, 176}, {-3, 0, 176, 0}, {0, 0, 176, 0}, {176, 0, 176, 176},
        {50, 0, 176, 50},  {5, 10, 2, 2},   {12, 10, 2, 2},  {INT_MIN, -1, 1, -1},
    };
    for (const auto& c : cases) {
        int v = c.value;
        ClampToRange(&v, c.minimum, c.maximum);
        EXPECT_EQ(v, c.result) << c.value << " in [" << c.minimum << ", " << c.maximum << "]";
    }
    ClampToRange(nullptr, 0, 1);  // nothing to clamp
}

using Names = std::vector<std::string>;

// Sorts the first count names as fixed buffers but returns the whole list, so that names behind
// the count can be seen to stay in place. A name has to fit its buffer with the terminator, as
// strcpy does not check.
Names SortFixed(const Names& in, int count) {
    std::vector<TFileName> names(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The fill has to come before the copy, or it would overwrite the name.
        std::memset(names[i], 'Z', kFileNameChars);  // garbage after the terminator
        std::strcpy(names[i], in[i].c_str());
    }
    SortFileNames(names.data(), count);
    Names out;
    for (const auto& n : names) out.emplace_back(n);
    return out;
}

// The order is that of the bytes: 'B' (66) comes before 'a' (97), and "A10.EQ" before "A2.EQ"
// because '1' is less than '2'. Digits are not read as numbers.
TEST(SortFileNames, TableOfLists) {
    const struct {
        Names in;
        int count;
        Names out;
    } cases[] = {
        {{"b.EQ", "B.EQ", "a.EQ"}, 3, {"B.EQ", "a.EQ", "b.EQ"}},
        {{"b.EQ", "B.EQ", "a.EQ"}, 0, {"b.EQ", "B.EQ", "a.EQ"}},
        {{"b.EQ", "B.EQ", "a.EQ"}, 1, {"b.EQ", "B.EQ", "a.EQ"}},
        {{"b.EQ", "B.EQ", "a.EQ"}, 2, {"B.EQ", "b.EQ", "a.EQ"}},  // only the first two
        {{"ROCK.EQ", "ALLPASS.EQ", "JAZZ.EQ", "ALLPASS.EQ"}, 4,
         {"ALLPASS.EQ", "ALLPASS.EQ", "JAZZ.EQ", "ROCK.EQ"}},
        {{"A10.EQ", "A2.EQ", "A1.EQ"}, 3, {"A1.EQ", "A10.EQ", "A2.EQ"}},
        {{"ab", "a", ""}, 3, {"", "a", "ab"}},
        {{"\xE4.EQ", "z.EQ"}, 2, {"z.EQ", "\xE4.EQ"}},  // bytes compare unsigned
        {{}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in) + " count " + std::to_string(c.count));
        EXPECT_EQ(SortFixed(c.in, c.count), c.out);
        Names v = c.in;
        SortFileNames(v, static_cast<std::size_t>(c.count));
        EXPECT_EQ(v, c.out);
        // The form without a count sorts everything, so its result matches the row only when the
        // count covers the whole list.
        if (static_cast<std::size_t>(c.count) == c.in.size()) {
            Names all = c.in;
            SortFileNames(all);
            EXPECT_EQ(all, c.out);
        }
    }
    Names few{"b", "a"};
    SortFileNames(few, 10);  // a count beyond the list sorts the whole list
    EXPECT_EQ(few, (Names{"a", "b"}));
}

TEST(SortFileNames, ComparesNoFurtherThanTheNameBuffer) {
    // Two names filling all 256 characters without a terminator.
    TFileName names[2];
    std::memset(names[0], 'b', kFileNameChars);
    std::memset(names[1], 'a', kFileNameChars);
    SortFileNames(names, 2);
    EXPECT_EQ(names[0][0], 'a');
    // The last character is checked too, which shows that the swap moved the full buffer and not
    // just the start of the name.
    EXPECT_EQ(names[1][kFileNameChars - 1], 'b');
}

// Only a to z change. The rows include the neighbours of that range, '`' and '{', and bytes above
// 127, which stay as they are whatever the locale would make of them.
TEST(UpperCaseText, TableOfLines) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"30 1a ff", "30 1A FF"}, {"", ""}, {"already UP 09", "ALREADY UP 09"},
        {"a-z{}`@[", "A-Z{}`@["}, {"\xE4\xF6x", "\xE4\xF6X"},
    };
    for (const auto& c : cases) {
        char buffer[32];
        std::strcpy(buffer, c.in);
        UpperCaseText(buffer);
        EXPECT_STREQ(buffer, c.out);
        std::string s = c.in;
        UpperCaseText(s);
        EXPECT_EQ(s, c.out);
    }
    UpperCaseText(static_cast<char*>(nullptr));
}

// LevelText puts a space before the unit, GraphicEQLevelText does not. Without decimals the latter
// gives a number padded to two characters and no unit, so 5 becomes " 5" and 1.5 rounds to " 2".
TEST(LevelText, Formats) {
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {LevelText(-70.0f), "-70.0 dB"},
        {LevelText(0.5f), "0.5 dB"},
        {LevelText(18.0f), "18.0 dB"},
        {LevelText(0.0f), "0.0 dB"},
        {LevelText(-0.5f), "-0.5 dB"},
        {GraphicEQLevelText(5.0f, 0), " 5"},
        {GraphicEQLevelText(12.0f, 1), "12.0dB"},
        {GraphicEQLevelText(-12.0f, 0), "-12"},
        {GraphicEQLevelText(1.5f, 2), " 2"},   // only exactly 1 means with decimals
        {GraphicEQLevelText(-1.5f, 1), "-1.5dB"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Mute begins one step beyond the limit: 177 against 176 mutes, 176 itself still shows a level.
// The text comes from the level argument and not from the position, hence -69.5 dB at 176.
TEST(LevelReadout, MuteBeyondTheLimitElseTheLevel) {
    const LevelReadout muted = LevelOrMuteReadout(177, 176, -70.0f);
    EXPECT_EQ(muted.text, "MUTE");
    EXPECT_EQ(muted.buttonCaption, "UnMute");
    EXPECT_EQ(muted.muted, 1);
    EXPECT_EQ(muted.background, ReadoutColour::Yellow);
    EXPECT_EQ(muted.font, ReadoutColour::Red);
    EXPECT_EQ(muted.alignment, ReadoutAlignment::Center);
    EXPECT_TRUE(muted.setsColours);

    const LevelReadout shown = LevelOrMuteReadout(176, 176, -69.5f);
    EXPECT_EQ(shown.text, "-69.5 dB");
    EXPECT_EQ(shown.buttonCaption, "Mute");
    EXPECT_EQ(shown.muted, 0);
    EXPECT_EQ(shown.background, ReadoutColour::Black);
    EXPECT_EQ(shown.font, ReadoutColour::Lime);
    EXPECT_EQ(shown.alignment, ReadoutAlignment::RightJustify);

    const LevelReadout level = LevelReadoutOf(0.5f);
    EXPECT_EQ(level.text, "0.5 dB");
    EXPECT_EQ(level.background, ReadoutColour::Black);
    EXPECT_EQ(level.font, ReadoutColour::Lime);
    EXPECT_TRUE(level.setsColours);

    // The second argument keeps the label's colours only when it is exactly 1; both 0 and 2 set
    // them. The third one asks for decimals.
    EXPECT_FALSE(GraphicEQLevelReadout(3.0f, 1, 1).setsColours);
    EXPECT_TRUE(GraphicEQLevelReadout(3.0f, 0, 1).setsColours);
    EXPECT_TRUE(GraphicEQLevelReadout(3.0f, 2, 1).setsColours);
    EXPECT_EQ(GraphicEQLevelReadout(3.0f, 1, 1).text, "3.0dB");
}

}  // namespace
