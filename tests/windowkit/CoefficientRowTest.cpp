// The coefficient row: decimal text, byte edits and dB readout converted
// into each other, with the options the coefficient editors differ by.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drivers/HexConverts.h"
#include "platform/components/Conversions.h"
#include "platform/components/Testing.h"
#include "windowkit/CoefficientRow.h"

using qvn::windowkit::TCoefficientRow;
using qvn::windowkit::TCoefficientRowControls;
using qvn::windowkit::TCoefficientRowOptions;

namespace {

// A window holding one row (and a spare edit to move the focus to).
class RowHost : public TForm {
public:
    // Creates the controls first and the row last, because the row is handed the finished control
    // set. Only ByteCount byte edits are made, and the dB edit only on request. As a member, the
    // row is destroyed before the form base on which the controls were created.
    explicit RowHost(TCoefficientRowOptions options, bool withDb = false) {
        c.Decimal = new TEdit(this);
        c.Decimal->SetBounds(0, 0, 200, 21);
        for (int i = 0; i < options.ByteCount; ++i) {
            c.Bytes[i] = new TEdit(this);
            c.Bytes[i]->SetBounds(i * 30, 30, 28, 21);
        }
        if (withDb) {
            c.Db = new TEdit(this);
            c.Db->SetBounds(0, 60, 200, 21);
        }
        c.DecimalEnter = new TButton(this);
        c.DecimalEnter->SetBounds(210, 0, 40, 21);
        c.HexEnter = new TButton(this);
        c.HexEnter->SetBounds(260, 30, 40, 21);
        Elsewhere = new TEdit(this);
        Elsewhere->SetBounds(0, 90, 100, 21);
        SetClientWidth(320);
        SetClientHeight(120);
        row = std::make_unique<TCoefficientRow>(c, options);
        Show();
    }

    // Joins the byte edits with single spaces, so four empty edits read as three spaces.
    std::string Bytes() const {
        std::string s;
        for (int i = 0; i < row->ByteCount(); ++i) s += (i ? " " : "") + c.Bytes[i]->Text();
        return s;
    }
    // The list must not be longer than ByteCount, since no edits are created beyond that; a
    // shorter list leaves the remaining edits as they were.
    void SetBytes(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) c.Bytes[i]->SetText(texts[i]);
    }

    TCoefficientRowControls c;
    TEdit* Elsewhere = nullptr;
    std::unique_ptr<TCoefficientRow> row;
};

// A row with a complement row that shows 1 - x, as the DRC and spectrum
// windows pair them; the complement is filled by its row only.
struct ComplementPair {
    // `complement` has to stay declared before `alpha`: members are built in declaration order,
    // and Completed() takes the address of the complement's row. Destruction runs the other way
    // round, so the alpha row never outlives the row it points to.
    explicit ComplementPair(TCoefficientRowOptions options)
        : complement(Filled()), alpha(Completed(options, complement)) {}
    static TCoefficientRowOptions Filled() {
        TCoefficientRowOptions o;
        o.ConvertOnExit = false;
        return o;
    }
    static TCoefficientRowOptions Completed(TCoefficientRowOptions o, RowHost& complement) {
        o.Complement = complement.row.get();
        return o;
    }
    RowHost complement;
    RowHost alpha;
};

// With ConvertOnChange a new decimal text rewrites the bytes at once, so after SetText the tests
// need neither a button nor a change of focus.
TCoefficientRowOptions GainEditorRow() {
    TCoefficientRowOptions o;
    o.ConvertOnChange = true;
    return o;
}

// The four bytes hold a signed 28-bit number with 23 fraction bits, sign-extended into the top
// nibble: 1 is 00 80 00 00. Fractions are cut toward zero, so 0.1, which is 838860.8 steps, gives
// 00 0c cc cc, and -0.1 gives its exact negative. Numbers out of range clamp to 07 ff ff ff or f8
// 00 00 00, and the level follows the clamped number: 20 reads about 24.08 dB, not 26.02.
TEST(CoefficientRow, DecimalTextGivesTheFourBytesAndTheLevel) {
    qvn::testing::ResetSeams();
    RowHost host(GainEditorRow(), true);
    // Only the leading number of a text counts: "1,5" is 1 and "  2e-1x" is 0.2. A text without
    // one counts as 0.
    const struct {
        const char* text;
        const char* bytes;
        const char* db;  // the readout's beginning
    } cases[] = {
        {"0.5", "00 40 00 00", "-6.0205999"},
        {"1", "00 80 00 00", "0.00000000000000000000"},
        {"-1", "ff 80 00 00", "0.00000000000000000000"},
        {"0", "00 00 00 00", "Negative Infinity"},
        {"abc", "00 00 00 00", "Negative Infinity"},
        {"", "00 00 00 00", "Negative Infinity"},
        {"1,5", "00 80 00 00", "0.0000000"},
        {"20", "07 ff ff ff", "24.0823"},
        {"-20", "f8 00 00 00", "24.0823"},
        {"16", "07 ff ff ff", "24.0823"},
        {"0.1", "00 0c cc cc", "-20.0000"},
        {"-0.1", "ff f3 33 34", "-20.0000"},
        {"  2e-1x", "00 19 99 99", "-13.9794"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        // The 9 makes every case a real change of text and leaves 04 80 00 00 in the bytes.
        // Without it "abc" and the empty text would pass on the zeros left by the case before,
        // even if nothing was converted.
        host.c.Decimal->SetText("9");
        host.c.Decimal->SetText(k.text);
        EXPECT_EQ(host.Bytes(), k.bytes);
        EXPECT_EQ(host.c.Db->Text().rfind(k.db, 0), 0u) << host.c.Db->Text();
    }
}

// One step of the word is 2^-23, which takes exactly 23 decimals to write out, hence the long
// texts.
TEST(CoefficientRow, ByteEditsGiveTheWordsExactTextAndComeBackCanonical) {
    qvn::testing::ResetSeams();
    RowHost host(GainEditorRow(), true);
    // The top nibble is dropped and bit 27 is the sign, so 08 00 00 00 is -16 and returns as f8 00
    // 00 00. An empty byte reads as 00, and in "g1" the letter that is no hex digit adds nothing,
    // leaving 01.
    const struct {
        std::vector<std::string> typed;
        const char* text;
        const char* bytes;
    } cases[] = {
        {{"12", "34", "56", "78"}, "4.40888881683349609375000", "02 34 56 78"},
        {{"01", "00", "00", "01"}, "2.00000011920928955078125", "01 00 00 01"},
        {{"07", "FF", "FF", "FF"}, "15.99999988079071044921875", "07 ff ff ff"},
        {{"00", "00", "00", "01"}, "0.00000011920928955078125", "00 00 00 01"},
        {{"ff", "ff", "ff", "ff"}, "-0.00000011920928955078125", "ff ff ff ff"},
        {{"08", "00", "00", "00"}, "-16.00000000000000000000000", "f8 00 00 00"},
        {{"", "5", "g1", "7F"}, "0.62504565715789794921875", "00 50 01 7f"},
        {{"00", "80", "00", "00"}, "1.00000000000000000000000", "00 80 00 00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        host.SetBytes(k.typed);
        ASSERT_TRUE(qvn::testing::Click(host.c.HexEnter));
        EXPECT_EQ(host.c.Decimal->Text(), k.text);
        EXPECT_EQ(host.Bytes(), k.bytes);
    }
    // Converting back from the text alone gives the same word.
    host.SetBytes({"33", "33", "33", "33"});
    ASSERT_TRUE(qvn::testing::Click(host.c.DecimalEnter));
    // The decimal edit still holds the 1.000... of the last case, so the 33s must be overwritten
    // without being read.
    EXPECT_EQ(host.Bytes(), "00 80 00 00");
}

TEST(CoefficientRow, ExactTextRoundTripsEveryWordTheSinglePrecisionTextLoses) {
    // Words spread over the whole range, the ends and the words next to
    // zero among them.
    std::vector<std::uint32_t> words = {0x00000001, 0x0FFFFFFF, 0x07FFFFFF, 0x08000000, 0x01000001,
                                        0x00FFFFFF, 0x0F000001, 0x00800001, 0x07FFFFFE};
    // The odd stride makes the low bits vary over the 4097 words. A stride of 65536 would leave
    // the low two bytes at zero, and such words fit single precision without loss.
    for (std::uint32_t w = 0; w < (1u << 28); w += 65521) words.push_back(w);
    int singleLost = 0;
    for (std::uint32_t w : words) {
        // The word sits in elements 1 to 4, high byte first, and element 0 is not part of it;
        // `back` is read the same way.
        std::uint8_t image[5] = {0, std::uint8_t(w >> 24), std::uint8_t(w >> 16), std::uint8_t(w >> 8), std::uint8_t(w)};
        std::uint8_t back[5] = {};
        TCoefficientRow::EncodeWord(TCoefficientRow::WordText(image, 4), back, 4);
        // Encoding sign-extends, so 0x08000000 comes back as f8 00 00 00; the mask removes the top
        // nibble before the comparison with the 28-bit word.
        const std::uint32_t got = (std::uint32_t(back[1]) << 24 | back[2] << 16 | back[3] << 8 | back[4]) & 0x0FFFFFFF;
        ASSERT_EQ(got, w) << std::hex << w;
        char single[THexConvertForm::kCoefficientTextSize];
        THexConvertForm::CoefficientText(image, single);
        TCoefficientRow::EncodeWord(single, back, 4);
        // Counts the words that do not survive the other text. 0x01000001, for one, needs 25
        // significant bits, while single precision has 24.
        singleLost += ((std::uint32_t(back[1]) << 24 | back[2] << 16 | back[3] << 8 | back[4]) & 0x0FFFFFFF) != w;
    }
    EXPECT_GT(singleLost, 0) << "the single-precision text is the lossy one";
}

// Whatever a window's row is made of, a word shown in it comes back byte for
// byte when the user only passes the focus through its edits: the decimal
// text is never a rounded copy of the word.
TEST(CoefficientRow, NoRowChangesAWordTheUserLeavesUntouched) {
    qvn::testing::ResetSeams();
    const struct {
        const char* name;
        int bytes;
        bool onChange, canonical, strict;
    } rows[] = {
        {"as typed (fine adjust, loudness LG and G)", 4, false, false, false},
        {"eight bytes (loudness LO and O)", 8, false, false, false},
        {"canonical (dither)", 4, false, true, false},
        {"strict and canonical (DRC alphas)", 4, false, true, true},
        {"on change (gain editor)", 4, true, false, false},
    };
    // The top nibbles here already match the sign, so the rows that rewrite their bytes in
    // canonical form must also give back the same text. A word such as 12 34 56 78 would change in
    // those rows.
    const std::vector<std::vector<std::string>> words4 = {
        {"01", "23", "45", "67"}, {"07", "ff", "ff", "ff"}, {"f8", "00", "00", "01"}, {"00", "00", "00", "01"}};
    // Eight-byte words carry 48 bits, and the first two bytes only repeat the sign. The values use
    // far more digits than a double-length decimal text of few places could keep.
    const std::vector<std::vector<std::string>> words8 = {
        {"00", "00", "01", "23", "45", "67", "89", "ab"},
        {"00", "00", "7f", "ff", "ff", "ff", "ff", "ff"},
        {"ff", "ff", "80", "00", "00", "00", "00", "01"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TCoefficientRowOptions o;
        o.ByteCount = r.bytes;
        o.ConvertOnChange = r.onChange;
        o.CanonicalAfterHex = r.canonical;
        o.Strict = r.strict;
        RowHost host(o);
        for (const auto& word : r.bytes == 8 ? words8 : words4) {
            host.SetBytes(word);
            const std::string shown = host.Bytes();
            SCOPED_TRACE(shown);
            host.row->BytesToDecimal();
            ASSERT_EQ(host.Bytes(), shown);
            ASSERT_TRUE(qvn::testing::Click(host.c.Decimal));
            // One Tab for each byte edit and one more, so that the focus enters and leaves every
            // edit of the word and each exit conversion gets its chance to alter it.
            for (int i = 0; i <= r.bytes; ++i) ASSERT_TRUE(qvn::testing::PressKey(&host, qvn::testing::Key::Tab));
            ASSERT_TRUE(qvn::testing::Click(host.Elsewhere));
            EXPECT_EQ(host.Bytes(), shown);
        }
    }
}

TEST(CoefficientRow, WhatEachOptionConvertsAfterBytesToDecimal) {
    qvn::testing::ResetSeams();
    const struct {
        const char* name;
        bool onChange, canonical;
        const char* bytes;
    } cases[] = {
        {"as typed (fine adjust, loudness)", false, false, "12 34 56 78"},
        {"canonical (dither, DRC)", false, true, "02 34 56 78"},
        {"on change (gain editor)", true, false, "02 34 56 78"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TCoefficientRowOptions o;
        o.ConvertOnChange = k.onChange;
        o.CanonicalAfterHex = k.canonical;
        RowHost host(o);
        host.SetBytes({"12", "34", "56", "78"});
        host.row->BytesToDecimal();
        EXPECT_EQ(host.c.Decimal->Text(), "4.40888881683349609375000");
        EXPECT_EQ(host.Bytes(), k.bytes);
        // Typing converts only where the text's changes do.
        ASSERT_TRUE(qvn::testing::Type(host.c.Decimal, "0.5"));
        // The focus is still in the decimal edit, so no exit conversion can have run; only the
        // change row may show the bytes of 0.5.
        EXPECT_EQ(host.Bytes(), k.onChange ? "00 40 00 00" : k.bytes);
    }
}

// Both words mean the same number, so the second conversion produces the text already shown. The
// bytes must become canonical even though the text does not differ, which a row relying on a
// changed text alone would miss.
TEST(CoefficientRow, SameTextAgainStillRewritesTheBytesOfAChangeRow) {
    qvn::testing::ResetSeams();
    RowHost host(GainEditorRow());
    host.SetBytes({"02", "34", "56", "78"});
    host.row->BytesToDecimal();
    host.SetBytes({"f2", "34", "56", "78"});  // the same word, top nibble aside
    host.row->BytesToDecimal();
    EXPECT_EQ(host.Bytes(), "02 34 56 78");
}

TEST(CoefficientRow, LeavingAnEditConvertsUnlessTheRowIsFilledByItsWindow) {
    qvn::testing::ResetSeams();
    for (bool onExit : {true, false}) {
        SCOPED_TRACE(onExit);
        TCoefficientRowOptions o;
        o.ConvertOnExit = onExit;
        RowHost host(o);
        ASSERT_TRUE(qvn::testing::Type(host.c.Decimal, "0.5"));
        ASSERT_TRUE(qvn::testing::Click(host.Elsewhere));
        // Three spaces are the separators between four byte edits that are still empty.
        EXPECT_EQ(host.Bytes(), onExit ? "00 40 00 00" : "   ");
        host.SetBytes({"00", "80", "00", "00"});
        // Makes the word 00 80 00 01, one step above 1. Without exit conversion the decimal edit
        // keeps the 0.5 typed earlier.
        ASSERT_TRUE(qvn::testing::Type(host.c.Bytes[3], "01"));
        ASSERT_TRUE(qvn::testing::Click(host.Elsewhere));
        EXPECT_EQ(host.c.Decimal->Text(), onExit ? "1.00000011920928955078125" : "0.5");
    }
}

// The wide word has the same 23 fraction bits, so 1.5 again ends in c0 00 00, but its range is 48
// bits: 1e30 clamps to 7f followed by five ff bytes, with two sign bytes in front.
TEST(CoefficientRow, EightByteRowsCarryTheWideWord) {
    qvn::testing::ResetSeams();
    TCoefficientRowOptions o;
    o.ByteCount = 8;
    RowHost host(o);
    const struct {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"1.5", "00 00 00 00 00 c0 00 00"},
        {"-1", "ff ff ff ff ff 80 00 00"},
        {"1e30", "00 00 7f ff ff ff ff ff"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        host.c.Decimal->SetText(k.text);
        host.row->DecimalToBytes();
        EXPECT_EQ(host.Bytes(), k.bytes);
    }
    // The leading ab cd must be ignored, because the number is in the last six bytes alone: 1.5
    // plus one step.
    host.SetBytes({"ab", "cd", "00", "00", "00", "c0", "00", "01"});
    host.row->BytesToDecimal();
    EXPECT_EQ(host.c.Decimal->Text(), "1.50000011920928955078125");
}

// The complement is encoded from the decimal 1 - x, not from the alpha's bytes. For
// 0.0206178186687599 both numbers are cut toward zero, so 0x02a39a and 0x7d5c65 add up to
// 0x7fffff, one step short of 1; subtracting the word instead would give 0x7d5c66.
TEST(CoefficientRow, ComplementRowShowsOneMinusTheNumber) {
    qvn::testing::ResetSeams();
    TCoefficientRowOptions o;
    o.CanonicalAfterHex = true;
    ComplementPair pair(o);
    const struct {
        const char* text;
        const char* bytes;
        const char* oneMinus;
        const char* oneMinusBytes;
    } cases[] = {
        {"1.5", "00 c0 00 00", "-0.5", "ff c0 00 00"},
        {"0.0206178186687599", "00 02 a3 9a", "0.97938218133124", "00 7d 5c 65"},
        {"x", "00 00 00 00", "1", "00 80 00 00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        pair.alpha.c.Decimal->SetText(k.text);
        pair.alpha.row->DecimalToBytes();
        EXPECT_EQ(pair.alpha.Bytes(), k.bytes);
        EXPECT_EQ(pair.complement.c.Decimal->Text(), k.oneMinus);
        EXPECT_EQ(pair.complement.Bytes(), k.oneMinusBytes);
    }
    // Bytes to decimal recomputes the complement from the word.
    pair.alpha.SetBytes({"00", "40", "00", "00"});
    pair.alpha.row->BytesToDecimal();
    EXPECT_EQ(pair.complement.c.Decimal->Text(), "0.5");
    EXPECT_EQ(pair.complement.Bytes(), "00 40 00 00");
}

// A strict row refuses a text that is no number with the library's
// conversion error before any edit changes; what it takes it encodes as the
// lenient row does.
TEST(CoefficientRow, StrictRowRefusesTextThatIsNoNumber) {
    qvn::testing::ResetSeams();
    TCoefficientRowOptions o;
    o.Strict = true;
    ComplementPair pair(o);
    // A lenient row would read a leading number out of "1,5" and "0.5x". "inf" and "0x1p3" are
    // forms the C library's strtod accepts, so they show that the strict check is narrower than
    // that.
    for (const char* text : {"abc", "", "1,5", "0.5x", "inf", "0x1p3"}) {
        SCOPED_TRACE(text);
        // Both rows start from 0.5, so a conversion that stopped halfway would show up in the
        // alpha's bytes or in the complement's text.
        pair.alpha.SetBytes({"00", "40", "00", "00"});
        pair.complement.c.Decimal->SetText("0.5");
        pair.alpha.c.Decimal->SetText(text);
        EXPECT_THROW(pair.alpha.row->DecimalToBytes(), EConvertError);
        EXPECT_EQ(pair.alpha.Bytes(), "00 40 00 00");
        EXPECT_EQ(pair.complement.c.Decimal->Text(), "0.5");
    }
    const struct {
        const char* text;
        // Strict concerns the form of the text, not its size: blanks around the number are
        // accepted, and 1e30 still clamps to the largest word.
        const char* bytes;
    } taken[] = {{" 2E-1 ", "00 19 99 99"}, {"-.5", "ff c0 00 00"}, {"1e30", "07 ff ff ff"}};
    for (const auto& k : taken) {
        SCOPED_TRACE(k.text);
        pair.alpha.c.Decimal->SetText(k.text);
        pair.alpha.row->DecimalToBytes();
        EXPECT_EQ(pair.alpha.Bytes(), k.bytes);
    }
    // Leaving the edit shows the error, and the row stays as it was.
    pair.alpha.SetBytes({"00", "40", "00", "00"});
    ASSERT_TRUE(qvn::testing::Type(pair.alpha.c.Decimal, "abc"));
    ASSERT_TRUE(qvn::testing::Click(pair.alpha.Elsewhere));
    // Leaving the edit once must report once. Here the error arrives as a message, whereas the
    // direct DecimalToBytes() calls above throw it to the caller.
    ASSERT_EQ(qvn::testing::ShownMessages().size(), 1u);
    EXPECT_EQ(qvn::testing::ShownMessages()[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(pair.alpha.Bytes(), "00 40 00 00");
    qvn::testing::ResetSeams();
}

}  // namespace
