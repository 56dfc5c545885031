/*
 * Checks that numbers are read and written with a decimal point whatever the numeric locale is.
 * Reading is compared with a table and, where the rules agree, with strtod; formatting is compared
 * with fixed texts. The last test switches the process to a locale with a decimal comma through
 * CommaLocale, which puts the old one back when it ends, because the strtod comparisons need a
 * point.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/system/Numbers.h"
#include "support/ScratchDir.h"

using qvn::sys::DecimalValue;
using qvn::sys::Format;
using qvn::sys::ReadDecimal;

namespace {

// One text with the value read from its start and the number of characters used, leading blanks
// included. A count of 0 means no number was found, which tells "abc" from "0".
struct DecimalCase {
    const char* text;
    double value;
    std::size_t used;
    bool likeStrtod;  // the C conversion (in the "C" locale) gives the same
};

// An exponent counts only if digits follow: "1e+" uses 1 character and leaves the rest. "  -3.5"
// uses 6, two blanks and four for the number. "0x1A" stops after its zero.
const DecimalCase kDecimalCases[] = {
    {"", 0.0, 0, true},
    {"   ", 0.0, 0, true},
    {"abc", 0.0, 0, true},
    {"0", 0.0, 1, true},
    {"12", 12.0, 2, true},
    {"  -3.5", -3.5, 6, true},
    {"\t+7", 7.0, 3, true},
    {"\n\v\f\r 8", 8.0, 6, true},
    {".5", 0.5, 2, true},
    {"5.", 5.0, 2, true},
    {"-.25x", -0.25, 4, true},
    {".", 0.0, 0, true},
    {"-", 0.0, 0, true},
    {"+.", 0.0, 0, true},
    {"- 1", 0.0, 0, true},
    {"1.5e3", 1500.0, 5, true},
    {"1.5E-3;", 0.0015, 6, true},
    {"2e+2", 200.0, 4, true},
    {"1e", 1.0, 1, true},
    {"1e+", 1.0, 1, true},
    {"1e-x", 1.0, 1, true},
    {"1.2.3", 1.2, 3, true},
    {"12,5", 12.0, 2, true},        // a comma never is a decimal point
    {"-0", -0.0, 2, true},
    {"007", 7.0, 3, true},
    {"3.25 dB", 3.25, 4, true},
    {"1e400", HUGE_VAL, 5, true},   // overflow as the C conversion gives it
    {"-1e400", -HUGE_VAL, 6, true},
    {"1e-400", 0.0, 6, true},
    // Not numbers here, unlike the C conversion.
    {"0x1A", 0.0, 1, false},
    {"0X1p3", 0.0, 1, false},
    {"inf", 0.0, 0, false},
    {"-INF", 0.0, 0, false},
    {"infinity", 0.0, 0, false},
    {" nan", 0.0, 0, false},
    {"NAN(1)", 0.0, 0, false},
};

TEST(ReadDecimal, TableOfTexts) {
    for (const auto& c : kDecimalCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const auto r = ReadDecimal(c.text);
        EXPECT_EQ(r.value, c.value);
        // 0.0 and -0.0 compare equal, so the sign is checked separately.
        EXPECT_EQ(std::signbit(r.value), std::signbit(c.value));
        EXPECT_EQ(r.used, c.used);
        EXPECT_EQ(DecimalValue(c.text), r.value);
        if (c.likeStrtod) {
            char* end = nullptr;
            const double expected = std::strtod(c.text, &end);
            EXPECT_EQ(r.value, expected);
            EXPECT_EQ(r.used, static_cast<std::size_t>(end - c.text));
        }
    }
}

TEST(ReadDecimal, StopsAtTheEndOfAViewWithoutATerminator) {
    const std::string text = "12345";
    // The view ends before the 4 although more digits follow in memory, so reading must go by the
    // view's length.
    const auto r = ReadDecimal(std::string_view(text).substr(0, 3));
    EXPECT_EQ(r.value, 123.0);
    EXPECT_EQ(r.used, 3u);
    // Cut to "1e", the exponent has no digits, so only the 1 is used.
    const std::string withExponent = "1e5";
    EXPECT_EQ(ReadDecimal(std::string_view(withExponent).substr(0, 2)).used, 1u);
}

// The results must be equal to the last bit, up to the largest double and down to the smallest one
// above zero.
TEST(ReadDecimal, RoundsLikeTheCConversion) {
    for (const char* text : {"0.1", "2.675", "123456789.123456789", "1.7976931348623157e308",
                             "4.9e-324", "0.30000000000000004"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DecimalValue(text), std::strtod(text, nullptr));
    }
}

// Exact halves go to the even digit: 3.25 gives 3.2 and 2.5 gives 2. -0.05 gives -0.1 because the
// stored double lies slightly beyond the half.
TEST(Format, TableOfFormats) {
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {Format("%2.1f", 3.25), "3.2"},
        {Format("%2.1f", -0.05), "-0.1"},
        {Format("%25.23f", 1.0 / 3.0), "0.33333333333333331482962"},
        {Format("%2.0f", 2.5), " 2"},
        {Format("%2.0f", 12.5), "12"},
        {Format("%d", -42), "-42"},
        {Format("%02X", 0x0A), "0A"},
        {Format("%02X", 0xFF), "FF"},
        {Format("%s", "text"), "text"},
        {Format("%s=%5.2f dB", "Gain", -6.5), "Gain=-6.50 dB"},
        {Format("%e", 1500.0), "1.500000e+03"},
        {Format("%g", 0.5), "0.5"},
        {Format("%s", ""), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, LongOutputIsNotCut) {
    const std::string longText(1000, 'x');
    EXPECT_EQ(Format("%s|%d", longText.c_str(), 7), longText + "|7");
}

// A locale whose decimal point is a comma: one the machine has, else one
// compiled into a scratch folder (glibc reads LOCPATH on every setlocale).
class CommaLocale {
public:
    CommaLocale() {
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        // Copied at once, because a later setlocale call may overwrite the text behind the
        // pointer.
        previous_ = old ? old : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name)) {
                active_ = true;
                return;
            }
        }
        const QString target = QString::fromStdString((scratch_.Path() / "de_DE.UTF-8").string());
        const int rc = QProcess::execute(QStringLiteral("localedef"),
                                         {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                          QStringLiteral("-f"), QStringLiteral("UTF-8"), target});
        if (rc != 0) return;
        // Must be set before setlocale below, which looks for the compiled locale there.
        setenv("LOCPATH", scratch_.Path().c_str(), 1);
        usedLocpath_ = true;
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    // The old locale returns first; the scratch folder, a member, is removed after this body, when
    // its locale is no longer in use.
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, previous_.c_str());
        if (usedLocpath_) unsetenv("LOCPATH");
    }
    // False if no such locale was found or could be built; the test is then skipped.
    bool Active() const { return active_; }

private:
    qvn::test::ScratchDir scratch_;
    std::string previous_;
    bool active_ = false;
    bool usedLocpath_ = false;
};

TEST(Numbers, PointWhateverTheNumericLocale) {
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    char probe[32];
    std::snprintf(probe, sizeof probe, "%2.1f", 3.25);
    // Without this proof that printf now writes a comma, the checks below could pass without
    // testing anything.
    ASSERT_STREQ(probe, "3,2") << "the locale did not switch to a comma";

    EXPECT_EQ(Format("%2.1f", 3.25), "3.2");
    EXPECT_EQ(Format("%25.23f", 0.5), "0.50000000000000000000000");
    EXPECT_EQ(Format("%2.0f", 7.0), " 7");
    EXPECT_EQ(Format("%d;%02X;%s", 5, 0xB, "a"), "5;0B;a");

    const auto r = ReadDecimal("12.75");
    EXPECT_EQ(r.value, 12.75);
    EXPECT_EQ(r.used, 5u);
    const auto c = ReadDecimal("12,75");
    EXPECT_EQ(c.value, 12.0);
    EXPECT_EQ(c.used, 2u);
    // The process locale is left as it was.
    std::snprintf(probe, sizeof probe, "%2.1f", 3.25);
    // A comma here shows that Format and ReadDecimal did not leave the locale switched to a point.
    EXPECT_STREQ(probe, "3,2");
}

}  // namespace
