// The DRC window on chips of the simulated board: the alpha calculator and
// the coefficient rows with their complements, what Apply and Enter send,
// curve files (into the window's chip only), and the page 2 DRC buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "bus/BusStatus.h"
#include "family2/ChipWindowFixture.h"
#include "family2/DRCE7100Unit.h"
#include "family2/GainNodeTable.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "family2/ZOPPageDiagram.h"
#include "family2/ZOPPageFixture.h"
#include "platform/components/Testing.h"
#include "platform/system/Files.h"
#include "regmap/ConfigData7100.h"

namespace ui = qvn::testing;
using Bytes = std::vector<std::uint8_t>;
using qvn::test::PageBench;

namespace {

constexpr std::uint8_t kChip1 = 0x68, kChip2 = 0x6A;

const char* const kCurveFile =
    "/ curves\n"
    "T\n01 02 03 04 \n05 06 07 08 \n09 0a 0b 0c \n0d 0e 0f 10 \n"
    "K\n11 12 13 14 \n15 16 17 18 \n19 1a 1b 1c \n"
    "O\n21 22 23 24 \n25 26 27 28 \n29 2a 2b 2c \n2d 2e 2f 30 \n";

std::vector<std::string> Texts(const std::array<TEdit*, 4>& edits) {
    std::vector<std::string> t;
    for (TEdit* e : edits) t.push_back(e->Text());
    return t;
}

Bytes Register(int map, std::uint8_t sub, int size) {
    const std::uint8_t* p = ConfigDataForms[std::size_t(map)]->EntryAddress(sub);
    return Bytes(p, p + 1 + size);
}

// The block's one transfer as the map holds it: the first subaddress, then
// the data bytes of the five registers (energy, curves T, K, O, attack and
// decay).
Bytes BlockFrame(int map, std::uint8_t start) {
    Bytes out{kChip1, start};
    const int sizes[5] = {8, 16, 12, 16, 16};
    for (int k = 0; k < 5; ++k) {
        const Bytes r = Register(map, std::uint8_t(start + k), sizes[k]);
        out.insert(out.end(), r.begin() + 1, r.end());
    }
    return out;
}

class DRC : public qvn::test::ChipWindowTest<TDRCE7100Form> {
protected:
    DRC() : ChipWindowTest(DRCE7100Form, kChip1, kChip2, "CURVE.dr710x", kCurveFile) {}
};

TEST_F(DRC, WindowAsCreated) {
    EXPECT_EQ(window->ClientWidth(), 476);
    EXPECT_EQ(window->ClientHeight(), 468);
    EXPECT_FALSE(window->Ch1and2RadioButton->Checked());
    EXPECT_FALSE(window->Ch3RadioButton->Checked());
    EXPECT_EQ(window->TimeConstantEdit->Text(), "1");
    EXPECT_EQ(window->SampleRateEdit->Text(), "48000");
    EXPECT_EQ(window->AlphaEdit->Text(), "0.0206178186687599");
    EXPECT_FALSE(window->OneMinusEnergyAlpha->Enabled());
    EXPECT_TRUE(bench.Writes().empty());
}

// The label a user reads over an edit: the nearest label above it that
// shares some of its columns.
std::string LabelOver(TEdit* edit) {
    TWinControl* parent = edit->Parent();
    TLabel* best = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* l = dynamic_cast<TLabel*>(parent->Controls(i));
        if (!l || !l->Visible() || l->Top() + l->Height() > edit->Top()) continue;
        if (l->Left() >= edit->Left() + edit->Width() || l->Left() + l->Width() <= edit->Left()) continue;
        if (!best || l->Top() > best->Top()) best = l;
    }
    return best ? best->Caption() : "";
}

// The byte edits of a word read "Byte1" to "Byte4", those of its
// complement "Byte5" to "Byte8": the register's data bytes they stand for.
TEST_F(DRC, EveryByteEditIsLabelledWithItsRegisterByte) {
    for (std::size_t k = 0; k < window->ByteEdits.size(); ++k)
        for (std::size_t b = 0; b < 4; ++b) {
            const std::string expected = "Byte" + std::to_string(b + 1 + (k % 2 ? 4 : 0));
            EXPECT_EQ(LabelOver(window->ByteEdits[k][b]), expected) << window->ByteEdits[k][b]->Name();
        }
}

struct AlphaCase {
    const char* name;
    TBitBtn* TDRCE7100Form::*button;
    TEdit* TDRCE7100Form::*decimal;
    TEdit* TDRCE7100Form::*complement;
    int bytes;  // index of the word's byte edits; the complement's follow
};

class DRCAlpha : public DRC, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(DRCAlpha, AlphaButtonFillsTheWordAndItsComplement) {
    const AlphaCase& c = GetParam();
    Open(0, 1);
    ASSERT_TRUE(ui::Click((*window).*c.button));
    EXPECT_EQ(((*window).*c.decimal)->Text(), "0.0206178186687599");
    EXPECT_EQ(Texts(window->ByteEdits[std::size_t(c.bytes)]), (std::vector<std::string>{"00", "02", "a3", "9a"}));
    EXPECT_EQ(((*window).*c.complement)->Text(), "0.97938218133124");
    EXPECT_EQ(Texts(window->ByteEdits[std::size_t(c.bytes + 1)]),
              (std::vector<std::string>{"00", "7d", "5c", "65"}));
    EXPECT_TRUE(bench.Writes().empty()) << "conversions send nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DRCAlpha,
    ::testing::Values(AlphaCase{"Energy", &TDRCE7100Form::EnergyAlphaBitBtn, &TDRCE7100Form::EnergyAlpha,
                                &TDRCE7100Form::OneMinusEnergyAlpha, 0},
                      AlphaCase{"Attack", &TDRCE7100Form::AttackAlphaBitBtn, &TDRCE7100Form::AttackAlpha,
                                &TDRCE7100Form::OneMinusAttackAlpha, 2},
                      AlphaCase{"Decay", &TDRCE7100Form::DecayAlphaBitBtn, &TDRCE7100Form::DecayAlpha,
                                &TDRCE7100Form::OneMinusDecayAlpha, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DRC, NegativeComplementOfOneAndAHalf) {
    Open(0, 1);
    ASSERT_TRUE(ui::Type(window->EnergyAlpha, "1.5"));
    ASSERT_TRUE(ui::Click(window->EnergyFltBitBtn));
    EXPECT_EQ(Texts(window->ByteEdits[0]), (std::vector<std::string>{"00", "c0", "00", "00"}));
    EXPECT_EQ(window->OneMinusEnergyAlpha->Text(), "-0.5");
    EXPECT_EQ(Texts(window->ByteEdits[1]), (std::vector<std::string>{"ff", "c0", "00", "00"}));
}

TEST_F(DRC, ApplyOnChannelThreeSendsTheFiveRegistersInOrderAndLoadsNoFile) {
    const std::uint8_t energy[9] = {0xB6, 0x00, 0x40, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04};
    ConfigDataForms[0]->StoreRegister(0xB6, energy);
    Open(0, 3);
    ASSERT_EQ(window->ComboBox1->Text(), "CURVE.DR710X");
    const Bytes t = Register(0, 0xB7, 16), k = Register(0, 0xB8, 12), o = Register(0, 0xB9, 16);
    ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
    const std::vector<Bytes> w = bench.Writes();
    ASSERT_EQ(w.size(), 5u);
    // The second word of the energy register is sent as the complement of
    // the first, not as the map held it.
    EXPECT_EQ(w[0], (Bytes{kChip1, 0xB6, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00}));
    Bytes et{kChip1}, ek{kChip1}, eo{kChip1};
    et.insert(et.end(), t.begin(), t.end());
    ek.insert(ek.end(), k.begin(), k.end());
    eo.insert(eo.end(), o.begin(), o.end());
    EXPECT_EQ(w[1], et);
    EXPECT_EQ(w[2], ek);
    EXPECT_EQ(w[3], eo);
    EXPECT_EQ(w[4][1], 0xBA);
    EXPECT_EQ(w[4].size(), 18u);
    EXPECT_EQ(Register(0, 0xB7, 16), t) << "no file was loaded";
}

// Alphas with low-order bits that single precision cannot hold: opening the
// window, passing the focus through the alpha edits and Apply send them as
// the map holds them, and the complements as the window first showed them.
TEST_F(DRC, UntouchedAlphasGoOutByteForByte) {
    const std::uint8_t energy[9] = {0xB1, 0x01, 0x23, 0x45, 0x67, 0, 0, 0, 0};
    const std::uint8_t attackDecay[17] = {0xB5, 0xFE, 0xDC, 0xBA, 0x99, 0, 0, 0, 0, 0x07, 0x65, 0x43, 0x21};
    ConfigDataForms[0]->StoreRegister(0xB1, energy);
    ConfigDataForms[0]->StoreRegister(0xB5, attackDecay);
    Open(0, 1);
    std::vector<std::vector<std::string>> shown;
    for (const auto& edits : window->ByteEdits) shown.push_back(Texts(edits));
    for (TEdit* edit : {window->EnergyAlpha, window->AttackAlpha, window->DecayAlpha}) ASSERT_TRUE(ui::Click(edit));
    for (int word : {0, 2, 4}) ASSERT_TRUE(ui::Click(window->ByteEdits[std::size_t(word)][3]));
    ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Texts(window->ByteEdits[i]), shown[i]) << i;
    const std::vector<Bytes> w = bench.Writes();
    ASSERT_EQ(w.size(), 5u);
    ASSERT_EQ(w[0].size(), 10u);
    ASSERT_EQ(w[4].size(), 18u);
    EXPECT_EQ(Bytes(w[0].begin() + 2, w[0].begin() + 6), Bytes(energy + 1, energy + 5));
    EXPECT_EQ(Bytes(w[4].begin() + 2, w[4].begin() + 6), Bytes(attackDecay + 1, attackDecay + 5));
    EXPECT_EQ(Bytes(w[4].begin() + 10, w[4].begin() + 14), Bytes(attackDecay + 9, attackDecay + 13));
}

TEST_F(DRC, EnterLoadsTheCurvesIntoThisChipsMapOnlyAndWritesTheBlock) {
    const Bytes otherT = Register(1, 0xB2, 16), otherK = Register(1, 0xB3, 12), otherO = Register(1, 0xB4, 16);
    Open(0, 1);
    ConfigDataForms[0]->SetChanged(0);
    ASSERT_TRUE(ui::Click(window->FilterEnterBitBtn));
    const std::vector<Bytes> w = bench.Writes();
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(w[0].size(), 2u + 68u);
    EXPECT_EQ(w[0][1], 0xB1);
    EXPECT_EQ(Bytes(w[0].begin() + 10, w[0].begin() + 14), (Bytes{0x01, 0x02, 0x03, 0x04}));
    EXPECT_EQ(Bytes(w[0].begin() + 26, w[0].begin() + 30), (Bytes{0x11, 0x12, 0x13, 0x14}));
    EXPECT_EQ(Bytes(w[0].begin() + 38, w[0].begin() + 42), (Bytes{0x21, 0x22, 0x23, 0x24}));
    EXPECT_EQ(ConfigDataForms[0]->Changed(), 1);
    EXPECT_EQ(Register(1, 0xB2, 16), otherT) << "the other chip's map is untouched";
    EXPECT_EQ(Register(1, 0xB3, 12), otherK);
    EXPECT_EQ(Register(1, 0xB4, 16), otherO);
}

TEST_F(DRC, OkSendsAndHidesCancelOnlyHides) {
    Open(0, 1);
    ASSERT_TRUE(ui::Click(window->CancelBitBtn));
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(bench.Writes().empty());
    window->Show();
    ASSERT_TRUE(ui::Click(window->AOKBitBtn));
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(bench.Writes().size(), 5u);
}

TEST_F(DRC, PageTwoDRCButtonsOpenTheWindowOnTheirChipAndBlock) {
    const std::uint8_t attack[17] = {0xBA, 0x00, 0x80, 0x00, 0x00};
    ConfigDataForms[1]->StoreRegister(0xBA, attack);
    ZOPPage2[1]->Show();
    ASSERT_TRUE(ui::Click(ZOPPage2[1]->DRCButtons[1]));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->DeviceIndex(), 1);
    EXPECT_TRUE(window->Ch3RadioButton->Checked());
    EXPECT_FALSE(window->Ch1and2RadioButton->Checked());
    EXPECT_EQ(Texts(window->ByteEdits[2]), (std::vector<std::string>{"00", "80", "00", "00"}));
    ASSERT_TRUE(ui::Click(ZOPPage2[1]->DRCButtons[0]));
    EXPECT_TRUE(window->Ch1and2RadioButton->Checked());
    EXPECT_FALSE(window->Ch3RadioButton->Checked());
}

}  // namespace

namespace {

// A text that is no number in an alpha edit or a calculator edit stops the
// click that takes the focus from it with the library's conversion error:
// nothing is sent and no edit of the window changes.
TEST_F(DRC, TextThatIsNoNumberStopsApplyWithTheConversionError) {
    const std::uint8_t energy[9] = {0xB1, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00};
    for (TEdit* TDRCE7100Form::*edit : {&TDRCE7100Form::EnergyAlpha, &TDRCE7100Form::AttackAlpha,
                                        &TDRCE7100Form::DecayAlpha, &TDRCE7100Form::TimeConstantEdit,
                                        &TDRCE7100Form::SampleRateEdit}) {
        ConfigDataForms[0]->StoreRegister(0xB1, energy);
        Open(0, 1);
        SCOPED_TRACE(((*window).*edit)->Name());
        std::vector<std::string> before;
        for (const auto& row : window->ByteEdits)
            for (TEdit* e : row) before.push_back(e->Text());
        ui::ClearShownMessages();
        ASSERT_TRUE(ui::Type((*window).*edit, "abc"));
        ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
        ASSERT_EQ(ui::ShownMessages().size(), 1u);
        EXPECT_EQ(ui::ShownMessages()[0].text, "'abc' is not a valid floating point value.");
        EXPECT_TRUE(bench.Writes().empty());
        EXPECT_TRUE(window->Visible());
        std::vector<std::string> after;
        for (const auto& row : window->ByteEdits)
            for (TEdit* e : row) after.push_back(e->Text());
        EXPECT_EQ(after, before);
        EXPECT_EQ(window->AlphaEdit->Text(), "0.0206178186687599");
        // Put right, the same click goes through.
        ASSERT_TRUE(ui::Type((*window).*edit, "1"));
        ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
        EXPECT_EQ(bench.Writes().size(), 5u);
    }
}

TEST_F(DRC, CalculatorThroughTheWindowAndAZeroRateGivesOne) {
    Open(0, 1);
    ASSERT_TRUE(ui::Type(window->TimeConstantEdit, "10"));
    ASSERT_TRUE(ui::Click(window->TimeConstantEnterBitBtn));
    EXPECT_EQ(window->AlphaEdit->Text(), "0.00208116470070074");
    // A zero rate is taken as 1 Hz (the edit shows it): 1 - exp(-100) is 1
    // in double precision, a full coefficient with a zero complement.
    ASSERT_TRUE(ui::Type(window->SampleRateEdit, "0"));
    ASSERT_TRUE(ui::Click(window->DecayAlphaBitBtn));  // leaving the rate runs the calculator first
    EXPECT_EQ(window->SampleRateEdit->Text(), "1");
    EXPECT_EQ(window->TimeConstantEdit->Text(), "10");
    EXPECT_EQ(window->AlphaEdit->Text(), "1");
    EXPECT_EQ(window->DecayAlpha->Text(), "1");
    EXPECT_EQ(Texts(window->ByteEdits[4]), (std::vector<std::string>{"00", "80", "00", "00"}));
    EXPECT_EQ(window->OneMinusDecayAlpha->Text(), "0");
    EXPECT_EQ(Texts(window->ByteEdits[5]), (std::vector<std::string>{"00", "00", "00", "00"}));
    EXPECT_TRUE(bench.Writes().empty()) << "the calculator sends nothing";
}

TEST_F(DRC, WithoutCurveFilesTheListSaysSoAndEnterWritesTheMapUnchanged) {
    for (const auto& e : std::filesystem::directory_iterator(bench.dir.Path()))
        if (qvn::sys::WildcardMatch("*.DR710X", e.path().filename().string())) std::filesystem::remove(e.path());
    ui::ClearShownMessages();
    // The first opening refreshes the list twice: once for the chip, once
    // more when the block's radio button becomes checked.
    Open(0, 1);
    ASSERT_EQ(ui::ShownMessages().size(), 2u);
    for (const ui::ShownMessage& m : ui::ShownMessages()) EXPECT_EQ(m.text, "No DR710X Files Exist");
    EXPECT_EQ(window->ComboBox1->Text(), "Filter Set 1");

    const Bytes block = BlockFrame(0, 0xB1);
    ASSERT_TRUE(ui::Click(window->FilterEnterBitBtn));
    EXPECT_EQ(bench.status.texts.back(), "Error: Filter Set 1");
    EXPECT_EQ(bench.Writes(), std::vector<Bytes>{block});
}

// A failure inside the load (here the status line cannot take the report of
// a missing file) hides the window and shows the low-resources warning; the
// block still goes out from the map as it is.
TEST_F(DRC, AFailingCurveLoadHidesTheWindowAndWarns) {
    Open(0, 3);
    window->ComboBox1->SetText("MISSING.DR710X");
    const Bytes block = BlockFrame(0, 0xB6);
    const qvn::bus::StatusSink previous =
        qvn::bus::SetStatusSink([](const std::string&, bool) { throw std::bad_alloc(); });
    const bool clicked = ui::Click(window->FilterEnterBitBtn);
    qvn::bus::SetStatusSink(previous);
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(bench.host.warnings, 1);
    EXPECT_EQ(bench.Writes(), std::vector<Bytes>{block});
}

// Enter and Apply redraw both pages' node glyphs from the chip's map.
TEST_F(DRC, EnterAndApplyRefreshTheChipsPageGlyphs) {
    using qvn::family2::kGainNodeTable;
    const int rows[2] = {0, qvn::family2::kPage1NodeCount};  // the first node of page 1 and of page 2
    auto glyph = [](int row) {
        return qvn::test::GlyphColour(qvn::test::PageOf(kGainNodeTable[std::size_t(row)].Page, 0)->NodeButton(row));
    };
    Open(0, 1);
    const struct {
        TBitBtn* TDRCE7100Form::*button;
        const char* gain;
        TColor colour;
    } cases[] = {{&TDRCE7100Form::FilterEnterBitBtn, "1", qvn::family2::kGlyphOne},
                 {&TDRCE7100Form::ApplyBitBtn, "0.5", qvn::family2::kGlyphOther},
                 {&TDRCE7100Form::FilterEnterBitBtn, "0", qvn::family2::kGlyphZero}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        for (int row : rows)
            qvn::family2::SetGainOfNode(*ConfigDataForms[0], kGainNodeTable[std::size_t(row)], c.gain);
        for (int row : rows) ASSERT_NE(glyph(row), c.colour) << "not redrawn yet";
        ASSERT_TRUE(ui::Click(window.get()->*c.button));
        for (int row : rows) EXPECT_EQ(glyph(row), c.colour) << row;
    }
}

}  // namespace
