// The alpha calculator: time constant and sample rate to a smoothing
// coefficient, as the coefficient editors show and use it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/components/Conversions.h"
#include "platform/components/Testing.h"
#include "windowkit/AlphaCalculator.h"
#include "windowkit/CoefficientRow.h"

namespace t = qvn::testing;
using qvn::windowkit::TAlphaCalculator;
using qvn::windowkit::TAlphaCalculatorControls;
using qvn::windowkit::TCoefficientRow;
using qvn::windowkit::TCoefficientRowControls;
using qvn::windowkit::TCoefficientRowOptions;

namespace {

// A window with the calculator's edits as a layout creates them, their
// Enter buttons, and a coefficient row with its complement row to take the result.
class CalculatorHost : public TForm {
public:
    // Creates the edits and buttons first, then the rows, then the calculator. The complement row
    // has to exist before the word row, whose options carry a raw pointer to it.
    CalculatorHost() {
        c.TimeConstant = Edit(0, 0, "0");
        c.SampleRate = Edit(0, 30, "48000");
        c.Alpha = Edit(0, 60, "0");
        c.TimeConstantEnter = Button(210, 0);
        c.SampleRateEnter = Button(210, 30);
        TCoefficientRowControls wc, cc;
        wc.Decimal = Edit(0, 100, "0.0");
        cc.Decimal = Edit(0, 160, "0.0");
        cc.Decimal->SetEnabled(false);
        for (int i = 0; i < 4; ++i) {
            wc.Bytes[i] = Edit(i * 30, 130, "00");
            cc.Bytes[i] = Edit(i * 30, 190, "00");
        }
        TCoefficientRowOptions co;
        // Leaving an edit of this row converts nothing: the word row fills it with one minus its
        // own number.
        co.ConvertOnExit = false;
        complement = std::make_unique<TCoefficientRow>(cc, co);
        TCoefficientRowOptions wo;
        wo.Complement = complement.get();
        word = std::make_unique<TCoefficientRow>(wc, wo);
        SetClientWidth(320);
        SetClientHeight(220);
        calculator = std::make_unique<TAlphaCalculator>(c);
        Show();
    }

    // Joins the four byte texts with single spaces, as in "00 02 a3 9a", the form the expected
    // values are written in.
    static std::string Bytes(const TCoefficientRow& row) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += (i ? " " : "") + row.Controls().Bytes[i]->Text();
        return s;
    }

    TAlphaCalculatorControls c;
    std::unique_ptr<TCoefficientRow> word, complement;
    std::unique_ptr<TAlphaCalculator> calculator;

private:
    TEdit* Edit(int x, int y, const char* text) {
        auto* e = new TEdit(this);
        e->SetBounds(x, y, 200, 21);
        e->SetText(text);
        return e;
    }
    TButton* Button(int x, int y) {
        auto* b = new TButton(this);
        b->SetBounds(x, y, 60, 21);
        return b;
    }
};

TEST(AlphaCalculator, AlphaFromTimeConstantAndSampleRate) {
    // The alpha is 1 - exp(-1000 / (tc * fs)), with tc in milliseconds. For 10 ms at 48000 Hz the
    // exponent is -1000 / 480000 = -0.0020833, which gives 0.0020812. With exp(-100) the
    // difference from 1 is too small for a double, so exactly 1.0 is expected.
    const struct {
        double tc, fs;
        double alpha;
    } cases[] = {
        {1, 48000, 0.02061781866875989},
        {10, 48000, 0.002081164700700744},
        {0, 48000, 0.02061781866875989},  // a zero time constant counts as 1 ms
        {10, 0, 1.0},                      // a zero rate as 1 Hz: 1 - exp(-100)
        {1000, 1000, 1.0 - std::exp(-1.0 / 1000.0)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.tc) + " ms at " + std::to_string(k.fs) + " Hz");
        EXPECT_DOUBLE_EQ(TAlphaCalculator::AlphaFromTimeConstant(k.tc, k.fs), k.alpha);
    }
}

TEST(AlphaCalculator, RunShowsTheAlphaAndReplacesZeroInputs) {
    t::ResetSeams();
    // The alpha is shown with 15 significant digits: 0.02061781866875989 becomes
    // 0.0206178186687599. A zero input is replaced by 1 in its edit, while other input keeps its
    // typed form, as " 2.5E1 " does with its spaces and exponent.
    const struct {
        const char *tc, *fs;
        const char *tcAfter, *fsAfter, *alpha;
    } cases[] = {
        {"0", "48000", "1", "48000", "0.0206178186687599"},
        {"10", "48000", "10", "48000", "0.00208116470070074"},
        {"10", "0", "10", "1", "1"},
        {"0", "0", "1", "1", "1"},  // 1 - exp(-1000)
        {" 2.5E1 ", "44100", " 2.5E1 ", "44100", "0.000906618251561686"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.tc) + " / " + k.fs);
        // A new window per case, because Run rewrites zero inputs in the edits.
        CalculatorHost host;
        host.c.TimeConstant->SetText(k.tc);
        host.c.SampleRate->SetText(k.fs);
        host.calculator->Run();
        EXPECT_EQ(host.c.TimeConstant->Text(), k.tcAfter);
        EXPECT_EQ(host.c.SampleRate->Text(), k.fsAfter);
        EXPECT_EQ(host.c.Alpha->Text(), k.alpha);
    }
}

TEST(AlphaCalculator, EnterButtonsAndLeavingAnEditRunIt) {
    t::ResetSeams();
    {
        CalculatorHost host;
        ASSERT_TRUE(t::Type(host.c.TimeConstant, "10"));
        ASSERT_TRUE(t::Click(host.c.TimeConstantEnter));
        EXPECT_EQ(host.c.Alpha->Text(), "0.00208116470070074");
    }
    {
        // The time constant still holds the window's initial 0. The rate's button replaces that as
        // well, so it runs the whole calculation, and 1 - exp(-1000) shows as 1.
        CalculatorHost host;
        ASSERT_TRUE(t::Type(host.c.SampleRate, "0"));
        ASSERT_TRUE(t::Click(host.c.SampleRateEnter));
        EXPECT_EQ(host.c.SampleRate->Text(), "1");
        EXPECT_EQ(host.c.TimeConstant->Text(), "1");
        EXPECT_EQ(host.c.Alpha->Text(), "1");
    }
    {
        CalculatorHost host;
        ASSERT_TRUE(t::Type(host.c.TimeConstant, "10"));
        // The rate typed here equals the one already present. The alpha appears because the focus
        // left the time constant; the rate edit itself has not been left yet.
        ASSERT_TRUE(t::Type(host.c.SampleRate, "48000"));  // leaves the time constant
        EXPECT_EQ(host.c.Alpha->Text(), "0.00208116470070074");
    }
    // Replacing a zero input happens silently, without a message box.
    EXPECT_TRUE(t::ShownMessages().empty());
}

TEST(AlphaCalculator, TextThatIsNoNumberStopsWithTheConversionError) {
    const char* bad[] = {"abc", "", "1,5", "inf"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        for (bool inRate : {false, true}) {
            // Clears the recorded messages, so that the count of one below belongs to this case
            // alone.
            t::ResetSeams();
            CalculatorHost host;
            host.c.Alpha->SetText("0.5");
            // With the bad text in the rate, the time constant is 0, which a successful run would
            // turn into 1. Finding it still 0 afterwards shows that both inputs are parsed before
            // either edit is rewritten.
            host.c.TimeConstant->SetText(inRate ? "0" : text);
            host.c.SampleRate->SetText(inRate ? text : "48000");
            EXPECT_THROW(host.calculator->Run(), EConvertError);
            // Nothing changed, not even the zero time constant.
            EXPECT_EQ(host.c.Alpha->Text(), "0.5");
            EXPECT_EQ(host.c.TimeConstant->Text(), inRate ? "0" : text);

            // Pressed by the user, the error shows in the standard box.
            ASSERT_TRUE(t::Click(inRate ? host.c.SampleRateEnter : host.c.TimeConstantEnter));
            ASSERT_EQ(t::ShownMessages().size(), 1u);
            EXPECT_EQ(t::ShownMessages()[0].text, "'" + std::string(text) + "' is not a valid floating point value.");
            EXPECT_EQ(host.c.Alpha->Text(), "0.5");
        }
    }
    t::ResetSeams();
}

TEST(AlphaCalculator, ResultTakenIntoACoefficientAndItsComplement) {
    t::ResetSeams();
    // Both words are truncated, not rounded. 0.0206178186687599 * 2^23 = 172954.8 gives 0x02a39a,
    // and 0.97938218133124 * 2^23 = 8215653.2 gives 0x7d5c65. Their sum is 0x7fffff, one less than
    // the word for 1.0, because each lost its fraction.
    const struct {
        const char* tc;
        const char *alpha, *bytes, *oneMinus, *oneMinusBytes;
    } cases[] = {
        {"0", "0.0206178186687599", "00 02 a3 9a", "0.97938218133124", "00 7d 5c 65"},
        {"10", "0.00208116470070074", "00 00 44 32", "0.997918835299299", "00 7f bb cd"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tc);
        CalculatorHost host;
        host.c.TimeConstant->SetText(k.tc);
        host.calculator->Run();
        // Stops the case on a mismatch, since this text is the input of the conversions below.
        ASSERT_EQ(host.calculator->AlphaText(), k.alpha);
        host.word->SetDecimalText(host.calculator->AlphaText());
        // Setting the text alone converts nothing in this row; this call fills the word's bytes
        // and the complement row.
        host.word->DecimalToBytes();
        EXPECT_EQ(CalculatorHost::Bytes(*host.word), k.bytes);
        EXPECT_EQ(host.complement->DecimalText(), k.oneMinus);
        EXPECT_EQ(CalculatorHost::Bytes(*host.complement), k.oneMinusBytes);
    }
}

}  // namespace
