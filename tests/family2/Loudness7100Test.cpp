// The loudness window on chips of the simulated board: what Apply sends and
// in which order, the conversions of the four rows, reloading on a channel
// change, filter files (into the window's chip only), and the page 2 Loud
// buttons that open it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/DeviceTable.h"
#include "bus/BusStatus.h"
#include "drivers/ZVA7100.h"
#include "family2/ChipWindowFixture.h"
#include "family2/Loudness7100Unit.h"
#include "family2/ZOPPageFixture.h"
#include "platform/components/Testing.h"
#include "platform/system/Files.h"
#include "platform/system/Numbers.h"
#include "regmap/ConfigData7100.h"

namespace ui = qvn::testing;
using Bytes = std::vector<std::uint8_t>;
using qvn::test::PageBench;

namespace {

// Positions 0 and 1 of the device table in this file; the address opens each frame the chip is
// sent.
constexpr std::uint8_t kChip1 = 0x68, kChip2 = 0x6A;

// A filter file whose biquad differs from every register's default.
const char* const kBoostFile =
    "/ boost\n"
    "L\n"
    "01 02 03 04 \n"
    "05 06 07 08 \n"
    "09 0a 0b 0c \n"
    "0d 0e 0f 10 \n"
    "11 12 13 14 \n";

// The count limits the loop to the edits a row really uses: four for LG and G, eight for LO and O,
// although the array has eight places for every row.
std::vector<std::string> EditTexts(const std::array<TEdit*, 8>& edits, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(edits[std::size_t(i)]->Text());
    return texts;
}

// The base class supplies the bench, the window and Open, which takes the device position and then
// the channel, both as numbers, the channel counted from 1.
class Loudness : public qvn::test::ChipWindowTest<TLoudness7100Form> {
protected:
    Loudness() : ChipWindowTest(Loudness7100Form, kChip1, kChip2, "BOOST.ld710x", kBoostFile) {}
    // The sample folder's own loudness files, but for those named.
    void RemoveFilterFilesBut(const std::vector<std::string>& keep) {
        // The comparison with keep is exact, so names must be given in the case they have on disk,
        // such as BOOST.ld710x, even though the window lists them in capitals.
        for (const std::string& name : qvn::sys::FindFiles("*.LD710X", 50, bench.dir.Path().string()))
            if (std::find(keep.begin(), keep.end(), name) == keep.end())
                std::filesystem::remove(bench.dir.Path() / name);
    }
    // Returns void because the ASSERT macros leave a function with a bare return. A failure ends
    // this helper, not the test that called it.
    void TypeBytes(int row, const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            ASSERT_TRUE(ui::Type(window->ByteEdits[std::size_t(row)][i], texts[i]));
    }
};

// The order is LG, G, LO, O, which is not the order of the registers: on channel 2 that is A7, A9,
// A8, AA. Bytes typed into the edits go out directly, without a press of a conversion button
// first.
TEST_F(Loudness, ApplySendsTheFourRowsOfTheChannelInOrder) {
    Open(0, 2);
    TypeBytes(TLoudness7100Form::LG, {"00", "80", "00", "00"});
    TypeBytes(TLoudness7100Form::O, {"00", "00", "00", "00", "01", "00", "00", "00"});
    ConfigDataForms[0]->SetChanged(0);
    ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
    // An entry starts with its register address, so 5 bytes are a one-word register and 9 a
    // two-word one. The untouched rows G and LO are expected just as the map holds them.
    const Bytes g(ConfigDataForms[0]->EntryAddress(0xA9), ConfigDataForms[0]->EntryAddress(0xA9) + 5);
    const Bytes lo(ConfigDataForms[0]->EntryAddress(0xA8), ConfigDataForms[0]->EntryAddress(0xA8) + 9);
    Bytes expectG{kChip1}, expectLo{kChip1};
    expectG.insert(expectG.end(), g.begin(), g.end());
    expectLo.insert(expectLo.end(), lo.begin(), lo.end());
    EXPECT_EQ(bench.Writes(),
              (std::vector<Bytes>{{kChip1, 0xA7, 0x00, 0x80, 0x00, 0x00},
                                  expectG,
                                  expectLo,
                                  {kChip1, 0xAA, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Bytes(ConfigDataForms[0]->EntryAddress(0xA7), ConfigDataForms[0]->EntryAddress(0xA7) + 5),
              (Bytes{0xA7, 0x00, 0x80, 0x00, 0x00}));
    EXPECT_EQ(ConfigDataForms[0]->Changed(), 0) << "Apply leaves the changed flag";
}

// No conversion button is pressed here. The click on Apply takes the focus from the decimal edit,
// and that must turn 0.5 into bytes before the rows are sent.
TEST_F(Loudness, ApplyConvertsTheDecimalEditThatLosesTheFocus) {
    Open(0, 1);
    ASSERT_TRUE(ui::Type(window->GEdit, "0.5"));
    ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
    const std::vector<Bytes> w = bench.Writes();
    // An ASSERT, because the next line indexes the list. Index 1 is G, the second row in sending
    // order.
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[1], (Bytes{kChip1, 0xA4, 0x00, 0x40, 0x00, 0x00}));
}

// Words with low-order bits that single precision cannot hold: opening the
// window, passing the focus through every edit and Apply send them as the
// map holds them.
TEST_F(Loudness, UntouchedWordsGoOutByteForByte) {
    TConfigData7100Form* map = ConfigDataForms[0];
    // 01 23 45 67 needs 25 significant bits and FE DC BA 99 is its negative, so neither survives a
    // trip through single precision. The wide words below need 41 and 47 bits.
    const Bytes lg = {0xA2, 0x01, 0x23, 0x45, 0x67}, g = {0xA4, 0xFE, 0xDC, 0xBA, 0x99};
    const Bytes lo = {0xA3, 0x00, 0x00, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB};
    const Bytes o = {0xA5, 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x01};
    for (const Bytes* r : {&lg, &g, &lo, &o}) map->StoreRegister((*r)[0], r->data());
    Open(0, 1);
    const std::pair<TEdit*, int> rows[] = {{window->LGEdit, TLoudness7100Form::LG},
                                           {window->GEdit, TLoudness7100Form::G},
                                           {window->LOEdit, TLoudness7100Form::LO},
                                           {window->OEdit, TLoudness7100Form::O}};
    // Each decimal edit gains the focus and loses it again to a byte edit. That is the moment a
    // conversion could rewrite the bytes, although nothing was typed.
    for (const auto& [edit, row] : rows) {
        ASSERT_TRUE(ui::Click(edit));
        ASSERT_TRUE(ui::Click(window->ByteEdits[std::size_t(row)][0]));
    }
    ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
    std::vector<Bytes> expected;
    for (const Bytes* r : {&lg, &g, &lo, &o}) {
        expected.push_back({kChip1});
        expected.back().insert(expected.back().end(), r->begin(), r->end());
    }
    EXPECT_EQ(bench.Writes(), expected);
}

// The wide rows keep 23 fraction bits in eight bytes. 1.5 is 1.5 * 2^23 = 0xC00000, so the low
// word reads 00 c0 00 00; -1 fills the upper word with ff by sign extension.
struct WideCase {
    const char* name;
    const char* text;
    std::vector<std::string> bytes;
};

class LoudnessWide : public Loudness, public ::testing::WithParamInterface<WideCase> {};

TEST_P(LoudnessWide, DecimalTextGivesTheEightByteEdits) {
    const WideCase& c = GetParam();
    Open(0, 1);
    // The same table serves both wide rows, since they must convert alike; the row number in the
    // message tells which one failed.
    for (int row : {TLoudness7100Form::LO, TLoudness7100Form::O}) {
        TEdit* edit = row == TLoudness7100Form::LO ? window->LOEdit : window->OEdit;
        TBitBtn* enter = row == TLoudness7100Form::LO ? window->LOFltBitBtn : window->OFltBitBtn;
        ASSERT_TRUE(ui::Type(edit, c.text));
        ASSERT_TRUE(ui::Click(enter));
        EXPECT_EQ(EditTexts(window->ByteEdits[std::size_t(row)], 8), c.bytes) << row;
    }
    EXPECT_TRUE(bench.Writes().empty()) << "conversions send nothing";
}

INSTANTIATE_TEST_SUITE_P(Offsets, LoudnessWide,
                         ::testing::Values(
                             WideCase{"OneAndAHalf", "1.5", {"00", "00", "00", "00", "00", "c0", "00", "00"}},
                             WideCase{"MinusOne", "-1", {"ff", "ff", "ff", "ff", "ff", "80", "00", "00"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Loudness, HexToDecimalLeavesTheByteEditsAsTyped) {
    Open(0, 1);
    // The top nibble is beyond the 5.23 word: the text ignores it, and the
    // edits keep what was typed.
    TypeBytes(TLoudness7100Form::LG, {"f0", "80", "00", "00"});
    // The gain editor rewrites its byte edits in this situation; this window must not, so f0 stays
    // although the text reads 1.
    ASSERT_TRUE(ui::Click(window->LGHexBitBtn));
    EXPECT_EQ(window->LGEdit->Text(), "1.00000000000000000000000");
    EXPECT_EQ(EditTexts(window->ByteEdits[TLoudness7100Form::LG], 4),
              (std::vector<std::string>{"f0", "80", "00", "00"}));
}

TEST_F(Loudness, ChoosingAChannelReloadsAllFourRowsFromTheMap) {
    TConfigData7100Form* map = ConfigDataForms[0];
    // Channel 3 registers. The registers of a channel lie five above those of the channel before:
    // LG is A2, A7 and AC.
    const std::uint8_t lg[5] = {0xAC, 0x00, 0x40, 0x00, 0x00};
    const std::uint8_t lo[9] = {0xAD, 0, 0, 0, 0, 0x01, 0x80, 0, 0};
    map->StoreRegister(0xAC, lg);
    map->StoreRegister(0xAD, lo);
    Open(0, 1);
    // Typed but never applied, so the channel change has to drop these bytes and show G as the map
    // holds it for channel 3.
    TypeBytes(TLoudness7100Form::G, {"12", "34", "56", "78"});
    ASSERT_TRUE(ui::Click(window->Ch3RadioButton));
    EXPECT_EQ(EditTexts(window->ByteEdits[TLoudness7100Form::LG], 4),
              (std::vector<std::string>{"00", "40", "00", "00"}));
    EXPECT_EQ(window->LGEdit->Text(), "0.50000000000000000000000");
    EXPECT_EQ(EditTexts(window->ByteEdits[TLoudness7100Form::LO], 8),
              (std::vector<std::string>{"00", "00", "00", "00", "01", "80", "00", "00"}));
    // The low word 01 80 00 00 is 0x1800000 / 2^23 = 3, with an upper word of zero.
    EXPECT_EQ(window->LOEdit->Text(), "3.00000000000000000000000");
    const TRegisterEntry* g = map->EntryAddress(0xAE);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window->ByteEdits[TLoudness7100Form::G][std::size_t(i)]->Text(),
                  qvn::sys::Format("%02x", g[1 + i]));
    EXPECT_TRUE(bench.Writes().empty());
}

TEST_F(Loudness, EnterLoadsTheFilterIntoThisChipsMapOnlyAndSendsIt) {
    // Taken before the window opens, so the comparison at the end covers opening and loading
    // alike.
    const std::vector<std::uint8_t> otherBefore = RegisterImage(*ConfigDataForms[1]);
    // The folder is trimmed ahead of Open, whose file list is checked next. BOOST comes first
    // there and is the one preselected.
    RemoveFilterFilesBut({"BOOST.ld710x", "FLAT.LD710X"});
    Open(0, 2);
    EXPECT_EQ(window->FilterFiles(), (std::vector<std::string>{"BOOST.LD710X", "FLAT.LD710X"}));
    EXPECT_EQ(window->ComboBox1->Text(), "BOOST.LD710X");
    ConfigDataForms[0]->SetChanged(0);
    ASSERT_TRUE(ui::Click(window->FilterEnterBitBtn));
    // The five lines of the filter file, four bytes each, follow the register address in file
    // order, 20 data bytes in one frame.
    EXPECT_EQ(bench.Writes(), (std::vector<Bytes>{{kChip1, 0xAB, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                                   0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10, 0x11, 0x12,
                                                   0x13, 0x14}}));
    // Loading a filter sets the changed flag, whereas Apply leaves it alone.
    EXPECT_EQ(ConfigDataForms[0]->Changed(), 1);
    EXPECT_EQ(RegisterImage(*ConfigDataForms[1]), otherBefore) << "the other chip's map is untouched";
    EXPECT_EQ(bench.host.warnings, 0);
}

// With no files the combo box keeps its initial text. Enter takes that text for a file name,
// reports the failed load on the status line and still sends the filter from the map.
TEST_F(Loudness, WithoutFilterFilesEnterReportsTheNameAndSendsTheFilterAsItWas) {
    RemoveFilterFilesBut({});
    Open(1, 1);
    ASSERT_FALSE(ui::ShownMessages().empty());
    EXPECT_EQ(ui::ShownMessages().back().text, "No LD710X Files Exist");
    EXPECT_EQ(window->ComboBox1->Text(), "Filter Set 1");
    const TRegisterEntry* filter = ConfigDataForms[1]->EntryAddress(0xA6);
    Bytes expect{kChip2};
    // 21 bytes are the register address and the 20 bytes of the filter.
    expect.insert(expect.end(), filter, filter + 21);
    ASSERT_TRUE(ui::Click(window->FilterEnterBitBtn));
    EXPECT_EQ(bench.Writes(), (std::vector<Bytes>{expect}));
    ASSERT_FALSE(bench.status.texts.empty());
    EXPECT_EQ(bench.status.texts.back().rfind("Error: ", 0), 0u);
}

// OK does not commit in this window, unlike in the gain editor: typed bytes reach the chip through
// Apply alone.
TEST_F(Loudness, OkAndCancelOnlyHide) {
    Open(0, 1);
    TypeBytes(TLoudness7100Form::LG, {"00", "80", "00", "00"});
    for (TBitBtn* b : {window->AOKBitBtn, window->CancelBitBtn}) {
        // Shown again for each button, because the click before has hidden the window.
        window->Show();
        ASSERT_TRUE(ui::Click(b));
        EXPECT_FALSE(window->Visible());
    }
    EXPECT_TRUE(bench.Writes().empty());
}

TEST_F(Loudness, PageTwoLoudButtonsOpenTheWindowOnTheirChipAndChannel) {
    const std::uint8_t lg[5] = {0xAC, 0x00, 0x20, 0x00, 0x00};
    ConfigDataForms[1]->StoreRegister(0xAC, lg);
    ZOPPage2[1]->Show();
    // The buttons are counted from 0 and the channels from 1, so index 2 must select channel 3.
    // Its word 00 20 00 00 reads as 0.25, a value that proves chip and channel at once.
    ASSERT_TRUE(ui::Click(ZOPPage2[1]->LoudButtons[2]));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->DeviceIndex(), 1);
    EXPECT_EQ(window->Caption(), ZOPPage2[1]->Caption());
    EXPECT_TRUE(window->Ch3RadioButton->Checked());
    EXPECT_FALSE(window->Ch1RadioButton->Checked());
    EXPECT_EQ(window->LGEdit->Text(), "0.25000000000000000000000");
    EXPECT_TRUE(bench.Writes().empty()) << "opening sends nothing";
}

}  // namespace

namespace {

// Enter and Apply redraw the chip's node glyphs from the map; with the glyph
// files gone, the redraw shows up as the one report of the failed load.
TEST_F(Loudness, EnterAndApplyRedrawTheChipsNodeGlyphs) {
    for (TBitBtn* TLoudness7100Form::*button :
         {&TLoudness7100Form::FilterEnterBitBtn, &TLoudness7100Form::ApplyBitBtn}) {
        Open(0, 1);
        // Removed after Open, so that the missing files matter to the redraw. On the second pass
        // they are gone already, and remove then just returns false.
        for (const char* name : {"GreenMultiply.BMP", "RedMultiply.BMP", "BlueMultiply.BMP"})
            std::filesystem::remove(bench.dir.Path() / name);
        const std::size_t before = ui::ShownMessages().size();
        // A unique_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
        ASSERT_TRUE(ui::Click(window.get()->*button));
        EXPECT_GT(ui::ShownMessages().size(), before);
        EXPECT_FALSE(bench.Writes().empty()) << "the values still go out";
    }
}

}  // namespace

namespace {

TEST_F(Loudness, WindowAsCreated) {
    EXPECT_EQ(window->Caption(), "Loudness7100Form");
    EXPECT_EQ(window->ClientWidth(), 415);
    EXPECT_EQ(window->ClientHeight(), 394);
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(window->Ch1RadioButton->Checked());
    EXPECT_EQ(window->ComboBox1->Text(), "Filter Set 1");
    // OK is the default button and merely hides the window, so Enter does not send here.
    EXPECT_TRUE(window->AOKBitBtn->Default());
    for (TEdit* e : {window->LGEdit, window->GEdit, window->LOEdit, window->OEdit}) EXPECT_EQ(e->Text(), "0.0");
    // Indexed by row number: the two one-word rows come first, then the two wide ones.
    const int counts[TLoudness7100Form::kRowCount] = {4, 4, 8, 8};
    for (int r = 0; r < TLoudness7100Form::kRowCount; ++r) {
        const std::size_t n = std::size_t(counts[r]);
        EXPECT_EQ(EditTexts(window->ByteEdits[std::size_t(r)], counts[r]), std::vector<std::string>(n, "00")) << r;
    }
    // In a wide row, place 4 is the first byte of the low word.
    EXPECT_EQ(window->ByteEdits[TLoudness7100Form::O][4]->Name(), "Byte1Edit6");
    EXPECT_TRUE(bench.Writes().empty()) << "creation sends nothing";
}

}  // namespace

namespace {

// Any failure inside the load (here the status report of a file that is not
// there) hides the window and shows the low-resources warning; nothing of
// the half-done load is sent.
TEST_F(Loudness, AFailingLoadHidesTheWindowAndWarns) {
    Open(0, 1);
    window->ComboBox1->SetText("MISSING.LD710X");
    // The missing file is reported through this sink, so throwing from it makes the load fail half
    // way, inside the window's own handler.
    const qvn::bus::StatusSink previous = qvn::bus::SetStatusSink(
        [](const std::string& text, bool) { throw std::runtime_error("out of resources: " + text); });
    const bool clicked = ui::Click(window->FilterEnterBitBtn);
    // The old sink goes back before the result is asserted. A failing ASSERT leaves the test at
    // once, and the throwing sink would otherwise stay for the tests that follow.
    qvn::bus::SetStatusSink(previous);
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(bench.host.warnings, 1);
    EXPECT_TRUE(bench.Writes().empty());
}

}  // namespace
