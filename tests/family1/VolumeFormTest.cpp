// The volume window acted on as a user would, headless: what each action
// writes to register 0x04 of the simulated chip and what the window shows.
#include <gtest/gtest.h>

#include <memory>

#include "LevelWindowFixture.h"
#include "drivers/Volume.h"
#include "family1/Vol7K1A.h"

using qvn::test::Repeat;
using qvn::test::Writes;
namespace ui = qvn::testing;

namespace {

class VolumeWindow : public ::testing::Test {
protected:
    qvn::test::LevelBench bench;
    TVolume banks[5];
    int bank = 0;
    std::unique_ptr<TVolumeForm7K1A> form;

    void Make() { form = std::make_unique<TVolumeForm7K1A>(0x68, banks, &bank); }
    // The window opened on a bank whose levels are stored and unmuted.
    void Open(float left, float right) {
        Make();
        banks[bank].SetLeftVolume(left);
        banks[bank].SetRightVolume(right);
        banks[bank].SetLeftMute(0);
        banks[bank].SetRightMute(0);
        form->Show();
        bench.Clear();
    }
    void Ungang() {
        ASSERT_TRUE(ui::Click(form->VolLinkButton));
        ASSERT_EQ(form->Gang, 0);
    }
};

TEST_F(VolumeWindow, CreationMutesTheBankGangsAndWritesNothing) {
    Make();
    EXPECT_TRUE(bench.Sent().empty());
    EXPECT_EQ(banks[0].GetLeftMute(), 1);
    EXPECT_EQ(banks[0].GetRightMute(), 1);
    EXPECT_EQ(banks[1].GetLeftMute(), 0);  // only the current bank
    EXPECT_EQ(form->Gang, 1);
    EXPECT_EQ(form->ChangeEnabled, 1);
    EXPECT_EQ(form->Caption(), "7001 Volume");
    EXPECT_EQ(form->ClientWidth(), 169);
    EXPECT_EQ(form->ClientHeight(), 331);
    for (TLabel* r : {form->VolLReadout, form->VolRReadout}) {
        EXPECT_EQ(r->Caption(), "MUTE");
        EXPECT_EQ(r->Color(), clYellow);
        EXPECT_EQ(r->Font()->Color(), clRed);
        EXPECT_EQ(r->Alignment(), taCenter);
    }
    EXPECT_EQ(form->VolLinkButton->Caption(), "UnGang");
    EXPECT_EQ(form->VolLTrackBar->Position(), 176);
    EXPECT_EQ(form->LeftVolUpDown->Position(), 176);
    EXPECT_TRUE(form->VolVUText2->Visible());
    EXPECT_FALSE(form->VolRTrackBar->Enabled());
    EXPECT_FALSE(form->MuteVolRButton->Enabled());
    EXPECT_FALSE(form->ZeroVolRightButton->Enabled());
    EXPECT_TRUE(form->ZeroVolLeftButton->Enabled());
}

// Showing the window activates it: it shows the bank and writes it once.
TEST_F(VolumeWindow, ActivationShowsAndWritesTheCurrentBank) {
    Make();
    form->Show();
    EXPECT_EQ(bench.Sent(), Writes{"04 00 00 00 00 00 00"});  // the bank is muted
    banks[0].SetLeftMute(0);
    banks[0].SetRightMute(0);
    bench.Clear();
    form->UnMuteVolume();
    EXPECT_EQ(bench.Sent(), Writes{"04 00 50 F4 00 50 F4"});  // the -10 dB the record starts with
    EXPECT_EQ(form->VolLReadout->Caption(), "-10.0 dB");
    EXPECT_EQ(form->VolLReadout->Font()->Color(), clLime);
    EXPECT_EQ(form->VolLReadout->Alignment(), taRightJustify);
    EXPECT_EQ(form->MuteVolLButton->Caption(), "Mute");
    EXPECT_EQ(form->VolLTrackBar->Position(), 56);
    EXPECT_EQ(form->RightVolUpDown->Position(), 56);
}

// The road of one request: drag the left bar to 56 with the gang off.
TEST_F(VolumeWindow, DragWithGangOffWritesOnceWithTheNewLeftCode) {
    Open(0.0f, 0.0f);
    Ungang();
    EXPECT_TRUE(bench.Sent().empty());  // ungang writes nothing
    ASSERT_TRUE(ui::Drag(form->VolLTrackBar, 56));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 50 F4 01 00 00"});
    EXPECT_FLOAT_EQ(banks[0].GetLeftVolume(), -10.0f);
    EXPECT_EQ(form->VolLReadout->Caption(), "-10.0 dB");
    EXPECT_EQ(form->LeftVolUpDown->Position(), 56);
    EXPECT_EQ(form->LeftGainCode, 20724);
    const std::uint8_t expected[6] = {0x00, 0x50, 0xF4, 0x01, 0x00, 0x00};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(form->VolumeData[i], expected[i]);
}

// Ganged (the state after creation) every change of the left bar writes
// the register twice with the same bytes, and the right side follows.
TEST_F(VolumeWindow, GangedDragWritesTwicePerChange) {
    Open(0.0f, -20.0f);
    ASSERT_TRUE(ui::Drag(form->VolLTrackBar, 40));
    EXPECT_EQ(bench.Sent(), Repeat("04 00 CB 59 00 CB 59", 2));  // -2 dB = 52057
    EXPECT_EQ(form->VolRTrackBar->Position(), 40);
    EXPECT_EQ(form->VolRReadout->Caption(), "-2.0 dB");
    EXPECT_FLOAT_EQ(banks[0].GetRightVolume(), -2.0f);
    bench.Clear();
    ASSERT_TRUE(ui::Drag(form->VolLTrackBar, 40));  // no change: nothing
    EXPECT_TRUE(bench.Sent().empty());
    EXPECT_FALSE(ui::Drag(form->VolRTrackBar, 10));  // disabled while ganged
}

TEST_F(VolumeWindow, MuteWhileGangedThenUnmuteRestoresTheStoredLevel) {
    Open(-10.0f, -10.0f);
    ASSERT_TRUE(ui::Click(form->MuteVolLButton));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 00 00 00 00 00"});
    for (TLabel* r : {form->VolLReadout, form->VolRReadout}) EXPECT_EQ(r->Caption(), "MUTE");
    EXPECT_EQ(form->VolLTrackBar->Position(), 176);
    EXPECT_EQ(form->VolRTrackBar->Position(), 176);
    EXPECT_EQ(form->MuteVolLButton->Caption(), "UnMute");
    EXPECT_EQ(banks[0].GetRightMute(), 1);
    for (std::uint8_t b : form->VolumeData) EXPECT_EQ(b, 0);
    EXPECT_FLOAT_EQ(banks[0].GetLeftVolume(), -10.0f);  // the level is kept

    bench.Clear();
    ASSERT_TRUE(ui::Click(form->MuteVolLButton));
    // The bars that the unmute moves run their handlers (two writes), then
    // the button writes once more.
    EXPECT_EQ(bench.Sent(), Repeat("04 00 50 F4 00 50 F4", 3));
    EXPECT_EQ(form->VolLTrackBar->Position(), 56);
    EXPECT_EQ(form->VolLReadout->Caption(), "-10.0 dB");
    EXPECT_EQ(form->VolRReadout->Caption(), "-10.0 dB");
    EXPECT_EQ(form->MuteVolLButton->Caption(), "Mute");
    EXPECT_EQ(banks[0].GetLeftMute(), 0);
    EXPECT_EQ(banks[0].GetRightMute(), 0);
}

// The first change of a muted channel unmutes it at its stored level; the
// next stores the bar's level.
TEST_F(VolumeWindow, FirstDragAfterMuteWritesTheStoredLevel) {
    Open(-10.0f, 0.0f);
    Ungang();
    ASSERT_TRUE(ui::Click(form->MuteVolLButton));
    bench.Clear();
    ASSERT_TRUE(ui::Drag(form->VolLTrackBar, 100));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 50 F4 01 00 00"});
    EXPECT_EQ(banks[0].GetLeftMute(), 0);
    EXPECT_FLOAT_EQ(banks[0].GetLeftVolume(), -10.0f);
    EXPECT_EQ(form->VolLReadout->Caption(), "-10.0 dB");
    bench.Clear();
    ASSERT_TRUE(ui::Drag(form->VolLTrackBar, 76));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 19 9A 01 00 00"});  // -20 dB = 6554
    EXPECT_FLOAT_EQ(banks[0].GetLeftVolume(), -20.0f);
}

TEST_F(VolumeWindow, ZeroButtonSetsZeroDecibelsAndDisablesItself) {
    Open(-10.0f, -10.0f);
    Ungang();
    ASSERT_TRUE(ui::Click(form->ZeroVolLeftButton));
    // The moved bar's handler writes, then the button.
    EXPECT_EQ(bench.Sent(), Repeat("04 01 00 00 00 50 F4", 2));
    EXPECT_EQ(form->VolLTrackBar->Position(), 36);
    EXPECT_EQ(form->VolLReadout->Caption(), "0.0 dB");
    EXPECT_FALSE(form->ZeroVolLeftButton->Enabled());
    EXPECT_TRUE(form->ZeroVolRightButton->Enabled());

    // Ganged, the zero button moves both sides: the bar handlers write once
    // each side moved, then the button writes.
    ASSERT_TRUE(ui::Click(form->VolLinkButton));  // gang: right follows left
    bench.Clear();
    ASSERT_TRUE(ui::Drag(form->VolLTrackBar, 56));
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->ZeroVolLeftButton));
    EXPECT_EQ(bench.Sent(), Repeat("04 01 00 00 01 00 00", 3));
    EXPECT_FALSE(form->ZeroVolLeftButton->Enabled());
    EXPECT_FALSE(form->ZeroVolRightButton->Enabled());
}

// Gain codes of the table, as the chip gets them, shown from the bank.
TEST_F(VolumeWindow, GoldenCodesOfStoredLevels) {
    struct Case {
        float dB;
        const char* bytes;
        const char* readout;
    };
    const Case cases[] = {
        {-10.0f, "00 50 F4", "-10.0 dB"}, {4.0f, "01 95 B6", "4.0 dB"},
        {18.0f, "07 F1 7B", "18.0 dB"},   {0.0f, "01 00 00", "0.0 dB"},
        {-67.5f, "00 00 1C", "-67.5 dB"},
        // Bottom of the scale: shown and sent as -70 dB, not as a mute.
        {-70.0f, "00 00 15", "-70.0 dB"},
        // Off the grid (a preset file): the nearest row, never past the table.
        {3.27f, "01 7F 09", "3.3 dB"}, {3.04f, "01 69 9C", "3.0 dB"},
        {-95.0f, "00 00 15", "-95.0 dB"}, {40.0f, "07 F1 7B", "40.0 dB"},
    };
    Make();
    form->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        banks[0].SetLeftMute(0);
        banks[0].SetRightMute(0);
        banks[0].SetLeftVolume(c.dB);
        banks[0].SetRightVolume(0.0f);
        bench.Clear();
        form->UnMuteVolume();
        EXPECT_EQ(bench.Sent(), Writes{std::string("04 ") + c.bytes + " 01 00 00"});
        EXPECT_EQ(form->VolLReadout->Caption(), c.readout);
        EXPECT_EQ(form->MuteVolLButton->Caption(), "Mute");
    }
}

// A channel stored at -70 dB stands at the bottom, where a muted bar
// stands; unmuting it must still show and send -70 dB.
TEST_F(VolumeWindow, UnmuteAtMinusSeventyShowsAndSendsTheLevel) {
    Open(-70.0f, -70.0f);
    Ungang();
    ASSERT_TRUE(ui::Click(form->MuteVolLButton));
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->MuteVolLButton));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 00 15 00 00 15"});
    EXPECT_EQ(form->VolLReadout->Caption(), "-70.0 dB");
    EXPECT_EQ(form->MuteVolLButton->Caption(), "Mute");
    EXPECT_EQ(form->LeftGainCode, 21);
    EXPECT_EQ(banks[0].GetLeftMute(), 0);
}

TEST_F(VolumeWindow, DriverMuteWritesZerosAndLeavesWindowAndCopy) {
    Open(-10.0f, -10.0f);
    EXPECT_TRUE(form->MuteVolume());
    EXPECT_EQ(bench.Sent(), Writes{"04 00 00 00 00 00 00"});
    EXPECT_EQ(form->VolLReadout->Caption(), "-10.0 dB");
    EXPECT_EQ(form->VolumeData[1], 0x50);
    EXPECT_EQ(banks[0].GetLeftMute(), 0);
}

// A bank switch needs no call to re-target the window; a bank with two
// levels is shown and written as stored although ganged.
TEST_F(VolumeWindow, BankSwitchWhileGangedShowsBothStoredLevels) {
    Open(0.0f, 0.0f);
    banks[2].SetLeftVolume(-10.0f);
    banks[2].SetRightVolume(-20.0f);
    bank = 2;
    form->MuteVolume();
    form->UnMuteVolume();
    EXPECT_EQ(bench.Sent(), (Writes{"04 00 00 00 00 00 00", "04 00 50 F4 00 19 9A"}));
    EXPECT_EQ(form->VolRReadout->Caption(), "-20.0 dB");
    EXPECT_EQ(form->Gang, 1);
    bench.Clear();
    // The next left change copies the left level to the right.
    ASSERT_TRUE(ui::PressArrow(form->LeftVolUpDown, btNext));
    const Writes sent = bench.Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "04 00 55 C0 00 55 C0");  // -9.5 dB = 21952
    EXPECT_FLOAT_EQ(banks[2].GetRightVolume(), -9.5f);
}

// The up arrow raises the level by one step; at the top nothing moves.
TEST_F(VolumeWindow, UpDownStepsTheLevelAndWritesAfterTheBar) {
    Open(-10.0f, -10.0f);
    ASSERT_TRUE(ui::PressArrow(form->LeftVolUpDown, btNext));
    // Ganged: the moved bars write twice, the up-down once.
    EXPECT_EQ(bench.Sent(), Repeat("04 00 55 C0 00 55 C0", 3));
    EXPECT_EQ(form->VolLTrackBar->Position(), 55);
    EXPECT_EQ(form->LeftVolUpDown->Position(), 55);
    Ungang();
    bench.Clear();
    ASSERT_TRUE(ui::PressArrow(form->LeftVolUpDown, btPrev));
    EXPECT_EQ(bench.Sent(), (Writes{"04 00 50 F4 00 55 C0", "04 00 50 F4 00 55 C0"}));
}

// The up-down never drifts past the bar: pressing down at the bottom keeps
// it at the bottom, and one press up moves the bar at once.
TEST_F(VolumeWindow, UpDownStaysOnTheBarAtTheBottom) {
    Open(-70.0f, -70.0f);
    Ungang();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui::PressArrow(form->LeftVolUpDown, btPrev));
    EXPECT_EQ(form->LeftVolUpDown->Position(), 176);
    bench.Clear();
    ASSERT_TRUE(ui::PressArrow(form->LeftVolUpDown, btNext));
    EXPECT_EQ(form->VolLTrackBar->Position(), 175);
}

TEST_F(VolumeWindow, GangCopiesTheLeftLevelAndTakesOverItsMute) {
    Open(-10.0f, -10.0f);
    Ungang();
    EXPECT_TRUE(form->VolRTrackBar->Enabled());
    EXPECT_EQ(form->VolLinkButton->Caption(), "Gang");
    ASSERT_TRUE(ui::Drag(form->VolRTrackBar, 76));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 50 F4 00 19 9A"});
    bench.Clear();
    // Gang: the right bar moves to the left one (its handler writes), then
    // the gang writes.
    ASSERT_TRUE(ui::Click(form->VolLinkButton));
    EXPECT_EQ(bench.Sent(), Repeat("04 00 50 F4 00 50 F4", 2));
    EXPECT_FLOAT_EQ(banks[0].GetRightVolume(), -10.0f);
    EXPECT_EQ(form->VolLinkButton->Caption(), "UnGang");
    EXPECT_FALSE(form->VolRTrackBar->Enabled());
    EXPECT_FALSE(form->RightVolUpDown->Enabled());
    EXPECT_FALSE(form->VolRReadout->Enabled());

    // Both muted while unganged at the same position: ganging keeps the mute.
    Ungang();
    ASSERT_TRUE(ui::Click(form->MuteVolLButton));
    ASSERT_TRUE(ui::Click(form->MuteVolRButton));
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->VolLinkButton));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 00 00 00 00 00"});
    EXPECT_EQ(form->VolRReadout->Caption(), "MUTE");
    EXPECT_EQ(banks[0].GetRightMute(), 1);
}

// Ganging while only the left channel is muted keeps it muted and mutes
// the right one; pressing Gang never makes a muted channel audible.
TEST_F(VolumeWindow, GangingAMutedLeftKeepsBothMuted) {
    Open(-10.0f, -20.0f);
    Ungang();
    ASSERT_TRUE(ui::Drag(form->VolRTrackBar, 76));
    ASSERT_TRUE(ui::Click(form->MuteVolLButton));
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->VolLinkButton));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 00 00 00 00 00"});
    EXPECT_EQ(banks[0].GetLeftMute(), 1);
    EXPECT_EQ(banks[0].GetRightMute(), 1);
    EXPECT_EQ(form->VolLReadout->Caption(), "MUTE");
    EXPECT_EQ(form->VolRReadout->Caption(), "MUTE");
    EXPECT_EQ(form->VolRTrackBar->Position(), 176);
    EXPECT_FLOAT_EQ(banks[0].GetRightVolume(), -10.0f);  // the left level, copied
    // Unmuting brings both back at the left level.
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->MuteVolLButton));
    ASSERT_FALSE(bench.Sent().empty());
    EXPECT_EQ(bench.Sent().back(), "04 00 50 F4 00 50 F4");
}

// Unganged, the right-hand controls act on the right channel alone.
TEST_F(VolumeWindow, RightHandControlsWhenUnganged) {
    Open(-10.0f, -10.0f);
    Ungang();
    ASSERT_TRUE(ui::PressArrow(form->RightVolUpDown, btNext));
    EXPECT_EQ(bench.Sent(), Repeat("04 00 50 F4 00 55 C0", 2));
    EXPECT_FLOAT_EQ(banks[0].GetLeftVolume(), -10.0f);
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->ZeroVolRightButton));
    EXPECT_EQ(bench.Sent(), Repeat("04 00 50 F4 01 00 00", 2));
    EXPECT_FALSE(form->ZeroVolRightButton->Enabled());
    EXPECT_TRUE(form->ZeroVolLeftButton->Enabled());
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->MuteVolRButton));
    EXPECT_EQ(bench.Sent(), Writes{"04 00 50 F4 00 00 00"});
    EXPECT_EQ(form->VolRReadout->Caption(), "MUTE");
    EXPECT_EQ(form->VolLReadout->Caption(), "-10.0 dB");
    EXPECT_EQ(banks[0].GetLeftMute(), 0);
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->MuteVolRButton));
    EXPECT_EQ(bench.Sent(), Repeat("04 00 50 F4 01 00 00", 2));
    EXPECT_EQ(form->VolRReadout->Caption(), "0.0 dB");
}

TEST_F(VolumeWindow, ClickingIntoTheWindowReactivatesAndCloseHides) {
    Open(-10.0f, -10.0f);
    TForm other;
    other.Show();
    bench.Clear();
    ui::ClickForm(form.get());
    EXPECT_EQ(bench.Sent(), Writes{"04 00 50 F4 00 50 F4"});
    bench.Clear();
    ui::ClickForm(form.get());  // already active: nothing
    EXPECT_TRUE(bench.Sent().empty());
    ASSERT_TRUE(ui::Click(form->CloseButton));
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(bench.Sent().empty());
}

}  // namespace
