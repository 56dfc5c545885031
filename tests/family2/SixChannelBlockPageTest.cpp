// The six-channel block page: its layout, the inert block buttons, CLOSE,
// and the per-chip caption and offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family2/ZOP7116_48k_6ChBlock.h"
#include "platform/components/Graphics.h"
#include "platform/components/Testing.h"
#include "support/SimBoard.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

// Packs left, top, width and height into one string such as "133,46 68x107", so a single
// comparison covers all four and a failure prints the whole rectangle.
std::string Bounds(const TControl* c) {
    return std::to_string(c->Left()) + "," + std::to_string(c->Top()) + " " + std::to_string(c->Width()) + "x" +
           std::to_string(c->Height());
}

// The bus is declared ahead of the page, so it exists before the page is built and outlives it.
// The page is built with the fixture, before SetUp runs, so the board is cleared after
// construction and a test starts from an empty record.
class SixChannelBlockPage : public ::testing::Test {
protected:
    void SetUp() override {
        qvn::testing::ResetSeams();
        bus.board.Clear();
    }
    void TearDown() override { qvn::testing::ResetSeams(); }
    SimBus bus;
    // Chip address, device index, caption and offset, in that order;
    // KeepsItsChipAndMovesByTheOffset reads each of them back.
    TZOP7116_48k_6ChBlockForm page{0x42, 2, "2nd 7116", 20};
};

TEST_F(SixChannelBlockPage, LayoutOfTheWindow) {
    EXPECT_EQ(page.ClientWidth(), 723);
    EXPECT_EQ(page.ClientHeight(), 541);
    EXPECT_EQ(page.BorderStyle(), bsSingle);
    EXPECT_EQ(page.BorderIcons(), biSystemMenu | biMinimize);
    // Three sizes lie close together here and are not interchangeable: the client area is 723x541,
    // the image control 721x542 and the bitmap in it 720x540.
    EXPECT_EQ(Bounds(page.DiagramImage), "0,0 721x542");

    struct Row {
        TBitBtn* button;
        const char* caption;
        const char* bounds;
        int fontPixels;
    };
    const auto process = page.ProcessButtons();
    const Row rows[] = {
        {page.EffectsCh1Ch2BitBtn, "Effects", "133,46 68x107", 19},
        {page.EffectCh3Ch4BitBtn, "Effects", "133,206 68x107", 19},
        {process[0], "Channel 1 Processing", "302,32 252x36", 19},
        {process[1], "Channel 2 Processing", "302,120 252x36", 19},
        {process[2], "Channel 3 Processing", "302,208 252x36", 19},
        {process[3], "Channel 4 Processing", "302,294 252x36", 19},
        {process[4], "Channel 5 Processing", "302,380 252x36", 19},
        {process[5], "Channel 6 Processing", "302,466 252x36", 19},
        {page.DRCCh1Ch2BitBtn, "DRC", "406,83 37x24", 13},
        {page.DRCCh3Ch4BitBtn, "DRC", "408,259 37x24", 13},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bounds);
        // Fatal, because the lines below dereference the button.
        ASSERT_NE(r.button, nullptr);
        EXPECT_EQ(r.button->Caption(), r.caption);
        EXPECT_EQ(Bounds(r.button), r.bounds);
        EXPECT_EQ(r.button->Font()->Name(), "Times New Roman");
        EXPECT_EQ(r.button->Font()->Style(), fsBold);
        EXPECT_EQ(r.button->Font()->Color(), clNavy);
        EXPECT_EQ(r.button->Font()->PixelSize(), r.fontPixels);
    }

    EXPECT_EQ(Bounds(page.Panel1), "8,504 209x36");
    EXPECT_EQ(page.Panel1->BevelInner(), bvLowered);
    EXPECT_EQ(page.Panel1->BorderStyle(), bsSingle);
    // These bounds are relative to Panel1, the parent, not to the window. The font size of 0 is a
    // filler: the loop below does not check it.
    const Row commands[] = {
        {page.LoadBitBtn, "LOAD", "10,5 56x22", 0},
        {page.SaveBitBtn, "SAVE", "74,5 56x22", 0},
        {page.CloseBitBtn, "CLOSE", "138,5 56x22", 0},
    };
    for (const Row& r : commands) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(r.button->Parent(), page.Panel1);
        EXPECT_EQ(r.button->Caption(), r.caption);
        EXPECT_EQ(Bounds(r.button), r.bounds);
        EXPECT_EQ(r.button->Font()->Style(), fsBold);
        EXPECT_EQ(r.button->Font()->Color(), clMaroon);
    }
}

TEST_F(SixChannelBlockPage, DiagramLinesRunBetweenTheBlockButtons) {
    TBitmap* picture = page.DiagramImage->Picture();
    // Fatal size checks, so that the pixel probes below fall inside the bitmap. Button coordinates
    // serve directly as picture coordinates because the image sits at 0,0.
    ASSERT_EQ(picture->Width(), 720);
    ASSERT_EQ(picture->Height(), 540);
    TCanvas* c = picture->Canvas();
    // Channel 1 gives 32 + 36 / 2 = 50, the height at which its line must run.
    const auto middle = [](TBitBtn* b) { return b->Top() + b->Height() / 2; };
    const auto process = page.ProcessButtons();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const int y = middle(process[k]);
        // Into the processing block from the left (through the effects of
        // channels 1 to 4), out of it to the right.
        const int before = k < 4 ? page.EffectsCh1Ch2BitBtn->Left() + page.EffectsCh1Ch2BitBtn->Width() + 20
                                 : process[k]->Left() - 40;
        // For channels 1 to 4 the probe is at 133 + 68 + 20 = 221, in the gap between the effects
        // button and the processing button; for 5 and 6 it is at 302 - 40 = 262.
        EXPECT_EQ(c->Pixels(before, y), clBlack);
        EXPECT_EQ(c->Pixels(process[k]->Left() + process[k]->Width() + 20, y), clBlack);
        // Twelve pixels lower must be white, which proves a line and not a filled area.
        EXPECT_EQ(c->Pixels(before, y + 12), clWhite);
    }
    // Each DRC hangs between the two processing blocks of its pair.
    for (TBitBtn* drc : {page.DRCCh1Ch2BitBtn, page.DRCCh3Ch4BitBtn}) {
        // For the first pair x is 406 + 37 / 2 = 424, probed at 78 and 112. Both lie between the
        // end of channel 1's button at 68 and the start of channel 2's at 120.
        const int x = drc->Left() + drc->Width() / 2;
        EXPECT_EQ(c->Pixels(x, drc->Top() - 5), clBlack);
        EXPECT_EQ(c->Pixels(x, drc->Top() + drc->Height() + 5), clBlack);
    }
    EXPECT_EQ(page.Panel1->Color(), cl3DLight);
}

TEST_F(SixChannelBlockPage, KeepsItsChipAndMovesByTheOffset) {
    // A form built without arguments gives the unshifted place. The offset of 20 is added to both
    // coordinates: 228 + 20 = 248 and 14 + 20 = 34.
    TZOP7116_48k_6ChBlockForm design;
    EXPECT_EQ(design.Left(), 228);
    EXPECT_EQ(design.Top(), 14);
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(page.Caption(), "2nd 7116");
    EXPECT_EQ(page.Left(), 248);
    EXPECT_EQ(page.Top(), 34);
    EXPECT_EQ(page.Address, 0x42);
    EXPECT_EQ(page.DeviceIndex, 2);
    EXPECT_EQ(page.Offset, 20);
}

TEST_F(SixChannelBlockPage, OnlyCloseActs) {
    // The page is created hidden, so it must be shown before "still visible" can say anything
    // about a click.
    page.Show();
    const auto process = page.ProcessButtons();
    std::vector<TBitBtn*> inert = {page.EffectsCh1Ch2BitBtn, page.EffectCh3Ch4BitBtn, page.DRCCh1Ch2BitBtn,
                                   page.DRCCh3Ch4BitBtn, page.LoadBitBtn, page.SaveBitBtn};
    inert.insert(inert.end(), process.begin(), process.end());
    for (TBitBtn* b : inert) {
        SCOPED_TRACE(b->Caption());
        ASSERT_TRUE(Click(b));
        EXPECT_TRUE(page.Visible());
    }
    // LOAD and SAVE were among the buttons clicked, so the empty lists show that they open no file
    // dialog, report nothing and cause no bus transfer.
    EXPECT_TRUE(qvn::testing::ShownFileDialogs().empty());
    EXPECT_TRUE(qvn::testing::ShownMessages().empty());
    EXPECT_TRUE(bus.board.Transfers().empty());
    // CLOSE comes last because it hides the page the loop above needs visible.
    ASSERT_TRUE(Click(page.CloseBitBtn));
    EXPECT_FALSE(page.Visible());
}

}  // namespace
}  // namespace qvn::test
