// The dither window on a chip of the simulated board: what the density and
// sample-size buttons fill in, what Apply and opening send, and what the
// window shows from the chip's register map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "bus/I2CBusMaster.h"
#include "family2/Dither7100Unit.h"
#include "family2/GainNodeTable.h"
#include "family2/ZOPPageDiagram.h"
#include "family2/ZOPPageFixture.h"
#include "platform/components/Testing.h"
#include "regmap/ConfigData7100.h"
#include "support/RecordingHost.h"
#include "support/SimBoard.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

// The tests use the second place, address 0x6A at index 1, so a window that fell back to index 0
// would be noticed.
constexpr std::uint8_t kChip = 0x6A;
constexpr int kPosition = 1;

// Puts address and subaddress before the data. With empty data the result is the bare subaddress
// write that precedes a read-back.
Bytes Frame(std::uint8_t subaddress, Bytes data) {
    Bytes f = {kChip, subaddress};
    for (std::uint8_t b : data) f.push_back(b);
    return f;
}

// Everything Apply sends, in its order; the seeds are followed by their
// read-back's subaddress write.
std::vector<Bytes> ApplyFrames(Bytes mix, Bytes seeds, Bytes g1, Bytes g2, Bytes g3) {
    return {Frame(0xC6, mix), Frame(0xC7, seeds), Frame(0xC7, {}), Frame(0x7F, g1), Frame(0x80, g2),
            Frame(0x81, g3)};
}

class DitherWindow : public ::testing::Test {
protected:
    DitherWindow() {
        // Resets the test hooks before any window exists, so nothing set by an earlier test
        // reaches this one.
        qvn::testing::ResetSeams();
        chip = &bus.board.AddChip(kChip);
        // The chip keeps the seeds, so their read-back agrees at once.
        chip->readSource = [c = chip](int index) -> std::uint8_t {
            // Searches from the newest write back for the last full one to 0xC7: a subaddress and
            // four data bytes, five in all. The size check passes over the bare subaddress write
            // of the read-back itself. As element 0 is the subaddress, index 1 gives the first
            // seed byte.
            for (auto w = c->writes.rbegin(); w != c->writes.rend(); ++w)
                if (w->size() == 5 && (*w)[0] == 0xC7) return (*w)[std::size_t(index)];
            return 0;
        };
        bus.board.SetTracing(false);
        // The window is given only its position, so the map has to be in this slot before the
        // window is built.
        ConfigDataForms[kPosition] = &map;
        Reopen();
        // Starts the change mark from zero, so that tests can tell whether sending has set it.
        map.SetChanged(0);
    }
    // Replaces the window by a new one while the map stays. Whatever the new window shows after
    // SelectDevice can therefore only come from the map.
    void Reopen() {
        form = std::make_unique<TDither7100Form>(kPosition, nullptr, nullptr, kChip);
        form->Show();
    }
    ~DitherWindow() override {
        // The window goes first, while the map is still in its slot; after that the slot is
        // cleared so that it does not point to a destroyed map.
        form.reset();
        ConfigDataForms[kPosition] = nullptr;
    }

    // The row's four byte fields as one text with single blanks, such as "00 80 00 00".
    std::string Row(int i) const {
        std::string s;
        for (TEdit* e : form->ByteEdits[std::size_t(i)]) s += (s.empty() ? "" : " ") + e->Text();
        return s;
    }
    // Writes straight into the map, past the entry's leading byte, without sending. The length is
    // not checked, so the data must fit the register.
    void SetData(std::uint8_t subaddress, Bytes data) {
        std::copy(data.begin(), data.end(), map.EntryAddress(subaddress) + 1);
    }
    Bytes Data(std::uint8_t subaddress, std::size_t n) {
        const std::uint8_t* e = map.EntryAddress(subaddress);
        return Bytes(e + 1, e + 1 + n);
    }
    std::vector<Bytes> Sent() const { return bus.board.WriteFrames(); }

    qvn::test::SimBus bus;
    qvn::test::RecordingHost host;
    // Points to the chip on the bus's board, which is declared earlier and so outlives this
    // pointer.
    qvn::test::SimChip* chip = nullptr;
    TConfigData7100Form map{kChip};
    // Declared last and therefore destroyed first, before the map and the bus it works with.
    std::unique_ptr<TDither7100Form> form;
};

TEST_F(DitherWindow, BuiltHiddenWithNothingCheckedAndNothingSent) {
    // A window built on its own starts hidden; the fixture's one is visible only because Reopen
    // shows it.
    EXPECT_FALSE(TDither7100Form().Visible());
    EXPECT_EQ(form->ClientWidth(), 414);
    EXPECT_EQ(form->ClientHeight(), 465);
    for (int i = 0; i < TDither7100Form::kRows; ++i) {
        EXPECT_EQ(form->DecimalEdits[std::size_t(i)]->Text(), "0.0");
        EXPECT_EQ(Row(i), "00 00 00 00");
    }
    EXPECT_EQ(form->LFSR1seed->Text(), "00");
    EXPECT_EQ(form->LFSR2seed->Text(), "00");
    for (TRadioButton* r : form->SampleSizeRadioButtons) EXPECT_FALSE(r->Checked()) << r->Caption();
    EXPECT_FALSE(form->PDFModeTriangularRadioButton->Checked());
    EXPECT_EQ(form->SampleSizeRadioButtons[3]->Caption(), "24 bit Sample Size");
    // Building and showing send nothing; selecting a device or Apply does.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DitherWindow, TriangularWith24BitSamplesIsSentByApply) {
    ASSERT_TRUE(qvn::testing::Click(form->PDFModeTriangularRadioButton));
    ASSERT_TRUE(qvn::testing::Click(form->SampleSizeRadioButtons[3]));
    // The two clicks only fill in fields.
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(qvn::testing::Click(form->ApplyBitBtn));
    // 0x00001000 in 5.23 is 1 / 2048.
    const Bytes gain = {0x00, 0x00, 0x10, 0x00};
    EXPECT_EQ(Sent(), ApplyFrames({0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0, 0, 0, 0}, gain, gain, gain));
    // Apply stores what it sends in the map as well, so a later opening finds it there.
    EXPECT_EQ(Data(0x7F, 4), gain);
    EXPECT_EQ(Data(0xC6, 8), (Bytes{0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(map.Changed(), 1);
}

TEST_F(DitherWindow, DensityAndSampleSizeFillTheRows) {
    // size -1: no sample-size button is clicked.
    const struct {
        // A pointer to member, because each case builds a new window and a plain button pointer
        // would refer to the old one.
        TRadioButton* TDither7100Form::*density;
        int size;
        const char* lfsr1;
        const char* lfsr2;
        // Expected in all three gain rows. Quadrature gives half of the triangular gain of the
        // same size: for size 0 that is 0x00080000 (0.0625) against 0x00100000 (0.125).
        const char* gain;
    } cases[] = {
        {&TDither7100Form::PDFModeTriangularRadioButton, 0, "00 80 00 00", "00 00 00 00", "00 10 00 00"},
        {&TDither7100Form::PDFModeQuadratureRadioButton, 0, "00 80 00 00", "00 80 00 00", "00 08 00 00"},
        {&TDither7100Form::PDFModeTriangularRadioButton, 1, "00 80 00 00", "00 00 00 00", "00 04 00 00"},
        {&TDither7100Form::PDFModeQuadratureRadioButton, 1, "00 80 00 00", "00 80 00 00", "00 02 00 00"},
        {&TDither7100Form::PDFModeTriangularRadioButton, 2, "00 80 00 00", "00 00 00 00", "00 01 00 00"},
        {&TDither7100Form::PDFModeQuadratureRadioButton, 2, "00 80 00 00", "00 80 00 00", "00 00 80 00"},
        {&TDither7100Form::PDFModeQuadratureRadioButton, 3, "00 80 00 00", "00 80 00 00", "00 00 08 00"},
        {&TDither7100Form::PDFModeTriangularRadioButton, 4, "00 80 00 00", "00 00 00 00", "00 00 00 10"},
        {&TDither7100Form::PDFModeQuadratureRadioButton, 4, "00 80 00 00", "00 80 00 00", "00 00 00 08"},
        {&TDither7100Form::PDFModeOffRadioButton, 0, "00 00 00 00", "00 00 00 00", "00 00 00 00"},
        // No sample size: the gains stay as typed, except with OFF.
        {&TDither7100Form::PDFModeQuadratureRadioButton, -1, "00 80 00 00", "00 80 00 00", "00 40 00 00"},
        {&TDither7100Form::PDFModeOffRadioButton, -1, "00 00 00 00", "00 00 00 00", "00 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (form.get()->*c.density)->Caption() << " size " << c.size);
        Reopen();
        // Rows 0 and 1 are the mix, the rest the gains. Typing 0.5 leaves 00 40 00 00 there, a
        // value no button produces, so an untouched gain can be told from a filled one.
        for (int i = 2; i < TDither7100Form::kRows; ++i)
            ASSERT_TRUE(qvn::testing::Type(form->DecimalEdits[std::size_t(i)], "0.5"));
        // The size is chosen before the density, so the click on the density button must take
        // account of a size already set.
        if (c.size >= 0) form->SampleSizeRadioButtons[std::size_t(c.size)]->SetChecked(true);
        ASSERT_TRUE(qvn::testing::Click(form.get()->*c.density));
        EXPECT_EQ(Row(0), c.lfsr1);
        EXPECT_EQ(Row(1), c.lfsr2);
        for (int i = 2; i < TDither7100Form::kRows; ++i) EXPECT_EQ(Row(i), c.gain);
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DitherWindow, SeedsAndGainsComeBackOnOpeningAndAreSentAgain) {
    ASSERT_TRUE(qvn::testing::Type(form->LFSR1seed, "a5"));
    ASSERT_TRUE(qvn::testing::Type(form->LFSR2seed, "3c"));
    ASSERT_TRUE(qvn::testing::Type(form->DecimalEdits[2], "0.25"));
    ASSERT_TRUE(qvn::testing::Type(form->DecimalEdits[3], "-1"));
    // 0.1 * 2^23 is 838860.8; the fraction is cut off, not rounded, which gives 0x000CCCCC.
    ASSERT_TRUE(qvn::testing::Type(form->DecimalEdits[4], "0.1"));
    ASSERT_TRUE(qvn::testing::Click(form->ApplyBitBtn));
    // The two seeds travel in the last two bytes of the four-byte register, and the untouched mix
    // goes out as zeros.
    const auto frames = ApplyFrames(Bytes(8, 0), {0x00, 0x00, 0xA5, 0x3C}, {0x00, 0x20, 0x00, 0x00},
                                    {0xFF, 0x80, 0x00, 0x00}, {0x00, 0x0C, 0xCC, 0xCC});
    EXPECT_EQ(Sent(), frames);

    bus.board.Clear();
    Reopen();
    // Selecting the device fills the fields from the map and sends everything again, so the frames
    // checked at the end equal those of Apply.
    form->SelectDevice(kPosition, "2nd 7100 Page 2");
    EXPECT_EQ(form->Caption(), "2nd 7100 Page 2");
    EXPECT_EQ(form->LFSR1seed->Text(), "a5");
    EXPECT_EQ(form->LFSR2seed->Text(), "3c");
    EXPECT_EQ(Row(2), "00 20 00 00");
    EXPECT_EQ(Row(3), "ff 80 00 00");
    EXPECT_EQ(Row(4), "00 0c cc cc");
    EXPECT_EQ(form->DecimalEdits[3]->Text(), "-1.00000000000000000000000");
    EXPECT_EQ(Sent(), frames);
}

// A stored word comes back as its whole decimal text, sign first, in every
// row: the field is wide enough for the longest ("-16.000...").
TEST_F(DitherWindow, ReopenedRowsShowTheirWholeDecimalTexts) {
    // The values cover the ends of the range: F8 00 00 00 is -16, the lowest 5.23 number, and 07
    // FF FF FF further down is the highest, just below 16. FF 40 00 00 is -1.5, and four times FF
    // is the smallest negative step.
    SetData(0xC6, {0xF8, 0x00, 0x00, 0x00, 0xFF, 0x40, 0x00, 0x00});
    SetData(0x7F, {0x00, 0x80, 0x00, 0x00});
    SetData(0x80, {0x07, 0xFF, 0xFF, 0xFF});
    SetData(0x81, {0xFF, 0xFF, 0xFF, 0xFF});
    form->SelectDevice(kPosition, "2nd 7100 Page 2");
    EXPECT_EQ(form->DecimalEdits[0]->Text(), "-16.00000000000000000000000");
    for (TEdit* field : form->DecimalEdits) {
        SCOPED_TRACE(field->Name() + " " + field->Text());
        // First character 0 and last character equal to the length mean that the whole text fits
        // the field without scrolling.
        EXPECT_EQ(qvn::testing::FirstShownCharacter(field), 0);
        EXPECT_EQ(qvn::testing::LastShownCharacter(field), int(field->Text().size()));
    }
}

TEST_F(DitherWindow, ByteEditsWinOverTheDecimalTextOnApply) {
    ASSERT_TRUE(qvn::testing::Type(form->DecimalEdits[2], "0.5"));
    // Moving on to this field takes the focus from row 2, which converts its 0.5 to 00 40 00 00
    // before the byte is replaced below.
    ASSERT_TRUE(qvn::testing::Type(form->DecimalEdits[0], "0.25"));
    // Set by code: no edit loses focus, so nothing converts.
    form->ByteEdits[2][1]->SetText("11");
    bus.board.Clear();
    ASSERT_TRUE(qvn::testing::Click(form->ApplyBitBtn));
    // The mix row's text was converted when its edit lost focus to Apply.
    EXPECT_EQ(Sent(), ApplyFrames({0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0, 0, 0, 0},
                                  {0x00, 0x11, 0x00, 0x00}, {0, 0, 0, 0}, {0, 0, 0, 0}));
    // The map holds the byte that was set, not the 0x40 that the decimal text stands for.
    EXPECT_EQ(Data(0x7F, 4), (Bytes{0x00, 0x11, 0x00, 0x00}));
}

TEST_F(DitherWindow, StoredWordsComeBackCanonicalAndAreSentSo) {
    const struct {
        // Only the low 28 bits of a word count, and bit 27 is the sign that fills the top four. 10
        // 80 00 00 has bit 27 clear, so its top digit becomes 0; 08 00 00 00 has it set and
        // becomes F8 00 00 00.
        Bytes stored;
        Bytes canonical;
    } cases[] = {
        {{0x10, 0x80, 0x00, 0x00}, {0x00, 0x80, 0x00, 0x00}},
        {{0xF0, 0x80, 0x00, 0x00}, {0x00, 0x80, 0x00, 0x00}},
        {{0x08, 0x00, 0x00, 0x00}, {0xF8, 0x00, 0x00, 0x00}},
        {{0x01, 0x00, 0x00, 0x01}, {0x01, 0x00, 0x00, 0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.stored[0]));
        // The mix register holds two words, so the stored word is put in twice.
        Bytes mix = c.stored;
        mix.insert(mix.end(), c.stored.begin(), c.stored.end());
        SetData(0xC6, mix);
        for (std::uint8_t s : {0x7F, 0x80, 0x81}) SetData(s, c.stored);
        bus.board.Clear();
        form->SelectDevice(kPosition, "2nd 7100 Page 2");
        Bytes sentMix = c.canonical;
        sentMix.insert(sentMix.end(), c.canonical.begin(), c.canonical.end());
        EXPECT_EQ(Sent(), ApplyFrames(sentMix, {0, 0, 0, 0}, c.canonical, c.canonical, c.canonical));
        // The canonical form also replaces the stored word in the map.
        EXPECT_EQ(Data(0x80, 4), c.canonical);
    }
}

// A failure while sending (here a refused transfer whose report cannot be
// made) hides the window and shows the low-resources warning, on Apply and
// on an opening; the rest of the sends are dropped.
TEST_F(DitherWindow, AFailureWhileSendingHidesTheWindowAndWarns) {
    chip->refuseAddress = true;
    const TI2CBusMaster::TransferFailureHook previous =
        TI2CBusMaster::SetTransferFailureHook([] { throw std::bad_alloc(); });
    // Kept for later instead of asserted here: a failing ASSERT would leave the test with the
    // throwing hook still installed.
    const bool clicked = qvn::testing::Click(form->ApplyBitBtn);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(host.warnings, 1);
    form->OpenFor(kPosition, "2nd 7100 Page 2");
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(host.warnings, 2);
    TI2CBusMaster::SetTransferFailureHook(previous);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(bus.board.Transfers().size(), 2u) << "each stops at its first transfer";
    // Neither attempt got far enough to mark the map as changed.
    EXPECT_EQ(map.Changed(), 0);
}

TEST(DitherPageButtons, EachDitherButtonOpensTheWindowOnItsChipAndSendsIt) {
    qvn::test::PageBench bench({{"ZVA7001", 0x68}, {"ZVA7100", kChip}});
    TDither7100Form window;
    // The page's buttons work on this global window, so it must be set before the clicks; it is
    // cleared at the end, before the local window is gone.
    Dither7100Form = &window;
    ZOPPage2[1]->Show();
    const Bytes seeds = {0x00, 0x00, 0x12, 0x34};
    const Bytes unity = {0x00, 0x80, 0x00, 0x00};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Written directly into the chip's map, so the window can know these values only by
        // reading the map when it opens.
        std::copy(seeds.begin(), seeds.end(), ConfigDataForms[1]->EntryAddress(0xC7) + 1);
        std::copy(unity.begin(), unity.end(), ConfigDataForms[1]->EntryAddress(0x7F) + 1);
        bench.ClearWrites();
        // Hidden again before each click, so that being visible afterwards is the work of this
        // button.
        window.Hide();
        ASSERT_TRUE(qvn::testing::Click(ZOPPage2[1]->DitherButtons[std::size_t(i)]));
        EXPECT_TRUE(window.Visible());
        EXPECT_EQ(window.DeviceIndex(), 1);
        EXPECT_EQ(window.Caption(), ZOPPage2[1]->Caption());
        EXPECT_EQ(window.LFSR2seed->Text(), "34");
        // The bench's chip does not keep the seeds: their read-back repeats
        // the write, which this test leaves aside.
        std::vector<Bytes> sent = bench.Writes();
        ASSERT_GE(sent.size(), 2u);
        // The seeds come second, right after the mix, and this first write is checked before all
        // frames to 0xC7 are removed.
        EXPECT_EQ(sent[1], Frame(0xC7, seeds));
        std::erase_if(sent, [](const Bytes& f) { return f[1] == 0xC7; });
        EXPECT_EQ(sent, (std::vector<Bytes>{Frame(0xC6, Bytes(8, 0)), Frame(0x7F, unity),
                                            Frame(0x80, Bytes(4, 0)), Frame(0x81, Bytes(4, 0))}));
        // The page shows the gains it was sent.
        auto glyph = [](const char* source, const char* destination) {
            // The node is looked up by its source and destination, and its row number leads to the
            // button on the page.
            TSpeedButton* b = ZOPPage2[1]->NodeButton(qvn::family2::FindGainNode(source, destination));
            return qvn::test::GlyphColour(b);
        };
        // Dither1 to o has the gain from 0x7F, which was set to 1.0; Dither2 to p has the one from
        // 0x80, still zero.
        EXPECT_EQ(glyph("Dither1", "o"), qvn::family2::kGlyphOne);
        EXPECT_EQ(glyph("Dither2", "p"), qvn::family2::kGlyphZero);
    }
    Dither7100Form = nullptr;
}

}  // namespace
