// The graphic equaliser window as a user works it: choosing a selection
// slot, clicking band bars, the up-downs and the all-band buttons, the bank
// download that makes it forget its selection; asserted as the transfers
// on the simulated board.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "EqWindowsFixture.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "family1/EQSelect7K2A.h"
#include "family1/GraphicEQ7K1A.h"

using namespace qvn::test;
namespace ui = qvn::testing;

namespace {

// A band file line: the band's tag, the step it stands for, 13 fillers.
std::string BandLine(int tag, int step) {
    std::string s = Pairs({tag, step});
    for (int i = 2; i < 15; ++i) s += " " + Pairs({0xA0 + i});
    return s;
}
// The block the chip gets for that step of band k (1..6), left or right.
std::string Block(bool left, int band, int tag, int step) {
    const int sub = left ? 0x09 + band : 0x12 + band;
    return Pairs({sub}) + " " + BandLine(tag, step);
}

class GraphicEQWindow : public ::testing::Test {
protected:
    ScratchDir dir;
    LevelBench bench;
    EqHost host;

    void SetUp() override { dir.Write("ALLPASS.EQ", "0A " + Coefficients(0x10) + "\r\n4 0\r\n"); }

    // A band file of `lines` lines, the first the highest step; band k's
    // lines carry the tag k + tagBase.
    void WriteBand(const std::string& name, int tag, int lines) const {
        std::string s;
        for (int g = 0; g < lines; ++g) s += BandLine(tag, lines - 1 - g) + "\r\n";
        dir.Write(name, s);
    }
    // A master file over MN..MX in 0.5 dB steps with six band files
    // <prefix>1.TXT .. <prefix>6.TXT of fitting length.
    void WriteMaster(const std::string& name, int mn, int mx, const std::string& prefix, int tagBase) const {
        const int lines = (std::abs(mn) + std::abs(mx)) * 2 + 1;
        std::string s = "! test equaliser\r\nMN " + std::to_string(mn) + "\r\nMX " + std::to_string(mx) +
                        "\r\nR 0.5\r\n";
        const char* labels[6] = {"100", "300", "1k", "3k", "8k", "15k"};
        for (int k = 1; k <= 6; ++k) {
            const std::string band = prefix + std::to_string(k) + ".TXT";
            s += "F" + std::to_string(k) + " " + band + "\r\n";
            WriteBand(band, tagBase + k, lines);
        }
        for (int k = 1; k <= 6; ++k) s += "L" + std::to_string(k) + " " + labels[k - 1] + "\r\n";
        dir.Write(name, s);
    }

    // Every step from `from` to `to` of the given bands, left then right.
    static Writes Walk(std::initializer_list<int> bands, int tagBase, int from, int to) {
        Writes w;
        for (int band : bands) {
            const int step = from <= to ? 1 : -1;
            for (int i = from;; i += step) {
                w.push_back(Block(true, band, tagBase + band, i));
                w.push_back(Block(false, band, tagBase + band, i));
                if (i == to) break;
            }
        }
        return w;
    }

    // The slot's combo box covers the radio's caption: the user clicks its circle.
    static bool ClickCircle(TRadioButton* radio) { return ui::ClickAt(radio, 6, radio->Height() / 2); }
    // y of a click on a 48-step bar (144 pixels, 3 per step) that lands on step p.
    static int YOfStep(int p) { return (48 - p) * 3 + 1; }
};

const Writes kMute1 = {kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted};
const Writes kUnmute1 = {kVolume0dB, kMixer1Ch1Muted, kMixer1Ch2Muted};

}  // namespace

// Choosing slot 0: the preset window forgets its bank; muted and in fast-load
// mode every valid band walks from its bar position to 0 dB (here it stands
// there already, so step 24 is written once).
TEST_F(GraphicEQWindow, SelectingASlotBringsEveryBandToZero) {
    WriteMaster("EQ12.Gr", -12, 12, "B", 0);
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    driver.ShowGraphicEQ();
    bench.Clear();

    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    EXPECT_EQ(bench.Sent(), Concat({kMute1, {"01 E9"}, Walk({1, 2, 3, 4, 5, 6}, 0, 24, 24), {"01 69"}, kUnmute1}));

    EXPECT_EQ(form->ZeroPosition, 24);
    for (int b = 0; b < 6; ++b) {
        EXPECT_TRUE(form->Bar(b)->Enabled());
        EXPECT_TRUE(form->BandUpDown(b)->Enabled());
        EXPECT_EQ(form->Bar(b)->Max(), 48);
        EXPECT_EQ(form->Bar(b)->Height(), 144);
        EXPECT_EQ(form->Bar(b)->Position(), 24);
        EXPECT_FALSE(form->Bar(b)->Smooth());
        EXPECT_EQ(form->BandReadout(b)->Caption(), "0.0dB");
        EXPECT_EQ(form->BandReadout(b)->Color(), clBlack);
    }
    EXPECT_EQ(form->Band3Label->Caption(), " 1k\n");  // the rest of the line as read
    EXPECT_EQ(form->Band3Label->Left(), 110 + 10 - 2 * 6);  // centred over its bar
    EXPECT_NE(form->ProgressBar2->Hint().find("B2.TXT"), std::string::npos);
    EXPECT_EQ(form->GrEQMaxButton->Caption(), "12");
    EXPECT_EQ(form->GrEQMinButton->Caption(), "-12");
    EXPECT_EQ(form->GrEQZeroButton->Top(), 144 / 2 + 42 - 10);  // level with 0 dB
    EXPECT_TRUE(form->GraphicEQRadioButton->Checked());
    EXPECT_EQ(form->GraphicEQRadioButton->Caption(), "EQ12.GR");
    EXPECT_FALSE(form->GraphicEQSelectBox->Visible());
    EXPECT_EQ(form->GraphicEQSelectPanel->Color(), clMaroon);
    EXPECT_EQ(form->GraphicEQRadioButton->Color(), clYellow);
    EXPECT_TRUE(form->GraphicEQSelectBoxA->Visible());
    EXPECT_EQ(form->GraphicEQSelectPanelA->Color(), clSilver);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(driver.EQSelectForm->BankRadio(k)->Checked());
    EXPECT_EQ(driver.GetBank(), 0);
    driver.CloseWindows();
}

// Moving a band writes every step from where the chip stands to the new
// step, both ends included, up or down.
TEST_F(GraphicEQWindow, BandMovesWriteEveryStepOnTheWay) {
    WriteMaster("EQ12.Gr", -12, 12, "B", 0);
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    driver.ShowGraphicEQ();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));

    struct Case {
        const char* action;
        std::function<bool()> act;
        int from, to;
        const char* readout;
    };
    const std::vector<Case> cases = {
        {"bar click on step 27", [&] { return ui::MouseUp(form->ProgressBar3, 10, YOfStep(27)); }, 24, 27, "1.5dB"},
        {"bar click on step 25", [&] { return ui::MouseUp(form->ProgressBar3, 10, YOfStep(25)); }, 27, 25, "0.5dB"},
        {"up arrow", [&] { return ui::PressArrow(form->UpDown3, btNext); }, 25, 26, "1.0dB"},
        {"down arrow", [&] { return ui::PressArrow(form->UpDown3, btPrev); }, 26, 25, "0.5dB"},
        {"click above the bar", [&] { return ui::MouseUp(form->ProgressBar3, 10, -30); }, 25, 48, "12.0dB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        bench.Clear();
        ASSERT_TRUE(c.act());
        EXPECT_EQ(bench.Sent(), Walk({3}, 0, c.from, c.to));
        EXPECT_EQ(form->ProgressBar3->Position(), c.to);
        EXPECT_EQ(form->UpDown3->Position(), c.to);
        EXPECT_EQ(form->Band3ReadOut->Caption(), c.readout);
        EXPECT_EQ(form->Bands[0][2].SentPosition, c.to);
    }
    driver.CloseWindows();
}

TEST_F(GraphicEQWindow, AllBandButtonsWalkEveryValidBand) {
    WriteMaster("EQ12.Gr", -12, 12, "B", 0);
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    driver.ShowGraphicEQ();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));

    struct Case {
        TBitBtn* button;
        int from, to;
        const char* readout;
    };
    const std::vector<Case> cases = {
        {form->GrEQMinButton, 24, 0, "-12.0dB"},
        {form->GrEQMaxButton, 0, 48, "12.0dB"},
        {form->GrEQZeroButton, 48, 24, "0.0dB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Caption());
        bench.Clear();
        ASSERT_TRUE(ui::Click(c.button));
        EXPECT_EQ(bench.Sent(), Walk({1, 2, 3, 4, 5, 6}, 0, c.from, c.to));
        for (int b = 0; b < 6; ++b) {
            EXPECT_EQ(form->Bar(b)->Position(), c.to);
            EXPECT_EQ(form->BandReadout(b)->Caption(), c.readout);
        }
    }
    driver.CloseWindows();
}

// A band file with one line too many does not fit: its band stays invalid
// and disabled and the buttons leave it alone; the others work.
TEST_F(GraphicEQWindow, BandThatDoesNotFitIsLeftAlone) {
    WriteMaster("EQ12.Gr", -12, 12, "B", 0);
    WriteBand("B1.TXT", 1, 50);
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    driver.ShowGraphicEQ();
    host.status.clear();
    bench.Clear();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    EXPECT_EQ(bench.Sent(), Concat({kMute1, {"01 E9"}, Walk({2, 3, 4, 5, 6}, 0, 24, 24), {"01 69"}, kUnmute1}));
    EXPECT_EQ(host.status.back(), "Ready");
    EXPECT_FALSE(form->ProgressBar1->Enabled());
    EXPECT_FALSE(form->UpDown1->Enabled());
    EXPECT_TRUE(form->ProgressBar1->Smooth());
    EXPECT_EQ(form->Band1Label->Caption(), "^");
    const std::string before = form->Band1Readout->Caption();

    bench.Clear();
    ASSERT_TRUE(ui::Click(form->GrEQMinButton));
    EXPECT_EQ(bench.Sent(), Walk({2, 3, 4, 5, 6}, 0, 24, 0));
    EXPECT_EQ(form->Band1Readout->Caption(), before);
    EXPECT_EQ(form->ProgressBar1->Position(), 24);
    for (int b = 1; b < 6; ++b) EXPECT_EQ(form->BandReadout(b)->Caption(), "-12.0dB");
    EXPECT_FALSE(ui::PressArrow(form->UpDown1, btNext));  // disabled: out of the user's reach
    driver.CloseWindows();
}

TEST_F(GraphicEQWindow, NinetySixStepsReachTheTop) {
    WriteMaster("EQ24.Gr", -24, 24, "W", 0x20);
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    driver.ShowGraphicEQ();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    EXPECT_EQ(form->ZeroPosition, 48);
    EXPECT_EQ(form->GrEQMaxButton->Caption(), "24");
    EXPECT_EQ(form->ProgressBar4->Max(), 96);
    EXPECT_EQ(form->ProgressBar4->Height(), 96);  // one pixel a step

    bench.Clear();
    ASSERT_TRUE(ui::MouseUp(form->ProgressBar4, 10, 0));
    EXPECT_EQ(bench.Sent(), Walk({4}, 0x20, 48, 96));
    EXPECT_EQ(form->ProgressBar4->Position(), 96);
    EXPECT_EQ(form->Band4ReadOut->Caption(), "24.0dB");
    driver.CloseWindows();
}

// A click on a bar without steps, or with more steps than pixels, has no
// step under it: it does nothing (also on a disabled bar, which still
// hears the mouse).
TEST_F(GraphicEQWindow, ClickWithoutPixelsPerStepDoesNothing) {
    struct Case {
        int mn, mx;
        int max;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{-50, 50, 200}}) {
        SCOPED_TRACE(c.max);
        WriteMaster("RANGE.Gr", c.mn, c.mx, "R", 0);
        TZVA7001 driver(1, 0x68, "Chip");
        driver.CreateWindows();
        TGraphicEQForm7K1A* form = driver.GraphicEQForm;
        driver.ShowGraphicEQ();
        ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
        EXPECT_EQ(form->ProgressBar1->Max(), c.max);
        const int position = form->ProgressBar1->Position();
        bench.Clear();
        for (int y : {0, 50, 147}) ASSERT_TRUE(ui::MouseUp(form->ProgressBar1, 10, y));
        EXPECT_TRUE(bench.Sent().empty());
        EXPECT_EQ(form->ProgressBar1->Position(), position);
        driver.CloseWindows();
    }
}

// A bank download takes the biquads back: both slots are unselected and all
// bars disabled; the chip keeps the bank's biquads.
TEST_F(GraphicEQWindow, BankDownloadMakesTheWindowForgetItsSelection) {
    WriteMaster("EQ12.Gr", -12, 12, "B", 0);
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    driver.ShowGraphicEQ();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    driver.ShowEQSelect();  // no bank shown checked: activation re-downloads bank A
    bench.Clear();
    ui::ClickForm(form);
    ASSERT_TRUE(ui::ClickAt(driver.EQSelectForm->EQRadioButtonA, 6, 8));
    EXPECT_TRUE(bench.Sent().empty());  // bank A is checked again: nothing to do

    EXPECT_FALSE(form->GraphicEQRadioButton->Checked());
    EXPECT_FALSE(form->GraphicEQRadioButtonA->Checked());
    EXPECT_TRUE(form->GraphicEQSelectBox->Visible());
    EXPECT_TRUE(form->GraphicEQSelectBoxA->Visible());
    EXPECT_EQ(form->GraphicEQSelectPanel->Color(), clSilver);
    EXPECT_EQ(form->GraphicEQRadioButton->Color(), clSilver);
    for (int b = 0; b < 6; ++b) {
        EXPECT_FALSE(form->Bar(b)->Enabled());
        EXPECT_FALSE(form->BandUpDown(b)->Enabled());
        EXPECT_EQ(form->BandLabel(b)->Caption(), "^");
    }
    EXPECT_FALSE(form->GrEQZeroButton->Enabled());
    EXPECT_TRUE(driver.EQSelectForm->EQRadioButtonA->Checked());
    // A greyed bar takes no click, so nothing overwrites the bank's biquads.
    bench.Clear();
    ui::MouseUp(form->ProgressBar3, 10, YOfStep(30));
    EXPECT_TRUE(bench.Sent().empty());
    driver.CloseWindows();
}

TEST_F(GraphicEQWindow, ActivatingThePresetWindowDownloadsItsBankOverTheGraphicEQ) {
    WriteMaster("EQ12.Gr", -12, 12, "B", 0);
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    driver.ShowGraphicEQ();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    bench.Clear();
    driver.ShowEQSelect();
    const Writes sent = bench.Sent();
    ASSERT_GE(sent.size(), 6u);
    EXPECT_EQ(Writes(sent.begin() + 3, sent.begin() + 6), (Writes{"01 E9", "0A " + Coefficients(0x10), "01 69"}));
    EXPECT_FALSE(form->GraphicEQRadioButton->Checked());
    EXPECT_FALSE(form->ProgressBar1->Enabled());
    driver.CloseWindows();
}

// A file chosen in a slot's combo box only names the slot's file; choosing
// the slot loads it into its own data set. The list is sorted.
TEST_F(GraphicEQWindow, SecondSlotLoadsItsOwnFile) {
    WriteMaster("b.Gr", -6, 6, "N", 0x10);
    WriteMaster("A.Gr", -12, 12, "B", 0);
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    ASSERT_EQ(form->GraphicEQSelectBoxA->Items()->Count(), 2);
    EXPECT_EQ(form->GraphicEQSelectBox->Items()->Strings(0), "A.GR");
    EXPECT_EQ(form->GraphicEQSelectBox->Items()->Strings(1), "B.GR");
    EXPECT_EQ(form->GraphicEQRadioButton->Caption(), "A.GR");
    EXPECT_EQ(form->GraphicEQRadioButtonA->Caption(), "B.GR");
    driver.ShowGraphicEQ();
    bench.Clear();

    ASSERT_TRUE(ui::Pick(form->GraphicEQSelectBoxA, 0));
    EXPECT_EQ(form->GraphicEQRadioButtonA->Caption(), "A.GR");
    ASSERT_TRUE(ui::Pick(form->GraphicEQSelectBoxA, 1));
    EXPECT_EQ(form->GraphicEQRadioButtonA->Caption(), "B.GR");
    EXPECT_TRUE(bench.Sent().empty());

    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButtonA));
    EXPECT_EQ(form->DataSet, 1);
    EXPECT_EQ(form->ZeroPosition, 12);
    EXPECT_EQ(form->ProgressBar1->Max(), 24);
    EXPECT_EQ(bench.Sent(), Concat({kMute1, {"01 E9"}, Walk({1, 2, 3, 4, 5, 6}, 0x10, 24, 12), {"01 69"}, kUnmute1}));
    EXPECT_TRUE(form->GraphicEQRadioButtonA->Checked());
    EXPECT_FALSE(form->GraphicEQRadioButton->Checked());
    EXPECT_EQ(form->GraphicEQSelectPanelA->Color(), clMaroon);
    EXPECT_FALSE(form->GraphicEQSelectBoxA->Visible());
    EXPECT_TRUE(form->GraphicEQSelectBox->Visible());
    for (int b = 0; b < 6; ++b) EXPECT_EQ(form->BandReadout(b)->Caption(), "0.0dB");

    // Back to slot 0: its own file again.
    bench.Clear();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    EXPECT_EQ(form->DataSet, 0);
    EXPECT_EQ(form->ZeroPosition, 24);
    EXPECT_EQ(bench.Sent(), Concat({kMute1, {"01 E9"}, Walk({1, 2, 3, 4, 5, 6}, 0, 12, 24), {"01 69"}, kUnmute1}));
    EXPECT_FALSE(form->GraphicEQRadioButtonA->Checked());
    EXPECT_EQ(form->GraphicEQSelectPanelA->Color(), clSilver);
    driver.CloseWindows();
}

// The loaders report on the main window's status line; the bands of a
// missing file stay disabled, and a master without a range leaves every bar
// disabled.
TEST_F(GraphicEQWindow, FileErrorsGoToTheStatusLine) {
    WriteMaster("EQ12.Gr", -12, 12, "B", 0);
    std::string master = dir.Read("EQ12.Gr");
    master.replace(master.find("B2.TXT"), 6, "NO2.TXT");
    dir.Write("EQ12.Gr", master);
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    EXPECT_NE(std::find(host.status.begin(), host.status.end(), "Error: NO2.TXT"), host.status.end());
    driver.ShowGraphicEQ();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    EXPECT_FALSE(form->ProgressBar2->Enabled());
    EXPECT_TRUE(form->ProgressBar3->Enabled());

    dir.Write("EQ12.Gr", "MX 12\r\nR 0.5\r\nF1 B1.TXT\r\n");
    host.status.clear();
    bench.Clear();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButtonA));
    EXPECT_EQ(host.status, std::vector<std::string>{"Error: Min or Max value"});
    for (int b = 0; b < 6; ++b) EXPECT_FALSE(form->Bar(b)->Enabled());
    EXPECT_TRUE(form->GrEQZeroButton->Enabled());
    // Nothing valid to walk: only the mute, fast-load and unmute writes.
    EXPECT_EQ(bench.Sent(), Concat({kMute1, {"01 E9", "01 69"}, kUnmute1}));
    driver.CloseWindows();
}

// Without a master file the slots stay hidden; "Refresh Files" and a reset
// rescan and leave no slot selected.
TEST_F(GraphicEQWindow, RescansOnRefreshAndReset) {
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    EXPECT_FALSE(form->GraphicEQSelectPanel->Visible());
    EXPECT_FALSE(form->GraphicEQSelectPanelA->Visible());
    EXPECT_TRUE(form->GrFileNames.empty());

    WriteMaster("EQ12.Gr", -12, 12, "B", 0);
    driver.RefreshFileLists();
    EXPECT_TRUE(form->GraphicEQSelectPanel->Visible());
    EXPECT_EQ(form->GraphicEQRadioButton->Caption(), "EQ12.GR");
    EXPECT_EQ(form->GraphicEQRadioButtonA->Caption(), "EQ12.GR");  // one file: both slots show it
    driver.ShowGraphicEQ();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    ASSERT_TRUE(ui::MouseUp(form->ProgressBar1, 10, YOfStep(30)));

    driver.ResetDevice();
    EXPECT_FALSE(form->GraphicEQRadioButton->Checked());
    EXPECT_TRUE(form->GraphicEQSelectBox->Visible());
    for (int b = 0; b < 6; ++b) EXPECT_FALSE(form->Bar(b)->Enabled());
    EXPECT_EQ(form->ProgressBar1->Position(), 30);  // the bars keep their positions
    // The next selection walks band 1 back from where it stands.
    bench.Clear();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    const Writes sent = bench.Sent();
    const Writes band1 = Walk({1}, 0, 30, 24);
    EXPECT_NE(std::search(sent.begin(), sent.end(), band1.begin(), band1.end()), sent.end());
    driver.CloseWindows();
}

// "R 0" gives no steps (-1): the bars get 37 positions, the zero position
// takes a resolution of 1, and a band file without a single valid line
// does not fit, although its step count (-1) equals the master's.
TEST_F(GraphicEQWindow, NoResolutionAndABandFileWithoutValidLines) {
    dir.Write("ZERO.Gr", "MN -12\r\nMX 12\r\nR 0\r\nF1 EMPTY.TXT\r\nL1 100\r\n");
    dir.Write("EMPTY.TXT", "no coefficients here\r\n\r\n");
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TGraphicEQForm7K1A* form = driver.GraphicEQForm;
    driver.ShowGraphicEQ();
    bench.Clear();
    ASSERT_TRUE(ClickCircle(form->GraphicEQRadioButton));
    EXPECT_EQ(form->Bands[0][0].Valid, 0);
    EXPECT_FALSE(form->ProgressBar1->Enabled());
    EXPECT_EQ(form->Band1Label->Caption(), "^");
    EXPECT_EQ(form->ProgressBar1->Max(), 37);
    EXPECT_FLOAT_EQ(form->Resolution, 1.0f);
    EXPECT_EQ(form->ZeroPosition, 12);
    EXPECT_EQ(bench.Sent(), Concat({kMute1, {"01 E9", "01 69"}, kUnmute1}));
    driver.CloseWindows();
}
