// The pages with their gain editors: a node press opens the page's own
// editor on that node, the page switch and CLOSE put it away, and LOAD
// recolours every node of both pages from the loaded map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOPPageFixture.h"
#include "family2/GainFormUnit.h"
#include "family2/GainNodeTable.h"
#include "family2/ZOPPageDiagram.h"

using qvn::family2::FindGainNodeButton;
using qvn::family2::kGainNodeCount;
using qvn::family2::kGainNodeTable;
using qvn::test::PageBench;
using qvn::test::GlyphColour;
using qvn::test::Node;
using qvn::test::PageOf;
using Bytes = std::vector<std::uint8_t>;
namespace ui = qvn::testing;

namespace {

// Writes straight into the map's memory and sends nothing. The data starts at byte 1 of the entry;
// a row with two words picks one by its Word, so word 0 is bytes 1 to 4 and word 1 is bytes 5 to
// 8. The button must be in the table for that page, since the row found is used as an index
// unchecked.
void SetWord(TConfigData7100Form& map, const char* button, int page, Bytes word) {
    const auto& r = kGainNodeTable[std::size_t(FindGainNodeButton(page, button))];
    std::copy(word.begin(), word.end(), map.EntryAt(r.Position) + 1 + 4 * (r.TwoWord() ? r.Word : 0));
}

// The chip stands at position 1, behind one that gets no map or pages from the bench, so a mix-up
// of position and chip order would show.
TEST(ZOPPageEditor, ANodePressOpensThePagesOwnEditorOnThatNode) {
    PageBench bench({{"ZVA7001", 0x6A}, {"ZVA7100", 0x68}});
    TConfigData7100Form& map = *ConfigDataForms[1];
    // These two nodes share address 7c but hold different words. The cases below expect 00 40 for
    // the first and 00 80 for the second, so the editor has to choose the word by node and not
    // just by address.
    SetWord(map, "jtooButton", 2, {0x00, 0x40, 0x00, 0x00});
    SetWord(map, "j2oButton", 2, {0x00, 0x80, 0x00, 0x00});
    SetWord(map, "G2fButton", 1, {0xFF, 0xC0, 0x00, 0x00});
    const struct {
        int page;
        const char* button;
        const char* source;
        const char* destination;
        const char* address;
        const char* bytes;
    } cases[] = {
        {1, "A2dButton", "A", "d", "04", "00 00 00 00"},
        {1, "ftohgButton", "f", "h,g", "33", "00 00 00 00"},
        {1, "RD1bypassButton", "a", "ab bypass", "4c", "00 00 00 00"},
        {1, "G2fButton", "G", "f", "cb", "ff c0 00 00"},
        {2, "jtooButton", "j", "o", "7c", "00 40 00 00"},
        {2, "j2oButton", "j", "DRCBypass1", "7c", "00 80 00 00"},
        {2, "xtopButton", "Delay3", "p", "83", "00 00 00 00"},
        {2, "r2stButton", "r", "s & t", "89", "00 00 00 00"},
        {2, "Dither1tooButton", "Dither1", "o", "7f", "00 00 00 00"},
    };
    // The editors are not closed between cases. A press on the same page must therefore replace
    // all the fields left by the node before it.
    for (const auto& c : cases) {
        TZOPPage* page = PageOf(c.page, 1);
        page->Show();
        ASSERT_TRUE(ui::Click(Node(page, c.button))) << c.button;
        TGainForm* e = page->GainEditor;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->DeviceIndex, 1);
        EXPECT_EQ(e->Caption(), page->Caption());
        EXPECT_TRUE(e->Visible()) << c.button;
        EXPECT_TRUE(e->Active()) << c.button;
        EXPECT_EQ(e->Source->Text(), c.source) << c.button;
        EXPECT_EQ(e->Destination->Text(), c.destination) << c.button;
        EXPECT_EQ(e->Address->Text(), c.address) << c.button;
        EXPECT_EQ(e->Byte1Edit->Text() + " " + e->Byte2Edit->Text() + " " + e->Byte3Edit->Text() + " " +
                      e->Byte4Edit->Text(),
                  c.bytes)
            << c.button;
        // With the focus in this field and its whole text selected, the first key typed replaces
        // the old value.
        EXPECT_TRUE(e->FloatEdit->Focused()) << c.button;
        EXPECT_EQ(e->FloatEdit->SelText(), e->FloatEdit->Text()) << c.button;
    }
    // The other page's editor stayed shut; nothing went to the chip.
    EXPECT_NE(ZOPPage1[1]->GainEditor, ZOPPage2[1]->GainEditor);
    // This is the first 7100 by chip order although its position is 1, so nothing is added to 24.
    EXPECT_EQ(ZOPPage1[1]->GainEditor->Left(), 24 + 0);
    EXPECT_TRUE(bench.Writes().empty());
}

// The second of two chips is used, so the page switch must find its partner by the page's own
// position.
TEST(ZOPPageEditor, ThePageSwitchAndCloseHideTheEditor) {
    PageBench bench({{"ZVA7100", 0x68}, {"ZVA7100", 0x6C}});
    ZOPPage1[1]->Show();
    ASSERT_TRUE(ui::Click(Node(ZOPPage1[1], "A2aButton")));
    // This pointer is kept to the end; the last check holds as long as the page goes on using this
    // one editor.
    TGainForm* e = ZOPPage1[1]->GainEditor;
    ASSERT_TRUE(e->Visible());
    ASSERT_TRUE(ui::Click(ZOPPage1[1]->SwitchBitBtn));
    EXPECT_FALSE(e->Visible());
    EXPECT_TRUE(ZOPPage2[1]->Visible());
    ASSERT_TRUE(ui::Click(Node(ZOPPage2[1], "u2iButton")));
    EXPECT_TRUE(ZOPPage2[1]->GainEditor->Visible());
    ASSERT_TRUE(ui::Click(ZOPPage2[1]->SwitchBitBtn));
    EXPECT_FALSE(ZOPPage2[1]->GainEditor->Visible());
    EXPECT_TRUE(ZOPPage1[1]->Visible());
    // The switch has hidden the editor by now. This press opens it again, so that CLOSE has
    // something to put away.
    ASSERT_TRUE(ui::Click(Node(ZOPPage1[1], "A2bButton")));
    ASSERT_TRUE(ui::Click(ZOPPage1[1]->CloseBitBtn));
    EXPECT_FALSE(ZOPPage1[1]->Visible());
    EXPECT_FALSE(e->Visible());
    EXPECT_TRUE(bench.Writes().empty());
}

TEST(ZOPPageEditor, LoadRecoloursEveryNodeOfBothPagesFromTheMap) {
    PageBench bench({{"ZVA7100", 0x68}});
    // A map of its own, apart from the bench's, so the new colours can come from nowhere but the
    // file.
    TConfigData7100Form source(0x68);
    // Each page gets one word for the "one" glyph or its like and one for "other". 00 80 00 00
    // counts as one and 00 40 00 00 is half of it. FF 80 00 00 is minus one in two's complement,
    // which must not pass for one.
    SetWord(source, "A2aButton", 1, {0x00, 0x80, 0x00, 0x00});
    SetWord(source, "RD2gainButton", 1, {0x00, 0x40, 0x00, 0x00});
    SetWord(source, "r2UButton", 2, {0x00, 0x80, 0x00, 0x00});
    SetWord(source, "BT1touButton", 2, {0xFF, 0x80, 0x00, 0x00});
    source.SaveRegisterFile("all.cfg");
    bench.ClearWrites();
    // Page 2 is never shown here, yet its nodes must be recoloured too.
    ZOPPage1[0]->Show();
    ui::ChooseNextFile("all.cfg");
    ASSERT_TRUE(ui::Click(ZOPPage1[0]->LoadBitBtn));
    // The loop takes the whole table, so a node whose word was left alone must show the zero
    // glyph.
    for (int row = 0; row < kGainNodeCount; ++row) {
        const auto& r = kGainNodeTable[row];
        const std::string b = r.Button;
        const TColor expected = b == "A2aButton" || b == "r2UButton"               ? qvn::family2::kGlyphOne
                                : b == "RD2gainButton" || b == "BT1touButton" ? qvn::family2::kGlyphOther
                                                                               : qvn::family2::kGlyphZero;
        EXPECT_EQ(GlyphColour(PageOf(r.Page, 0)->NodeButton(row)), expected) << b;
    }
    EXPECT_FALSE(bench.Writes().empty());
}

}  // namespace
