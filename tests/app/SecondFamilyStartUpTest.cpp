// The second-family drivers in the tool: what the factory makes per chip,
// the drivers' buttons in the main window's group boxes, the six-channel
// block pages behind "Detail GUI", the register image programmed into the
// board's EEPROM, and start-ups repeated in one process.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "drivers/EPROMUnit.h"
#include "drivers/ZVA7100.h"
#include "drivers/ZVA7116.h"
#include "family2/BQ7100Unit.h"
#include "family2/BalanceForms.h"
#include "family2/DRCE7100Unit.h"
#include "family2/DebugFormUnit.h"
#include "family2/DelayForms.h"
#include "family2/DemoFormUnit.h"
#include "family2/Dither7100Unit.h"
#include "family2/GainNodeTable.h"
#include "family2/Loudness7100Unit.h"
#include "family2/SAView.h"
#include "family2/SpectrumAnalyzerUnit.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"
#include "family2/ZOP7116_48k_6ChBlock.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "regmap/ConfigData7100.h"
#include "support/SimEeprom.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

// Adds nothing to AppFixture; it gives the plain tests here a suite name of their own, apart from
// the table-driven SecondFamilyButtons, which needs a parameter as well.
class SecondFamily : public AppFixture {};

// Every driver button of the main window as "caption box position top",
// with "hidden" and "checked" where they apply; sorted.
std::vector<std::string> DriverButtons() {
    std::vector<std::string> out;
    // Maps a control to its group box by comparing parents. A control outside all four boxes gives
    // -1, which appears in the row as "box -1" and so fails the comparison instead of being
    // dropped.
    const auto boxOf = [](TControl* c) {
        for (int b = 0; b < 4; ++b)
            if (DeviceGroupBox[b] && c->Parent() == DeviceGroupBox[b]) return b;
        return -1;
    };
    // The position is the chip's slot in the device table, while the box is where the button ended
    // up; the two differ as soon as a follower chip comes earlier. "misplaced" appears in none of
    // the expected rows, so a wrong left edge, a wrong width or a disabled button fails the test
    // without its own assertion.
    const auto add = [&](TControl* c, const std::string& caption, int position, bool checked) {
        std::string row = caption + " box " + std::to_string(boxOf(c)) + " at " + std::to_string(position) +
                          " top " + std::to_string(c->Top());
        if (!c->Visible()) row += " hidden";
        if (checked) row += " checked";
        if (c->Left() != 8 || c->Width() != 75 || !c->Enabled()) row += " misplaced";
        out.push_back(row);
    };
    for (int i = 0; i < 4; ++i) {
        // Walks the global arrays through pointers to their first elements. A null slot means that
        // chip has no such button, so slots that lack one add no row.
        for (TButton* const* array : {DemoGUIButton, DetailGUIButton, DebugModeButton, VolumeButton})
            if (array[i]) add(array[i], array[i]->Caption(), i, false);
        for (TRadioButton* const* array : {Mode2_1RadioBtn, Mode5_1RadioBtn})
            if (array[i]) add(array[i], array[i]->Caption(), i, array[i]->Checked());
    }
    // Sorting takes the order of creation out of the comparison. The test sorts its expected rows
    // in the same way, so the tables below can list buttons from top to bottom.
    std::sort(out.begin(), out.end());
    return out;
}

// One start-up and the buttons it must produce. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits. The configuration holds just the chip entries;
// the test appends Bypass.
struct ButtonCase {
    const char* name;
    std::string config;
    std::vector<std::string> buttons;
};

class SecondFamilyButtons : public AppFixture, public ::testing::WithParamInterface<ButtonCase> {};

// Compares the complete list of buttons, so a button too many fails just like a missing one.
TEST_P(SecondFamilyButtons, GoIntoTheBoxOfTheFirstChip) {
    ScopedFakeDrivers fakes(events);  // first-family chips: one "Volume" button each
    // A start-up that succeeds returns -1 here; the failing one at the end of the file returns 1.
    // The assertion stops the test before it reads button arrays that a failed start may not have
    // filled.
    ASSERT_EQ(Start(GetParam().config + Bypass), -1);
    std::vector<std::string> expected = GetParam().buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DriverButtons(), expected);
}

// With a single model-7100 chip the 5.1 button exists but is hidden. The tables below show it once
// a second chip of that model is configured.
const std::vector<std::string> kOneChipAt0 = {
    "Demo GUI box 0 at 0 top 16",          "2.1 Mode box 0 at 0 top 44 checked",
    "5.1 Mode box 0 at 0 top 64 hidden",   "Detail GUI A box 0 at 0 top 86",
    "Debug Mode box 0 at 0 top 246",
};

// A model's buttons go into the box of its first chip, and followers take no box. With six-channel
// chips at 0 and 1, a first-family chip at 2 and a model-7100 chip at 3, the boxes used are 0, 1
// and 2. Detail buttons keep their own chip's slot but stack by order within the model, 40 pixels
// apart: the second chip's button is at 86 + 40 = 126, the fourth's at 86 + 120 = 206.
INSTANTIATE_TEST_SUITE_P(
    Rows, SecondFamilyButtons,
    ::testing::Values(
        ButtonCase{"OneChip", Chip("ZVA7100", "68"), kOneChipAt0},
        ButtonCase{"FirstFamilyAt0ChipsAt1And3",
                   Chip("ZVA7001", "36", "Left") + Chip("ZVA7100", "68") + Chip("ZVA7002", "3A", "Right") +
                       Chip("ZVA7100", "6A"),
                   {"Volume box 0 at 0 top 16", "Volume box 2 at 2 top 16", "Demo GUI box 1 at 1 top 16",
                    "2.1 Mode box 1 at 1 top 44 checked", "5.1 Mode box 1 at 1 top 64",
                    "Detail GUI A box 1 at 1 top 86", "Detail GUI B box 1 at 3 top 126",
                    "Debug Mode box 1 at 1 top 246"}},
        ButtonCase{"FourChips",
                   Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Chip("ZVA7100", "6C") + Chip("ZVA7100", "6E"),
                   {"Demo GUI box 0 at 0 top 16", "2.1 Mode box 0 at 0 top 44 checked", "5.1 Mode box 0 at 0 top 64",
                    "Detail GUI A box 0 at 0 top 86", "Detail GUI B box 0 at 1 top 126",
                    "Detail GUI C box 0 at 2 top 166", "Detail GUI D box 0 at 3 top 206",
                    "Debug Mode box 0 at 0 top 246"}},
        ButtonCase{"ThreeChips", Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Chip("ZVA7100", "6C"),
                   {"Demo GUI box 0 at 0 top 16", "2.1 Mode box 0 at 0 top 44 checked", "5.1 Mode box 0 at 0 top 64",
                    "Detail GUI A box 0 at 0 top 86", "Detail GUI B box 0 at 1 top 126",
                    "Detail GUI C box 0 at 2 top 166", "Debug Mode box 0 at 0 top 246"}},
        // Six-channel followers below the first model-7100 chip shift its box.
        ButtonCase{"SixChannelAt0And1FirstFamilyAt2",
                   Chip("ZVA7116", "40") + Chip("ZVA7116", "42") + Chip("ZVA7001", "36", "One") +
                       Chip("ZVA7100", "68"),
                   {"Detail GUI A box 0 at 0 top 86", "Detail GUI B box 0 at 1 top 126",
                    "Debug Mode box 0 at 0 top 246", "Volume box 1 at 2 top 16", "Demo GUI box 2 at 3 top 16",
                    "2.1 Mode box 2 at 3 top 44 checked", "5.1 Mode box 2 at 3 top 64 hidden",
                    "Detail GUI A box 2 at 3 top 86", "Debug Mode box 2 at 3 top 246"}},
        ButtonCase{"SixChannelAt0To2",
                   Chip("ZVA7116", "40") + Chip("ZVA7116", "42") + Chip("ZVA7116", "44") + Chip("ZVA7100", "68"),
                   {"Detail GUI A box 0 at 0 top 86", "Detail GUI B box 0 at 1 top 126",
                    "Detail GUI C box 0 at 2 top 166", "Debug Mode box 0 at 0 top 246",
                    "Demo GUI box 1 at 3 top 16", "2.1 Mode box 1 at 3 top 44 checked",
                    "5.1 Mode box 1 at 3 top 64 hidden", "Detail GUI A box 1 at 3 top 86",
                    "Debug Mode box 1 at 3 top 246"}},
        ButtonCase{"SixChannelAt0And2FirstFamilyAt1",
                   Chip("ZVA7116", "40") + Chip("ZVA7001", "36", "One") + Chip("ZVA7116", "42") +
                       Chip("ZVA7100", "68"),
                   {"Detail GUI A box 0 at 0 top 86", "Detail GUI B box 0 at 2 top 126",
                    "Debug Mode box 0 at 0 top 246", "Volume box 1 at 1 top 16", "Demo GUI box 2 at 3 top 16",
                    "2.1 Mode box 2 at 3 top 44 checked", "5.1 Mode box 2 at 3 top 64 hidden",
                    "Detail GUI A box 2 at 3 top 86", "Debug Mode box 2 at 3 top 246"}},
        // And model-7100 followers shift the six-channel box.
        ButtonCase{"SixChannelAfterTwoModel7100Chips",
                   Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Chip("ZVA7116", "40"),
                   {"Demo GUI box 0 at 0 top 16", "2.1 Mode box 0 at 0 top 44 checked", "5.1 Mode box 0 at 0 top 64",
                    "Detail GUI A box 0 at 0 top 86", "Detail GUI B box 0 at 1 top 126",
                    "Debug Mode box 0 at 0 top 246", "Detail GUI A box 1 at 2 top 86",
                    "Debug Mode box 1 at 2 top 246"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses two chips because with one the 5.1 button is hidden. The checks before the click show the
// state the buttons were made in, and those after it show that checking one button clears the
// other.
TEST_F(SecondFamily, MakingTheCheckedModeButtonRunsNoHandler) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Bypass), -1);
    QV_MAIN->Show();
    ASSERT_NE(Mode2_1RadioBtn[0], nullptr);
    EXPECT_TRUE(Mode2_1RadioBtn[0]->Checked());
    EXPECT_FALSE(Mode5_1RadioBtn[0]->Checked());
    // The two form one group in their box.
    ASSERT_TRUE(Click(Mode5_1RadioBtn[0]));
    EXPECT_TRUE(Mode5_1RadioBtn[0]->Checked());
    EXPECT_FALSE(Mode2_1RadioBtn[0]->Checked());
}

// ------------------------------------------------------------- factory

TEST_F(SecondFamily, FactoryMakesOneDriverPerModelAtItsFirstChip) {
    ScopedFakeDrivers fakes(events);
    // The two models alternate, so each driver has to collect its chips from slots that are not
    // adjacent: the 7116 driver from 0 and 2, the 7100 driver from 1 and 3.
    ASSERT_EQ(Start(Chip("ZVA7116", "40") + Chip("ZVA7100", "6A") + Chip("ZVA7116", "42") +
                    Chip("ZVA7100", "68") + Bypass),
              -1);
    auto* d7100 = dynamic_cast<TZVA7100*>(Device[1]);
    auto* d7116 = dynamic_cast<TZVA7116*>(Device[0]);
    ASSERT_NE(d7100, nullptr);
    ASSERT_NE(d7116, nullptr);
    // A follower's slot stays null because its chip is served by the driver in the slot of the
    // model's first chip. Code that walks Device has to expect such gaps.
    EXPECT_EQ(Device[2], nullptr);
    EXPECT_EQ(Device[3], nullptr);
    EXPECT_EQ(d7100->ChipCount, 2);
    // Chips are kept in configuration order, not sorted by address: index 0 is slot 1 with 0x6A,
    // index 1 is slot 3 with 0x68.
    EXPECT_EQ(d7100->DeviceIndex[0], 1);
    EXPECT_EQ(d7100->DeviceIndex[1], 3);
    EXPECT_EQ(d7100->Address[0], 0x6A);
    EXPECT_EQ(d7100->Address[1], 0x68);
    // The label says 7103 although the configuration names the model ZVA7100. The driver's window
    // captions and the EEPROM form's label are checked against this same text further down.
    EXPECT_EQ(d7100->LabelText(), "ZVA7103 Control");
    EXPECT_EQ(d7116->ChipCount, 2);
    EXPECT_EQ(d7116->DeviceIndex[1], 2);
    EXPECT_EQ(d7116->LabelText(), "ZVA7116 Control");
    // The model's second chip at 0x68 still makes it the image source.
    EXPECT_EQ(MainDevice, d7100);
    EXPECT_TRUE(DeviceReady(0));
    EXPECT_TRUE(DeviceReady(1));
}

// Address 0x68 is what makes a model-7100 driver the image source in the test above. The same
// address on a six-channel chip leaves MainDevice null.
TEST_F(SecondFamily, SixChannelChipsNeverBecomeTheImageSource) {
    ASSERT_EQ(Start(Chip("ZVA7116", "68") + Bypass), -1);
    EXPECT_NE(dynamic_cast<TZVA7116*>(Device[0]), nullptr);
    EXPECT_EQ(MainDevice, nullptr);
}

// Pages are stored by chip slot, but their captions and offsets count the chips of the model. The
// chip in slot 2 is the second 7116, so it gets "2nd 7116" and 20 pixels, not 40.
TEST_F(SecondFamily, EachSixChannelChipGetsAHiddenBlockPage) {
    ASSERT_EQ(Start(Chip("ZVA7116", "40") + Chip("ZVA7001", "36", "L") + Chip("ZVA7116", "42") + Bypass), -1);
    ASSERT_NE(ZOP7116_48k_6ChBlockForm, nullptr);  // the start-up instance
    ASSERT_NE(BlockForm7116[0], nullptr);
    ASSERT_NE(BlockForm7116[2], nullptr);
    EXPECT_EQ(BlockForm7116[1], nullptr);
    EXPECT_EQ(BlockForm7116[3], nullptr);
    struct Expect {
        int position;
        const char* caption;
        std::uint8_t address;
        int offset;
    };
    for (const Expect& e : {Expect{0, "1st 7116", 0x40, 0}, Expect{2, "2nd 7116", 0x42, 20}}) {
        TZOP7116_48k_6ChBlockForm* page = BlockForm7116[e.position];
        SCOPED_TRACE(e.caption);
        EXPECT_FALSE(page->Visible());
        EXPECT_EQ(page->Caption(), e.caption);
        EXPECT_EQ(page->Address, e.address);
        EXPECT_EQ(page->DeviceIndex, e.position);
        EXPECT_EQ(page->Offset, e.offset);
        // The place is measured from the start-up instance, so that window has to exist and stay
        // where it was for the comparison to hold.
        EXPECT_EQ(page->Left(), ZOP7116_48k_6ChBlockForm->Left() + e.offset);
        EXPECT_EQ(page->Top(), ZOP7116_48k_6ChBlockForm->Top() + e.offset);
    }
}

// Follows two block pages through showing, raising, hiding and showing again. Raising one page
// must leave the other visible, which is why both are checked after the later clicks.
TEST_F(SecondFamily, DetailGuiShowsTheBlockPageOfItsSixChannelChip) {
    ASSERT_EQ(Start(Chip("ZVA7116", "40") + Chip("ZVA7116", "42") + Bypass), -1);
    QV_MAIN->Show();
    ASSERT_NE(DetailGUIButton[1], nullptr);
    ASSERT_TRUE(Click(DetailGUIButton[1]));
    EXPECT_TRUE(BlockForm7116[1]->Visible());
    EXPECT_TRUE(BlockForm7116[1]->Active());
    EXPECT_FALSE(BlockForm7116[0]->Visible());
    // Visible: brought to the front.
    ASSERT_TRUE(Click(DetailGUIButton[0]));
    EXPECT_TRUE(BlockForm7116[0]->Active());
    ASSERT_TRUE(Click(DetailGUIButton[1]));
    EXPECT_TRUE(BlockForm7116[1]->Visible());
    EXPECT_TRUE(BlockForm7116[1]->Active());
    EXPECT_TRUE(BlockForm7116[0]->Visible());
    // CLOSE hides it; the button shows it again.
    ASSERT_TRUE(Click(BlockForm7116[1]->CloseBitBtn));
    EXPECT_FALSE(BlockForm7116[1]->Visible());
    ASSERT_TRUE(Click(DetailGUIButton[1]));
    EXPECT_TRUE(BlockForm7116[1]->Visible());
    // The entire sequence of clicks is window handling; opening or closing a block page must send
    // nothing to a chip.
    EXPECT_TRUE(board.WriteFrames().empty());
}

// The slots of the first-family chips get no pages, and numbering skips them: slot 1 holds the
// first model-7100 chip with offset 0, slot 3 the second with offset 20.
TEST_F(SecondFamily, EachModel7100ChipGetsTwoPagesByChipOrder) {
    ScopedFakeDrivers fakes(events);
    ASSERT_EQ(Start(Chip("ZVA7001", "36", "L") + Chip("ZVA7100", "68") + Chip("ZVA7002", "3A", "R") +
                    Chip("ZVA7100", "6A") + Bypass),
              -1);
    for (int p : {0, 2}) {
        EXPECT_EQ(ZOPPage1[p], nullptr);
        EXPECT_EQ(ZOPPage2[p], nullptr);
    }
    struct Expect {
        int position;
        const char* caption1;
        const char* caption2;
        std::uint8_t address;
        int offset;
    };
    for (const Expect& e : {Expect{1, "1st 7100 Page 1", "1st 7100 Page 2", 0x68, 0},
                            Expect{3, "2nd 7100 Page 1", "2nd 7100 Page 2", 0x6A, 20}}) {
        SCOPED_TRACE(e.position);
        TZOPFormPage1* page1 = ZOPPage1[e.position];
        TZOPFormPage2* page2 = ZOPPage2[e.position];
        ASSERT_NE(page1, nullptr);
        ASSERT_NE(page2, nullptr);
        EXPECT_EQ(page1->Caption(), e.caption1);
        EXPECT_EQ(page2->Caption(), e.caption2);
        // The casts give the list one element type, so that both page classes can be checked
        // through their common base.
        for (TZOPPage* page : {static_cast<TZOPPage*>(page1), static_cast<TZOPPage*>(page2)}) {
            EXPECT_FALSE(page->Visible());
            EXPECT_EQ(page->Address, e.address);
            EXPECT_EQ(page->DeviceIndex, e.position);
            EXPECT_EQ(page->Offset, e.offset);
        }
        EXPECT_EQ(page1->Left(), ZOPFormPage1->Left() + e.offset);
        EXPECT_EQ(page2->Top(), ZOPFormPage2->Top() + e.offset);
    }
}

// Takes the second chip's pages through the four combinations of visible and hidden. The first
// chip's page is checked as well, so a button that opened the wrong chip's page would be noticed.
TEST_F(SecondFamily, DetailGuiShowsPageOneOrBringsTheVisiblePageToTheFront) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Bypass), -1);
    QV_MAIN->Show();
    TZOPFormPage1* page1 = ZOPPage1[1];
    TZOPFormPage2* page2 = ZOPPage2[1];
    // Neither page visible: page 1 of that chip is shown.
    ASSERT_TRUE(Click(DetailGUIButton[1]));
    EXPECT_TRUE(page1->Visible());
    EXPECT_TRUE(page1->Active());
    EXPECT_FALSE(page2->Visible());
    EXPECT_FALSE(ZOPPage1[0]->Visible());
    // Only page 1 visible: to the front.
    ASSERT_TRUE(Click(DetailGUIButton[1]));
    EXPECT_TRUE(page1->Active());
    EXPECT_FALSE(page2->Visible());
    // Only page 2 visible: page 2 to the front, page 1 stays hidden.
    page1->Hide();
    page2->Show();
    // Makes the main window active again, so that the Active check after the click proves the
    // click raised page 2 rather than the earlier Show.
    QV_MAIN->Show();
    ASSERT_TRUE(Click(DetailGUIButton[1]));
    EXPECT_TRUE(page2->Active());
    EXPECT_FALSE(page1->Visible());
    // Both visible: nothing changes.
    page1->Show();
    QV_MAIN->Show();
    ASSERT_TRUE(Click(DetailGUIButton[1]));
    // With both pages open the click raises neither, so the main window keeps the focus it was
    // given just before.
    EXPECT_TRUE(QV_MAIN->Active());
    EXPECT_TRUE(page1->Visible());
    EXPECT_TRUE(page2->Visible());
    EXPECT_TRUE(board.WriteFrames().empty());
}

// The same picture, pixel for pixel.
bool SamePicture(TBitmap& a, TBitmap& b) {
    // An empty picture does not count as a match. Without that test two bitmaps of size zero would
    // compare equal, since the loops would have no pixel to look at, and a glyph that failed to
    // load could pass.
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Canvas()->Pixels(x, y) != b.Canvas()->Pixels(x, y)) return false;
    return true;
}

TEST_F(SecondFamily, ResetRedrawsTheNodeGlyphsOfEveryPageFromItsMap) {
    // The pictures are in the scratch directory before the start-up. The references below are
    // loaded from these same copies, so the glyphs can be compared pixel by pixel.
    for (const char* glyph : {"GreenMultiply.BMP", "RedMultiply.BMP", "BlueMultiply.BMP"})
        std::filesystem::copy_file(SampleDataDir() / glyph, scratch.Path() / glyph);
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Bypass), -1);
    QV_MAIN->Show();
    TBitmap green, red, blue;
    green.LoadFromFile((scratch.Path() / "GreenMultiply.BMP").string());
    red.LoadFromFile((scratch.Path() / "RedMultiply.BMP").string());
    blue.LoadFromFile((scratch.Path() / "BlueMultiply.BMP").string());

    using qvn::family2::kGainNodeTable;
    // Writes a gain straight into a chip's register map, bypassing the windows. Data begins after
    // the entry's first byte, four bytes to a word; in a two-word entry the row's Word selects the
    // half, so Word 1 starts at byte 1 + 4 = 5. There is no bounds check, so the word passed in
    // must be four bytes long.
    const auto setWord = [](int position, int row, std::vector<std::uint8_t> word) {
        const auto& r = kGainNodeTable[row];
        std::copy(word.begin(), word.end(), ConfigDataForms[position]->EntryAt(r.Position) + 1 + 4 * (r.TwoWord() ? r.Word : 0));
    };
    // A node button is looked up by its row in the whole table, for page 2 as well; the row is not
    // renumbered per page. The row's Page decides which of the chip's two windows holds it.
    const auto button = [](int position, int row) {
        TZOPPage* page = kGainNodeTable[row].Page == 1 ? static_cast<TZOPPage*>(ZOPPage1[position])
                                                       : static_cast<TZOPPage*>(ZOPPage2[position]);
        return page->NodeButton(row);
    };
    const int onPage1 = 0;
    // The count of page 1 nodes serves as the index of the first page 2 row, which relies on the
    // table listing the page 1 rows first.
    const int onPage2 = qvn::family2::kPage1NodeCount;
    // Gain 1 and 0.5 on the first chip, 0.5 and 1 on the second.
    setWord(0, onPage1, {0x00, 0x80, 0x00, 0x00});
    // The bytes are most significant first, with 0x00800000 standing for 1, so 0x00400000 is half
    // of that, 0.5.
    setWord(0, onPage2, {0x00, 0x40, 0x00, 0x00});
    setWord(1, onPage1, {0x00, 0x40, 0x00, 0x00});
    setWord(1, onPage2, {0x00, 0x80, 0x00, 0x00});
    // Drops the traffic and messages of the start-up, so that the message check at the end sees
    // just what Reset causes.
    board.Clear();
    qvn::testing::ClearShownMessages();

    // Gain 1 must draw green and 0.5 blue, while the neighbouring rows, which the test leaves
    // alone, must draw red. The two chips hold opposite values, so a page redrawn from the other
    // chip's map would show the wrong colour.
    ASSERT_TRUE(Click(QV_MAIN->ResetButton));
    EXPECT_TRUE(SamePicture(*button(0, onPage1)->Glyph(), green));
    EXPECT_TRUE(SamePicture(*button(0, onPage2)->Glyph(), blue));
    EXPECT_TRUE(SamePicture(*button(0, onPage1 + 1)->Glyph(), red));
    EXPECT_TRUE(SamePicture(*button(1, onPage1)->Glyph(), blue));
    EXPECT_TRUE(SamePicture(*button(1, onPage2)->Glyph(), green));
    EXPECT_TRUE(SamePicture(*button(1, onPage2 + 1)->Glyph(), red));
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Ready");
    // Only the demo panel's lists, which find no files here, say anything.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No FX71 Files Exist", "No EQ71 Files Exist"}));
}

// ------------------------------------------------------- driver's windows

// One window of the model-7100 driver: the global of its class, the
// driver's own, a window of the class made as the start-up one is (the
// place it starts from), and the second chip address it was given.
struct DriverWindow {
    std::string name;
    TForm* global;
    TForm* own;
    // A fresh window made for comparison and owned by the row. It supplies the default caption and
    // place, because the driver may have moved and renamed its own.
    std::unique_ptr<TForm> startUp;
    // True for windows that take the driver's label as caption and are shifted by its offset;
    // false for views that keep the caption and place of their class.
    bool cascaded = true;
    int secondAddress = -1;  // -1: the class keeps none
};

// Builds the row and reads the second chip's address where the class has one: device forms through
// Address(1), spectrum views from a field. Other classes keep -1. A null window is tolerated here
// so that the caller's assertion can report it by name.
template <class T>
DriverWindow Row(const char* name, T* global, T* own, bool cascaded = true) {
    DriverWindow w{name, global, own, std::make_unique<T>(), cascaded};
    if constexpr (std::is_base_of_v<TDevice7100Form, T>) {
        if (own) w.secondAddress = own->Address(1);
    } else if constexpr (std::is_base_of_v<qvn::family2::TSpectrumView, T>) {
        if (own) w.secondAddress = own->SecondChipAddress;
    }
    return w;
}

// The globals are read at the time of the call, so call this after the start-up that is to be
// checked. Both pointers in a row must have the same class, because the fresh window is made from
// it.
std::vector<DriverWindow> DriverWindows(const TZVA7100& d) {
    const TZVA7100Windows& w = d.Windows;
    std::vector<DriverWindow> rows;
    rows.push_back(Row("bass", Bass7100Form, w.Bass));
    rows.push_back(Row("twelve biquads", BQ12_7100Form, w.BQ12));
    rows.push_back(Row("four biquads", BQ4_7100Form, w.BQ4));
    rows.push_back(Row("debug", DebugForm, w.Debug));
    // Not the global: that one keeps the demo mode.
    rows.push_back(Row<TDemoForm>("demo panel", d.DemoForm, d.DemoForm));
    rows.push_back(Row("dither", Dither7100Form, w.Dither));
    rows.push_back(Row("DRC", DRCE7100Form, w.DRCE));
    rows.push_back(Row("loudness", Loudness7100Form, w.Loudness));
    rows.push_back(Row("spectrum settings", SpectrumAnalyzerForm, w.SpectrumAnalyzer));
    rows.push_back(Row("left and right view", SA_LR_Form, w.SA_LR, false));
    rows.push_back(Row("VU view", SA_VUForm, w.SA_VU, false));
    rows.push_back(Row("ten-band view", SA10Form, w.SA10, false));
    rows.push_back(Row("three-channel balance", ThreeChBalanceForm, w.ThreeChBalance));
    rows.push_back(Row("three-channel delay", ThreeChDelayForm, w.ThreeChDelay));
    rows.push_back(Row("treble", Treble7100Form, w.Treble));
    rows.push_back(Row("volume", Vol7100Form, w.Vol));
    return rows;
}

// Checks that the globals now point at the driver's windows, all still hidden. The ASSERT inside
// leaves just this helper, so the calling test continues after a missing window.
void ExpectWindowsOfTheDriver(const TZVA7100& d, int offset, int secondAddress) {
    for (const DriverWindow& w : DriverWindows(d)) {
        SCOPED_TRACE(w.name);
        ASSERT_NE(w.own, nullptr);
        EXPECT_EQ(w.global, w.own);
        EXPECT_FALSE(w.own->Visible());
        if (w.cascaded) {
            EXPECT_EQ(w.own->Caption(), "ZVA7103 Control");
            EXPECT_EQ(w.own->Left(), w.startUp->Left() + offset);
            EXPECT_EQ(w.own->Top(), w.startUp->Top() + offset);
        } else {
            EXPECT_EQ(w.own->Caption(), w.startUp->Caption());
            EXPECT_EQ(w.own->Left(), w.startUp->Left());
            EXPECT_EQ(w.own->Top(), w.startUp->Top());
        }
        // Classes that keep no second address are skipped. For a single chip the expected address
        // is 0, so windows that do keep one must hold 0 then.
        if (w.secondAddress >= 0) {
            EXPECT_EQ(w.secondAddress, secondAddress);
        }
    }
}

// A single chip leaves the six-channel members null while the globals of those classes still
// exist. Code that needs the driver's own windows must therefore check the members, not the
// globals.
TEST_F(SecondFamily, OneChipGetsTheOneChipWindowsAndNoSixChannelOnes) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Bypass), -1);
    auto* d = dynamic_cast<TZVA7100*>(Device[0]);
    ASSERT_NE(d, nullptr);
    ExpectWindowsOfTheDriver(*d, 0, 0);
    EXPECT_EQ(d->Windows.SixChBalance, nullptr);
    EXPECT_EQ(d->Windows.SixChDelay, nullptr);
    // The start-up ones stay the globals.
    EXPECT_NE(SixChBalanceForm, nullptr);
    EXPECT_NE(SixChDelayForm, nullptr);
    EXPECT_EQ(d->Windows.ThreeChDelay->DeviceIndex, 0);
    EXPECT_NE(d->DemoForm, DemoForm);
    EXPECT_EQ(d->Windows.ThreeChBalance->DemoPanel, d->DemoForm);
}

// Here the driver's windows move by 20 pixels, as its first chip is in slot 1. The detail pages of
// that same chip had offset 0 above, because they count chips within the model.
TEST_F(SecondFamily, ChipsAfterAFirstFamilyChipGetTwoChipWindowsMovedAndNoReset) {
    ScopedFakeDrivers fakes(events);
    board.AddChip(0x36);
    board.AddChip(0x3A);
    board.AddChip(0x68);
    board.AddChip(0x6A);
    // A complete demo is put in place on purpose: with the files present, an empty list of writes
    // shows that the driver sent no demo, not that it found none.
    scratch.Write("default.demo", "CFG1 SMALL.cfg\r\nMVol -10\r\n");
    scratch.Write("SMALL.cfg", "X00 \r\n01 02 03 04 \r\n");
    ASSERT_EQ(Start(Chip("ZVA7001", "36", "L") + Chip("ZVA7100", "68") + Chip("ZVA7002", "3A", "R") +
                    Chip("ZVA7100", "6A") + NoBypass),
              -1);
    auto* d = dynamic_cast<TZVA7100*>(Device[1]);
    ASSERT_NE(d, nullptr);
    ExpectWindowsOfTheDriver(*d, 20, 0x6A);
    std::vector<DriverWindow> six;
    six.push_back(Row("six-channel balance", SixChBalanceForm, d->Windows.SixChBalance));
    six.push_back(Row("six-channel delay", SixChDelayForm, d->Windows.SixChDelay));
    for (const DriverWindow& w : six) {
        SCOPED_TRACE(w.name);
        ASSERT_NE(w.own, nullptr);
        EXPECT_EQ(w.global, w.own);
        EXPECT_FALSE(w.own->Visible());
        EXPECT_EQ(w.own->Caption(), "ZVA7103 Control");
        EXPECT_EQ(w.own->Left(), w.startUp->Left() + 20);
        EXPECT_EQ(w.own->Top(), w.startUp->Top() + 20);
    }
    EXPECT_EQ(d->Windows.SixChBalance->Address2, 0x6A);
    EXPECT_EQ(d->DemoForm->Address2, 0x6A);
    EXPECT_EQ(d->Windows.SixChBalance->DemoPanel, d->DemoForm);
    EXPECT_EQ(d->Windows.ThreeChBalance->DemoPanel, d->DemoForm);
    EXPECT_EQ(d->Windows.ThreeChDelay->DeviceIndex, 1);
    // Neither the start nor Reset touches the board's reset line or sends
    // a demo: that is for the driver of the board's first chip.
    const auto resetPulses = [this] {
        return std::count_if(board.DataWrites().begin(), board.DataWrites().end(),
                             [](std::uint8_t v) { return (v & 0x04) != 0; });
    };
    EXPECT_EQ(resetPulses(), 0);
    EXPECT_TRUE(board.WriteFrames().empty());
    board.Clear();
    QV_MAIN->Show();
    ASSERT_TRUE(Click(QV_MAIN->ResetButton));
    EXPECT_EQ(resetPulses(), 1);  // the main window's own
    EXPECT_TRUE(board.WriteFrames().empty());
}

TEST_F(SecondFamily, DebugModeShowsTheDriversDebugWindowAndCloseWindowsHidesIt) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Bypass), -1);
    QV_MAIN->Show();
    auto* d = dynamic_cast<TZVA7100*>(Device[0]);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Click(DebugModeButton[0]));
    EXPECT_TRUE(d->Windows.Debug->Visible());
    EXPECT_TRUE(d->Windows.Debug->Active());
    // Brings the main window forward first; otherwise the debug window would still be active from
    // the first click and the second would prove nothing.
    QV_MAIN->Show();
    ASSERT_TRUE(Click(DebugModeButton[0]));  // visible: to the front
    EXPECT_TRUE(d->Windows.Debug->Active());
    d->CloseWindows();
    EXPECT_FALSE(d->Windows.Debug->Visible());
}

// ------------------------------------------------------------ EEPROM image

TEST_F(SecondFamily, RegisterImageOfTheFirstChipIsProgrammedWithTwoAddressBytes) {
    ScopedFakeDrivers fakes(events);  // no first-family chip answers on this board
    // The EEPROM shares the board's clock, so its write cycle runs on simulated time. At the cost
    // set below, 2000 readings of 2 microseconds make up a wait of 4 milliseconds.
    SimEeprom eeprom(SimEeprom::Kind::TwoByteAddress, &board.Clock());
    board.AddSlave(&eeprom);
    // A write-cycle wait takes 2000 clock readings instead of 80000.
    board.Clock().readCostUs = 2.0;
    ASSERT_EQ(Start(Chip("ZVA7001", "36", "Sub") + Chip("ZVA7100", "6A") + Chip("ZVA7100", "68") + NoBypass),
              -1);
    // The chip at 0x6A comes first and the one at 0x68 second, yet the driver sits in slot 1 and
    // is the image source, so the image must come from the map of slot 1.
    ASSERT_EQ(MainDevice, Device[1]);
    // Data in both chips' maps; only the first chip's go into the image.
    for (int position : {1, 2}) {
        TConfigData7100Form* map = ConfigDataForms[position];
        ASSERT_NE(map, nullptr);
        // Gives the two maps different data, wrapped to a byte. For entry 2, byte 3, slot 1 gets
        // 0x40 + 5 = 0x45 and slot 2 gets 0x80 + 5 = 0x85, so an image taken from the wrong chip
        // cannot match. Counting from 1 leaves each entry's first byte as it was.
        for (int p = 0; p < 256; ++p)
            for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i)
                map->EntryAt(p)[i] = static_cast<std::uint8_t>(position * 0x40 + p + i);
    }
    // The expected image is taken after the maps are filled and before the button is pressed. It
    // comes from the tool's own RegisterImage, so the test checks the transfer to the EEPROM, not
    // the layout of the image.
    const std::vector<std::uint8_t> image = RegisterImage(*ConfigDataForms[1]);
    board.Clear();
    qvn::testing::ClearShownMessages();

    QV_MAIN->Show();
    ASSERT_TRUE(Click(QV_MAIN->EPROM_Button));
    EXPECT_EQ(EPROMForm->EPROMLabel->Caption(), "ZVA7103 Control");
    ASSERT_TRUE(Click(EPROMForm->WriteToEEPROM));

    // One write per image byte, in address order, so the index of a write is also its memory
    // address.
    ASSERT_EQ(eeprom.writes.size(), 2368u);
    // Each frame is the device byte 0xA0, the high and low address bytes, then the data. Address
    // 0x123 splits into 0x01 and 0x23; the last one, 2367, is 0x93F and splits into 0x09 and 0x3F.
    EXPECT_EQ(eeprom.writes[0x123], (std::vector<std::uint8_t>{0xA0, 0x01, 0x23, image[0x123]}));
    EXPECT_EQ(eeprom.writes[2367], (std::vector<std::uint8_t>{0xA0, 0x09, 0x3F, 0x00}));
    EXPECT_EQ(std::vector<std::uint8_t>(eeprom.Memory().begin(), eeprom.Memory().begin() + 2368), image);
    ASSERT_EQ(qvn::testing::ShownMessages().size(), 1u);
    EXPECT_EQ(qvn::testing::ShownMessages()[0].caption, "Success");
    // The comparison is exact, so the trailing blanks belong to the caption. After Reset the same
    // label reads plain "Ready".
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Ready         ");
}

// ----------------------------------------------------- start-ups and ends

TEST_F(SecondFamily, ExitDeletesTheDriversPagesAndMapsAndKeepsTheBlockPages) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7116", "40") + Bypass), -1);
    QV_MAIN->Show();
    // Kept from before the exit, to show afterwards that the slot holds the very same window and
    // not one made anew.
    TZOP7116_48k_6ChBlockForm* page = BlockForm7116[1];
    ASSERT_TRUE(Click(QV_MAIN->ExitButton));
    EXPECT_EQ(endCodes, std::vector<int>{0});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Device[i], nullptr);
        EXPECT_EQ(ConfigDataForms[i], nullptr);
        EXPECT_EQ(SixChannelConfigDataForms[i], nullptr);
        EXPECT_EQ(ZOPPage1[i], nullptr);
        EXPECT_EQ(ZOPPage2[i], nullptr);
        EXPECT_EQ(DetailGUIButton[i], nullptr);
        EXPECT_EQ(Mode2_1RadioBtn[i], nullptr);
    }
    EXPECT_EQ(MainDevice, nullptr);
    // The six-channel pages stay until the process ends.
    EXPECT_EQ(BlockForm7116[1], page);
}

// Uses one process for three full runs, so a pointer, window or handler left over from one run
// would disturb the next.
TEST_F(SecondFamily, StartUpsRepeatedInOneProcessLeaveNothingBehind) {
    const std::string config = Chip("ZVA7116", "40") + Chip("ZVA7100", "68") + Chip("ZVA7001", "36", "L") +
                               Chip("ZVA7100", "6A") + Bypass;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(Start(config), -1);
        QV_MAIN->Show();
        ASSERT_TRUE(Click(DetailGUIButton[0]));
        EXPECT_TRUE(BlockForm7116[0]->Visible());
        auto* d = dynamic_cast<TZVA7100*>(Device[1]);
        ASSERT_NE(d, nullptr);
        // Noted as addresses for the comparison after Exit, which deletes the driver. They must
        // not be dereferenced from then on.
        const TForm* vol = d->Windows.Vol;
        const TForm* debug = d->Windows.Debug;
        ASSERT_TRUE(Click(DebugModeButton[1]));
        EXPECT_TRUE(d->Windows.Debug->Visible());
        ASSERT_TRUE(Click(QV_MAIN->ExitButton));
        // The globals are the start-up windows again: whatever still uses
        // them reaches a live window.
        EXPECT_NE(Vol7100Form, vol);
        EXPECT_NE(DebugForm, debug);
        // A global that still carried the driver's label as caption would be a driver window and
        // not the start-up one. The explicit list type converts the different window classes to
        // their common base.
        for (TForm* global : std::initializer_list<TForm*>{
                 Vol7100Form, Bass7100Form, Treble7100Form, BQ12_7100Form, BQ4_7100Form, DebugForm, Dither7100Form,
                 DRCE7100Form, Loudness7100Form, SpectrumAnalyzerForm, SA_LR_Form, SA_VUForm, SA10Form,
                 SixChBalanceForm, SixChDelayForm, ThreeChBalanceForm, ThreeChDelayForm}) {
            ASSERT_NE(global, nullptr);
            EXPECT_NE(global->Caption(), "ZVA7103 Control");
            EXPECT_FALSE(global->Visible());
        }
        // What the process end does, so that the next run starts afresh.
        qvn::app::DestroyGlobalWindows();
        // This belongs at the end of the pass, since the checks above still read the globals and
        // the next Start expects an empty table.
        ClearDeviceTable();
        qvn::testing::ResetSeams();
    }
    // The list of end codes is not cleared between runs, so three clean exits leave three zeros.
    EXPECT_EQ(endCodes, (std::vector<int>{0, 0, 0}));
}

TEST_F(SecondFamily, NoSpectrumTickAfterTheDriversOfAFailedStartUpAreGone) {
    ScopedFakeDrivers fakes(events);
    fakes.onMade = [](FakeDriver& d) {
        d.onCreateWindows = [](FakeDriver&) {
            // The hook switches the timer on and then fails the start-up from within window
            // creation. The timer can therefore be off afterwards only if the clean-up stopped it.
            QV_MAIN->SATimer->SetEnabled(true);  // a spectrum view was opened
            throw Exception("Out of system resources");
        };
    };
    EXPECT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7001", "36", "L") + Bypass), 1);
    // The message shown has a full stop that the thrown text lacks; it is added on the way to the
    // message box.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Out of system resources."});
    EXPECT_FALSE(QV_MAIN->SATimer->Enabled());
    EXPECT_EQ(Device[1], nullptr);
}

}  // namespace
}  // namespace qvn::test
