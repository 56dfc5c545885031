// The library's number conversions and their error, also as shown by the
// handler guard.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/components/Components.h"
#include "platform/components/Testing.h"

namespace t = qvn::testing;

namespace {

// One row of the reading table: the text handed to StrToFloat and the double that must come back.
// The text is also streamed into the failure message, because a wrong number alone would not tell
// which row it came from.
struct FloatRead {
    const char* text;
    double value;
};

class StrToFloatReads : public ::testing::TestWithParam<FloatRead> {};

// EXPECT_DOUBLE_EQ accepts a difference of a few units in the last place, so a row such as 2E-3
// passes without having to match the literal 0.002 bit for bit.
TEST_P(StrToFloatReads, PlainDecimalTextWithBlanksAround) {
    EXPECT_DOUBLE_EQ(StrToFloat(GetParam().text), GetParam().value) << GetParam().text;
}

// The rows cover a leading plus, digits missing on either side of the point, both cases of the
// exponent letter, and spaces or tabs around the number.
INSTANTIATE_TEST_SUITE_P(Numbers, StrToFloatReads,
                         ::testing::Values(FloatRead{"1.5", 1.5}, FloatRead{"  -2.25  ", -2.25}, FloatRead{"+.5", 0.5},
                                           FloatRead{"5.", 5.0}, FloatRead{"1e3", 1000.0}, FloatRead{"2E-3", 0.002},
                                           FloatRead{"0", 0.0}, FloatRead{"\t0.999999\t", 0.999999},
                                           FloatRead{"-0.0000001", -1e-7}));

class StrToFloatRefuses : public ::testing::TestWithParam<const char*> {};

// The message has to quote the text exactly as given, blanks included: three spaces give "'   ' is
// not a valid floating point value". The throwing and the non-throwing function are tried on the
// same text so that they stay in step on what counts as a number.
TEST_P(StrToFloatRefuses, AnythingElseWithTheLibrarysText) {
    const std::string text = GetParam();
    try {
        StrToFloat(text);
        // FAIL returns from the test at once, so a text that was wrongly read does not go on to
        // the TryStrToFloat checks.
        FAIL() << "'" << text << "' was read";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
    // 42 appears in none of the rows, so any write to v shows up, even a write of zero.
    double v = 42.0;
    EXPECT_FALSE(TryStrToFloat(text, v));
    EXPECT_EQ(v, 42.0);  // untouched
}

// Several rows are texts that C's strtod would take in whole or in part, such as "inf", "nan",
// "0x1p3" and the front of "1.5x". "1e999" is well formed but lies beyond the range of a double,
// about 1.8e308, and is refused rather than read as infinity.
INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatRefuses,
                         ::testing::Values("", "   ", "abc", "1,5", "inf", "-INF", "nan", "0x1p3", "0x10", "1e",
                                           "1.5x", "1 2", "- 1", "1e999", "."));

struct IntRead {
    const char* text;
    int value;
};

class StrToIntReads : public ::testing::TestWithParam<IntRead> {};

TEST_P(StrToIntReads, DecimalOrDollarHex) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << GetParam().text; }

// A dollar sign marks hex in either letter case, and a minus may stand before it: "-$10" is -16.
// Eight hex digits fill all 32 bits, so "$FFFFFFFF" reads as -1 instead of overflowing. Leading
// zeros do not mean octal: "0010" is 10, not 8.
INSTANTIATE_TEST_SUITE_P(Numbers, StrToIntReads,
                         ::testing::Values(IntRead{"12", 12}, IntRead{"  -7", -7}, IntRead{"+3", 3}, IntRead{"$7F", 127},
                                           IntRead{"$ff", 255}, IntRead{"-$10", -16}, IntRead{"$FFFFFFFF", -1},
                                           IntRead{"2147483647", 2147483647},
                                           IntRead{"-2147483648", std::numeric_limits<int>::min()},
                                           IntRead{"0010", 10}));

class StrToIntRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntRefuses, AnythingElseWithTheLibrarysText) {
    const std::string text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "'" << text << "' was read";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
}

// "12 " is refused although "  -7" is read, so blanks are accepted in front of an integer but not
// behind it, unlike for StrToFloat. 2147483648 and -2147483649 each lie one step outside the int
// range, and "$123456789" has nine hex digits, more than 32 bits hold.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses,
                         ::testing::Values("", " ", "abc", "12 ", "1.0", "1e3", "2147483648", "-2147483649", "$",
                                           "$123456789", "$FG", "0x10", "-"));

struct FloatText {
    double value;
    const char* text;
};

class FloatToStrWrites : public ::testing::TestWithParam<FloatText> {};

TEST_P(FloatToStrWrites, GeneralFormatWithFifteenDigits) { EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text); }

// Fifteen significant digits are kept and trailing zeros dropped. 0.0001 is still written plainly
// while 0.00001 becomes "1E-5", and at the upper end 123456789012345 stays plain while 1e15, with
// sixteen digits, becomes "1E15". The exponent has no plus sign and no padding. 0.9999999999999999
// needs sixteen digits, so it rounds to "1".
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrWrites,
    ::testing::Values(FloatText{0.0, "0"}, FloatText{0.5, "0.5"}, FloatText{-12.25, "-12.25"}, FloatText{100.0, "100"},
                      FloatText{1.0 / 3.0, "0.333333333333333"}, FloatText{2.0 / 3.0, "0.666666666666667"},
                      FloatText{double(0.1f), "0.100000001490116"}, FloatText{0.0001, "0.0001"},
                      FloatText{0.00012345, "0.00012345"}, FloatText{0.00001, "1E-5"},
                      FloatText{2.08333331163195e-5, "2.08333331163195E-5"}, FloatText{double(1.0f / 48000.0f), "2.0833333110204E-5"}, FloatText{-1.5e-7, "-1.5E-7"},
                      FloatText{123456789012345.0, "123456789012345"}, FloatText{1e15, "1E15"},
                      FloatText{1234567890123456.0, "1.23456789012346E15"}, FloatText{0.9999999999999999, "1"},
                      FloatText{std::numeric_limits<double>::quiet_NaN(), "NAN"},
                      FloatText{std::numeric_limits<double>::infinity(), "INF"},
                      FloatText{-std::numeric_limits<double>::infinity(), "-INF"}));

TEST(Conversions, FloatToStrReadsBackThroughStrToFloat) {
    // Fifteen digits cannot hold every double exactly, so the way back is checked with a
    // tolerance. Rounding shifts a value by at most 5e-15 of its size, which fits within 1e-14.
    // The tolerance uses fabs because for -3.75 it would otherwise be negative and the check could
    // not pass.
    for (double v : {0.1, -3.75, 1e-9, 123.456, 6.02214076e23})
        EXPECT_NEAR(StrToFloat(FloatToStr(v)), v, std::fabs(v) * 1e-14) << v;
}

// A conversion error escaping a handler is shown like any other exception
// and goes no further.
TEST(Conversions, TheHandlerGuardShowsAConversionError) {
    // Messages recorded by an earlier test would upset the count of one below, so the record is
    // emptied first.
    t::ResetSeams();
    auto form = std::make_unique<TForm>();
    auto* edit = new TEdit(form.get());
    edit->SetBounds(10, 10, 80, 21);
    auto* go = new TButton(form.get());
    go->SetBounds(10, 40, 75, 25);
    bool after = false;
    // The flag is set after the conversion, so it stays false if the exception leaves the handler
    // at StrToFloat.
    go->OnClick = [&] {
        StrToFloat(edit->Text());
        after = true;
    };
    form->Show();
    edit->SetText("abc");
    // Click reports true although the handler threw: the click was delivered, and the exception
    // was caught before it could reach the test.
    ASSERT_TRUE(t::Click(go));
    EXPECT_FALSE(after);
    ASSERT_EQ(t::ShownMessages().size(), 1u);
    // The shown text ends in a full stop that the exception's own message does not have.
    EXPECT_EQ(t::ShownMessages()[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(t::ShownMessages()[0].flags, MB_OK | MB_ICONSTOP);
    t::ResetSeams();
}

}  // namespace
