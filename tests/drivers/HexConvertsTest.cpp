/*
 * Checks the conversion between decimal text and big-endian fixed-point words that follow a
 * subaddress byte. Both word sizes have 23 fraction bits: the 4-byte word uses its low 28 bits and
 * the 8-byte word its low 48. Tables of text and bytes go through Encode and Read, which lay out
 * the buffer, call the converter passed to them and check that it stayed inside the word. A
 * round-trip test then joins both directions, and the remaining tests cover the digit, byte and
 * nibble helpers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "drivers/HexConverts.h"

namespace {

using Bytes4 = std::array<std::uint8_t, 4>;
using Bytes8 = std::array<std::uint8_t, 8>;

// Byte 0 is the subaddress; the converters must leave it alone.
constexpr std::uint8_t kSubaddress = 0xA5;

// N cannot be deduced from the converter, as both encoders have the same signature. The caller has
// to pair 4 with the narrow and 8 with the wide one, or the encoder would not match the buffer.
// The checks are EXPECT and not ASSERT because ASSERT needs a function that returns void.
template <std::size_t N>
std::array<std::uint8_t, N> Encode(void (*encode)(std::string_view, std::uint8_t*), const char* text) {
    // One byte for the subaddress, N for the word and one guard byte behind it that must keep its
    // 0x5A.
    std::uint8_t buf[1 + N + 1];
    std::fill(std::begin(buf), std::end(buf), 0x5A);
    buf[0] = kSubaddress;
    encode(text, buf);
    EXPECT_EQ(buf[0], kSubaddress) << text;
    EXPECT_EQ(buf[1 + N], 0x5A) << "wrote past the word for " << text;
    std::array<std::uint8_t, N> out;
    std::copy(buf + 1, buf + 1 + N, out.begin());
    return out;
}

template <std::size_t N>
std::string Read(void (*read)(const std::uint8_t*, char*), const std::array<std::uint8_t, N>& data) {
    std::uint8_t buf[1 + N];
    buf[0] = kSubaddress;
    std::copy(data.begin(), data.end(), buf + 1);
    // The longest text expected here has 33 characters, -16777216 with 23 decimals, so 40 leave
    // room for it and its terminator.
    char text[40];
    // With the buffer full of '#', only a terminator written by the converter can end the string
    // in the right place.
    std::fill(std::begin(text), std::end(text), '#');
    read(buf, text);
    EXPECT_EQ(buf[0], kSubaddress);
    return text;
}

// One text with its word in both sizes. Inside the narrow range the wide word is the narrow one
// with its sign extended; beyond it the narrow word is clamped while the wide one still holds the
// value.
struct EncodeCase {
    const char* text;
    Bytes4 word;
    Bytes8 wide;
};

// A word is the number times 2^23 with the fraction cut off: 0.1 gives 838860.8 and so 0x0CCCCC.
// The narrow limits are 0x07FFFFFF and -2^27, the wide ones 2^47 - 1 and -2^47. 1000.5 is
// 0x1F4400000, which only the wide word can hold.
const EncodeCase kEncodeCases[] = {
    {"1.0", {0x00, 0x80, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00}},
    {"-1.0", {0xFF, 0x80, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0x00}},
    {"0.5", {0x00, 0x40, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00}},
    // Truncation toward zero for both signs, never rounding.
    {"0.1", {0x00, 0x0C, 0xCC, 0xCC}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0xCC, 0xCC}},
    {"-0.1", {0xFF, 0xF3, 0x33, 0x34}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF3, 0x33, 0x34}},
    // 16 is just beyond 5.23; -16 is the lowest word and not clamped.
    {"16", {0x07, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}},
    {"-16", {0xF8, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0x00, 0x00, 0x00}},
    {"-100", {0xF8, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xCE, 0x00, 0x00, 0x00}},
    {"1000.5", {0x07, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x01, 0xF4, 0x40, 0x00, 0x00}},
    {"20000000", {0x07, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"-20000000", {0xF8, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
    // Below 2^-23 in magnitude: zero, whatever the sign.
    {"0.00000001", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"-0.00000001", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    // The number at the start is read; the rest of the text is ignored.
    {"  2.5e-1dB", {0x00, 0x20, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00}},
    {"+.5", {0x00, 0x40, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00}},
    {"3e", {0x01, 0x80, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x01, 0x80, 0x00, 0x00}},
    {"", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"abc", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"-", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    // Neither spelled-out infinities, not-a-numbers nor hexadecimal floats
    // are numbers here, so no NaN can reach the integer conversion.
    {"nan", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"-NaN(1)", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"inf", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"-infinity", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"0x1p3", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    // A number too large for a double clamps like any other out of range.
    {"1e999", {0x07, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"-1e999", {0xF8, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
};

TEST(HexConvert, EncodesDecimalTextIntoWords) {
    for (const EncodeCase& c : kEncodeCases) {
        EXPECT_EQ(Encode<4>(THexConvertForm::EncodeCoefficient, c.text), c.word) << '"' << c.text << '"';
        EXPECT_EQ(Encode<8>(THexConvertForm::EncodeWideCoefficient, c.text), c.wide) << '"' << c.text << '"';
    }
}

// Kept apart from the encoding table because some of these words, such as 70 80 00 00, are not
// what the encoder gives for their text.
struct ReadCase {
    Bytes4 word;
    const char* text;
};

// One unit is 2^-23, which takes exactly 23 decimals to write out. Single precision has 24
// significant bits, so 0x07FFFFFF rounds up to 2^27 and reads as 16, and 0x01000003 lies halfway
// between two floats and goes to 0x01000004.
const ReadCase kReadCases[] = {
    {{0x00, 0x80, 0x00, 0x00}, "1.00000000000000000000000"},
    {{0xFF, 0x80, 0x00, 0x00}, "-1.00000000000000000000000"},
    // The top nibble is not part of the word.
    {{0x0F, 0x80, 0x00, 0x00}, "-1.00000000000000000000000"},
    {{0x70, 0x80, 0x00, 0x00}, "1.00000000000000000000000"},
    {{0x7F, 0xFF, 0xFF, 0xFF}, "-0.00000011920928955078125"},
    {{0xF8, 0x00, 0x00, 0x00}, "-16.00000000000000000000000"},
    {{0x00, 0x00, 0x00, 0x01}, "0.00000011920928955078125"},
    {{0xFF, 0xFF, 0xFF, 0xFF}, "-0.00000011920928955078125"},
    {{0x00, 0x00, 0x00, 0x00}, "0.00000000000000000000000"},
    {{0x00, 0x0C, 0xCC, 0xCC}, "0.09999990463256835937500"},
    // The reader keeps single precision: 28-bit words round (ties to even).
    {{0x07, 0xFF, 0xFF, 0xFF}, "16.00000000000000000000000"},
    {{0x01, 0x00, 0x00, 0x01}, "2.00000000000000000000000"},
    {{0x01, 0x00, 0x00, 0x03}, "2.00000047683715820312500"},
};

TEST(HexConvert, ReadsWordsAsText) {
    for (const ReadCase& c : kReadCases) {
        std::string text = Read<4>(THexConvertForm::CoefficientText, c.word);
        EXPECT_EQ(text, c.text);
        // The size constant includes the terminator, so the text itself may be one character
        // shorter at most.
        EXPECT_LE(text.size(), THexConvertForm::kCoefficientTextSize - 1u);
    }
}

// The word is bytes 3 to 8 as a signed 48-bit number. FFFE0BC00000 is -0x1F4400000, and divided by
// 2^23 that is -1000.5. The largest word rounds to 2^47 in single precision and so reads as
// 16777216.
TEST(HexConvert, ReadsWideWordsAsText) {
    const struct {
        Bytes8 wide;
        const char* text;
    } cases[] = {
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00}, "1.00000000000000000000000"},
        // Bytes 1-2 are not part of the word.
        {{0x12, 0x34, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00}, "1.00000000000000000000000"},
        {{0xFF, 0xFF, 0xFF, 0xFE, 0x0B, 0xC0, 0x00, 0x00}, "-1000.50000000000000000000000"},
        {{0x00, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "16777216.00000000000000000000000"},
        {{0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00}, "-16777216.00000000000000000000000"},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, "0.00000011920928955078125"},
    };
    for (const auto& c : cases) {
        std::string text = Read<8>(THexConvertForm::WideCoefficientText, c.wide);
        EXPECT_EQ(text, c.text);
        EXPECT_LE(text.size(), THexConvertForm::kWideCoefficientTextSize - 1u);
    }
}

// Only words that fit in 24 significant bits can be listed here. 0x01000001, for instance, reads
// as 2 and would come back as 0x01000000. The last text is 134217720 units, a multiple of 8, and
// so still fits.
TEST(HexConvert, TextOfAnEncodedValueEncodesTheSameWord) {
    // The windows show a word's text and later write that text back: the
    // round trip must not move a word that single precision holds exactly.
    for (const char* text : {"0.5", "-0.75", "-16", "3.0000002384185791015625", "0.00000011920928955078125",
                             "-15.9999990463256836"}) {
        Bytes4 word = Encode<4>(THexConvertForm::EncodeCoefficient, text);
        std::string shown = Read<4>(THexConvertForm::CoefficientText, word);
        EXPECT_EQ(Encode<4>(THexConvertForm::EncodeCoefficient, shown.c_str()), word) << text << " -> " << shown;
    }
}

// Anything that is no hexadecimal digit counts as 0 here, so the result alone cannot tell '0' from
// a wrong character.
TEST(HexConvert, HexCharValue) {
    const struct {
        char c;
        int value;
    } cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15},
                 {' ', 0}, {'G', 0}, {'g', 0}, {'-', 0}, {'\0', 0}, {'\xFF', 0}};
    for (const auto& c : cases) EXPECT_EQ(THexConvertForm::HexCharValue(c.c), c.value) << int(c.c);
}

// The first character is the high digit even when it stands alone, so "5" reads as 0x50. That is
// why the text for 0x05 needs its leading zero to read back as the same byte.
TEST(HexConvert, ByteEditTexts) {
    EXPECT_EQ(THexConvertForm::ByteEditText(0x00), "00");
    EXPECT_EQ(THexConvertForm::ByteEditText(0x05), "05");
    EXPECT_EQ(THexConvertForm::ByteEditText(0xF3), "f3");
    const struct {
        const char* text;
        std::uint8_t value;
    } cases[] = {{"f3", 0xF3}, {"F3", 0xF3}, {"5", 0x50}, {"", 0x00}, {"123", 0x12}, {"g7", 0x07}, {" 7", 0x07}};
    for (const auto& c : cases) EXPECT_EQ(THexConvertForm::ByteFromEditText(c.text), c.value) << c.text;
}

// Three bytes are six nibbles, high one first, and the last argument says how many of them to
// leave out at the front. Leaving out all six gives 0.
TEST(HexConvert, NibblesValueSkipsLeadingNibbles) {
    const std::uint8_t nibbles[] = {0xF, 0x1, 0x2, 0x3, 0x4, 0x5};
    EXPECT_EQ(NibblesValue(nibbles, 3, 1), 0x12345u);
    EXPECT_EQ(NibblesValue(nibbles, 3, 0), 0xF12345u);
    EXPECT_EQ(NibblesValue(nibbles, 3, 6), 0u);
}

}  // namespace
