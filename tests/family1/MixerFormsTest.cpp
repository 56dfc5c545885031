// The two mixer windows acted on as a user would: what each action writes
// to registers 0x07 and 0x08 of the simulated chip and what is shown.
#include <gtest/gtest.h>

#include <memory>

#include "LevelWindowFixture.h"
#include "drivers/Mixer.h"
#include "family1/Mix7K1A.h"
#include "family1/Mix7K2A.h"

using qvn::test::Repeat;
using qvn::test::Writes;
namespace ui = qvn::testing;

namespace {

// ------------------------------------------------------------------ model 1

class Mixer1Window : public ::testing::Test {
protected:
    // The records and bank number are declared before the window that points to them, so they
    // outlive it.
    qvn::test::LevelBench bench;
    TMixer banks[5];
    int bank = 0;
    std::unique_ptr<TMixerForm7K1A> form;

    // The levels are set after construction and before Show, because showing loads the selected
    // record into the controls and writes both channels. Clear then drops those two transfers, so
    // a test sees only its own. Only bank 0 gets the levels.
    void Open(float ch1, float ch2) {
        form = std::make_unique<TMixerForm7K1A>(0x68, banks, &bank);
        banks[0].SetCh1Gain(ch1);
        banks[0].SetCh2Gain(ch2);
        form->Show();
        bench.Clear();
    }
};

TEST_F(Mixer1Window, CreationClearsBankZerosGangAndWritesNothing) {
    form = std::make_unique<TMixerForm7K1A>(0x68, banks, &bank);
    EXPECT_TRUE(bench.Sent().empty());
    // A fresh record is ganged. The constructor clears the flag in bank 0 and leaves it set in
    // bank 1.
    EXPECT_EQ(banks[0].Gang, 0);
    EXPECT_EQ(banks[1].Gang, 1);
    EXPECT_EQ(form->Caption(), "7001 Mixer");
    // Until the first activation the window shows a muted state with the bar at the bottom,
    // although the record holds 0 dB unmuted, as the transfers after Show prove.
    EXPECT_EQ(form->Mix1Readout->Caption(), "MUTE");
    // The capitals belong to the state before activation; later the caption reads "Mute" or
    // "UnMute".
    EXPECT_EQ(form->MuteCH2MixerButton->Caption(), "MUTE");
    EXPECT_TRUE(form->ZeroCH1Button->Enabled());
    EXPECT_EQ(form->Mix2TrackBar->Position(), 176);
    form->Show();
    EXPECT_EQ(bench.Sent(), (Writes{"07 10 00 00", "08 10 00 00"}));
}

TEST_F(Mixer1Window, DragToZeroDecibelsWritesOnceAndKeepsTheBytes) {
    Open(-10.0f, -10.0f);
    // Position 36 is 18 - 36 / 2 = 0 dB.
    ASSERT_TRUE(ui::Drag(form->Mix1TrackBar, 36));
    EXPECT_EQ(bench.Sent(), Writes{"07 10 00 00"});
    // The copy holds the code's bytes with the highest first, as they are sent.
    EXPECT_EQ(form->MixerLeftGain[0], 0x10);
    EXPECT_EQ(form->MixerLeftGain[1], 0x00);
    EXPECT_EQ(form->Mix1Readout->Caption(), "0.0 dB");
    EXPECT_FALSE(form->ZeroCH1Button->Enabled());
    ASSERT_TRUE(ui::Drag(form->Mix2TrackBar, 48));
    // The log was not cleared, so the first drag's transfer still leads. The second adds channel 2
    // only, since each channel has its own register.
    EXPECT_EQ(bench.Sent(), (Writes{"07 10 00 00", "08 08 04 DC"}));
    EXPECT_FLOAT_EQ(banks[0].GetCh2Gain(), -6.0f);
    EXPECT_EQ(form->MixerRightGain[0], 0x08);
}

TEST_F(Mixer1Window, GoldenCodesOfStoredLevels) {
    struct Case {
        float dB;
        const char* bytes;
        const char* readout;
    };
    // -10.2 dB sends the code of the half-dB step -10.0, 331588 = 0x050F44, while the readout
    // keeps the stored level.
    const Case cases[] = {{-67.5f, "00 01 B4", "-67.5 dB"}, {-70.0f, "00 01 4B", "-70.0 dB"},
                          {18.0f, "7F 17 AF", "18.0 dB"},   {-10.0f, "05 0F 44", "-10.0 dB"},
                          {-10.2f, "05 0F 44", "-10.2 dB"}};
    Open(0.0f, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        banks[0].SetCh1Gain(c.dB);
        banks[0].SetCh2Gain(c.dB);
        bench.Clear();
        // The records were changed behind the window's back; this call reads them again, writes
        // both channels and refreshes the readouts and buttons.
        form->UnMuteMixers();
        EXPECT_EQ(bench.Sent(), (Writes{std::string("07 ") + c.bytes, std::string("08 ") + c.bytes}));
        EXPECT_EQ(form->Mix1Readout->Caption(), c.readout);
        EXPECT_EQ(form->MuteCH1MixerButton->Caption(), "Mute");
    }
}

TEST_F(Mixer1Window, MuteThenUnmuteWithTheButton) {
    Open(-10.0f, 0.0f);
    ASSERT_TRUE(ui::Click(form->MuteCH1MixerButton));
    EXPECT_EQ(bench.Sent(), Writes{"07 00 00 00"});
    EXPECT_EQ(form->Mix1Readout->Caption(), "MUTE");
    EXPECT_EQ(form->MuteCH1MixerButton->Caption(), "UnMute");
    // Muting drops the bar to the bottom, but the stored gain stays at -10 dB, which lets the next
    // click restore it.
    EXPECT_EQ(form->Mix1TrackBar->Position(), 176);
    EXPECT_EQ(banks[0].GetCh1Mute(), 1);
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->MuteCH1MixerButton));
    // The bar the unmute moves writes, then the button.
    EXPECT_EQ(bench.Sent(), Repeat("07 05 0F 44", 2));
    EXPECT_EQ(form->Mix1Readout->Caption(), "-10.0 dB");
    EXPECT_EQ(banks[0].GetCh1Mute(), 0);

    // Muted, the first drag unmutes at the stored level.
    ASSERT_TRUE(ui::Click(form->MuteCH1MixerButton));
    bench.Clear();
    // Position 100 would be -32 dB, but the drag only ends the mute: the stored -10 dB is sent and
    // kept. The model 2 window takes the bar's level instead.
    ASSERT_TRUE(ui::Drag(form->Mix1TrackBar, 100));
    EXPECT_EQ(bench.Sent(), Writes{"07 05 0F 44"});
    EXPECT_FLOAT_EQ(banks[0].GetCh1Gain(), -10.0f);
}

// At the bottom the down arrow moves nothing and writes nothing but clears
// the mute flag; the up-down stays on the bar, so the next up arrow moves
// the bar at once.
TEST_F(Mixer1Window, UpDownAtTheBottomStaysWithinTheBar) {
    Open(-10.0f, -10.0f);
    ASSERT_TRUE(ui::Click(form->MuteCH1MixerButton));
    bench.Clear();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ui::PressArrow(form->Mix1UpDown, btPrev));
    EXPECT_TRUE(bench.Sent().empty());
    EXPECT_EQ(banks[0].GetCh1Mute(), 0);
    EXPECT_EQ(form->Mix1UpDown->Position(), 176);
    // The presses above already cleared the mute flag, so this one steps from the bar's place
    // instead of restoring the stored -10 dB. btNext raises the level by lowering the position:
    // 176 becomes 175.
    ASSERT_TRUE(ui::PressArrow(form->Mix1UpDown, btNext));
    EXPECT_EQ(form->Mix1TrackBar->Position(), 175);
    EXPECT_EQ(bench.Sent(), Writes{"07 00 01 5F"});  // -69.5 dB = 351
    EXPECT_EQ(form->Mix1UpDown->Position(), 175);
}

TEST_F(Mixer1Window, ZeroButtonAndDriverMute) {
    Open(-10.0f, -10.0f);
    ASSERT_TRUE(ui::Click(form->ZeroCH2Button));
    EXPECT_EQ(bench.Sent(), Writes{"08 10 00 00"});
    EXPECT_FALSE(form->ZeroCH2Button->Enabled());
    bench.Clear();
    form->MuteMixers();
    EXPECT_EQ(bench.Sent(), (Writes{"07 00 00 00", "08 00 00 00"}));
    // The driver's mute also zeroes the byte copies, so they match what the chip now holds.
    for (std::uint8_t b : form->MixerRightGain) EXPECT_EQ(b, 0);
    EXPECT_EQ(form->Mix2Readout->Caption(), "0.0 dB");  // the window keeps its display
    ASSERT_TRUE(ui::Click(form->closeButton));
    EXPECT_FALSE(form->Visible());
}

// ------------------------------------------------------------------ model 2

class Mixer2Window : public ::testing::Test {
protected:
    qvn::test::LevelBench bench;
    // The first index is the mixer (SDIN 1, SDIN 2, ADC) and the second the bank; one bank number
    // selects the column for all three mixers.
    TMixer mixer[3][5];
    int bank = 0;
    std::unique_ptr<TMixerForm7K2A> form;

    // SDIN 1 at -6 dB, SDIN 2 at -10 dB, ADC at 0 dB, both sides.
    void Open() {
        // The levels go in after construction and before Show, which loads and sends them; Clear
        // drops those transfers. All five banks get the same levels, so a later difference between
        // banks comes from the test itself.
        form = std::make_unique<TMixerForm7K2A>(0x68, mixer[0], mixer[1], mixer[2], &bank);
        const float levels[3] = {-6.0f, -10.0f, 0.0f};
        for (int m = 0; m < 3; ++m)
            for (TMixer& r : mixer[m]) {
                r.SetCh1Gain(levels[m]);
                r.SetCh2Gain(levels[m]);
            }
        form->Show();
        bench.Clear();
    }
    // One transfer to the left register carries the codes of all three mixers, nine bytes in all.
    // A change to one mixer therefore resends the other two, and every expectation has to name all
    // three.
    static std::string Left(const char* m1, const char* m2, const char* m3) {
        return std::string("07 ") + m1 + " " + m2 + " " + m3;
    }
    static std::string Right(const char* m1, const char* m2, const char* m3) {
        return std::string("08 ") + m1 + " " + m2 + " " + m3;
    }
};

TEST_F(Mixer2Window, ActivationWritesLeftThenRight) {
    form = std::make_unique<TMixerForm7K2A>(0x68, mixer[0], mixer[1], mixer[2], &bank);
    EXPECT_TRUE(bench.Sent().empty());
    EXPECT_EQ(form->Mixer2Gang, 0);
    // The caption names what a click would do, so an unganged mixer shows "Gang".
    EXPECT_EQ(form->Mixer2GangButton->Caption(), "Gang");
    EXPECT_EQ(form->Caption(), "ZVA7002 Mixer");
    EXPECT_EQ(form->Label16->Caption(), "ADC");
    // Only the right side of mixer 2 is muted, so just the middle three bytes of the right
    // transfer turn to zero.
    mixer[1][0].SetCh2Mute(1);
    form->Show();
    EXPECT_EQ(bench.Sent(), (Writes{Left("10 00 00", "10 00 00", "10 00 00"),
                                    Right("10 00 00", "00 00 00", "10 00 00")}));
    EXPECT_EQ(form->M2Ch2Readout->Caption(), "MUTE");
}

TEST_F(Mixer2Window, UngangedLeftBarWritesTheLeftRegisterOnce) {
    Open();
    // Position 36 is 0 dB, so mixer 2's left code goes from 05 0F 44 to 10 00 00.
    ASSERT_TRUE(ui::Drag(form->M2Ch1TrackBar, 36));
    EXPECT_EQ(bench.Sent(), Writes{Left("08 04 DC", "10 00 00", "10 00 00")});
    EXPECT_FLOAT_EQ(mixer[1][0].GetCh1Gain(), 0.0f);
    EXPECT_FLOAT_EQ(mixer[1][0].GetCh2Gain(), -10.0f);
    const std::uint8_t expected[9] = {0x08, 0x04, 0xDC, 0x10, 0, 0, 0x10, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(form->MixerLeftGain[i], expected[i]);
    bench.Clear();
    // Position 48 is -6 dB. Mixer 2 still sends its own right level of -10 dB here, as the drag of
    // its left bar did not touch it.
    ASSERT_TRUE(ui::Drag(form->M3Ch2TrackBar, 48));
    EXPECT_EQ(bench.Sent(), Writes{Right("08 04 DC", "05 0F 44", "08 04 DC")});
}

// Ganged, the left bar moves the right one, whose handler writes the right
// register; then the left handler writes right and left.
TEST_F(Mixer2Window, GangedLeftBarWritesRightRightLeft) {
    Open();
    ASSERT_TRUE(ui::Click(form->Mixer1GangButton));
    EXPECT_EQ(form->Mixer1GangButton->Caption(), "UnGang");
    EXPECT_FALSE(form->M1Ch2TrackBar->Enabled());
    EXPECT_FALSE(form->MuteCH2M1Button->Enabled());
    bench.Clear();
    // Position 47 is 18 - 23.5 = -5.5 dB, whose code is 0.530884 * 1048576 = 556672 = 0x087E80.
    // Both sides stood at -6 dB before.
    ASSERT_TRUE(ui::Drag(form->M1Ch1TrackBar, 47));
    const std::string right = Right("08 7E 80", "05 0F 44", "10 00 00");
    EXPECT_EQ(bench.Sent(), (Writes{right, right, Left("08 7E 80", "05 0F 44", "10 00 00")}));
    EXPECT_EQ(form->M1Ch2Readout->Caption(), "-5.5 dB");
}

TEST_F(Mixer2Window, MovingAMutedBarUnmutesAtTheBarsLevel) {
    Open();
    // A left mute button writes both registers even when the mixer is unganged; the right transfer
    // just repeats its old codes.
    ASSERT_TRUE(ui::Click(form->MuteCH1M2Button));
    EXPECT_EQ(bench.Sent(), (Writes{Left("08 04 DC", "00 00 00", "10 00 00"),
                                    Right("08 04 DC", "05 0F 44", "10 00 00")}));
    bench.Clear();
    // Position 60 is -12 dB, and that level is sent, not the stored -10 dB.
    ASSERT_TRUE(ui::Drag(form->M2Ch1TrackBar, 60));
    EXPECT_EQ(bench.Sent(), Writes{Left("08 04 DC", "04 04 DE", "10 00 00")});  // -12 dB
    EXPECT_EQ(mixer[1][0].GetCh1Mute(), 0);
    EXPECT_EQ(form->M2Ch1Readout->Caption(), "-12.0 dB");
}

TEST_F(Mixer2Window, GangingAMutedLeftMutesTheRightAndCopiesAllBanks) {
    Open();
    // Bank 3 gets a left gain of its own, so a copy made there can be told from one made out of
    // bank 0.
    mixer[0][3].SetCh1Gain(-3.0f);
    ASSERT_TRUE(ui::Click(form->MuteCH1M1Button));
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->Mixer1GangButton));
    const Writes sent = bench.Sent();
    // Other transfers may come before the final pair, so only the last two are compared. The size
    // check must stop the test first, as end() - 2 needs two elements.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(Writes(sent.end() - 2, sent.end()),
              (Writes{Left("00 00 00", "05 0F 44", "10 00 00"), Right("00 00 00", "05 0F 44", "10 00 00")}));
    EXPECT_EQ(form->M1Ch2Readout->Caption(), "MUTE");
    EXPECT_EQ(form->M1Ch2Code, 0);
    EXPECT_EQ(mixer[0][0].GetCh2Mute(), 1);
    // Ganging copies gains within each bank, left to right, so bank 3 ends at its own -3 dB and
    // not at bank 0's -6 dB.
    for (int b = 0; b < 5; ++b) EXPECT_FLOAT_EQ(mixer[0][b].GetCh2Gain(), mixer[0][b].GetCh1Gain()) << b;
    EXPECT_FLOAT_EQ(mixer[0][3].GetCh2Gain(), -3.0f);
    EXPECT_FLOAT_EQ(mixer[1][3].GetCh2Gain(), -10.0f);  // other mixers untouched

    // Unmuting the ganged left unmutes both sides at the stored level.
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->MuteCH1M1Button));
    EXPECT_EQ(bench.Sent(), (Writes{Left("08 04 DC", "05 0F 44", "10 00 00"),
                                    Right("08 04 DC", "05 0F 44", "10 00 00"),
                                    Left("08 04 DC", "05 0F 44", "10 00 00"),
                                    Right("08 04 DC", "05 0F 44", "10 00 00")}));
    EXPECT_EQ(form->M1Ch2Readout->Caption(), "-6.0 dB");

    // After a switch to bank D both sides of mixer 1 hold its left gain.
    bank = 3;
    bench.Clear();
    // -3 dB is 0.707946 * 1048576 = 742334 = 0x0B53BE. The right side was -6 dB in this bank until
    // the ganging above copied the left gain over it.
    form->FormActivate();
    EXPECT_EQ(bench.Sent(), (Writes{Left("0B 53 BE", "05 0F 44", "10 00 00"),
                                    Right("0B 53 BE", "05 0F 44", "10 00 00")}));
}

TEST_F(Mixer2Window, RightMuteAndZeroAndUpDown) {
    Open();
    // A right mute button writes the right register alone, unlike a left one.
    ASSERT_TRUE(ui::Click(form->MuteCH2M3Button));
    EXPECT_EQ(bench.Sent(), Writes{Right("08 04 DC", "05 0F 44", "00 00 00")});
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->MuteCH2M3Button));
    // Two equal transfers: the bar moving back writes once and the button's handler once more.
    EXPECT_EQ(bench.Sent(), Repeat(Right("08 04 DC", "05 0F 44", "10 00 00"), 2));
    bench.Clear();
    ASSERT_TRUE(ui::Click(form->M2ZeroCH2Button));
    EXPECT_EQ(bench.Sent(), Writes{Right("08 04 DC", "10 00 00", "10 00 00")});
    EXPECT_FALSE(form->M2ZeroCH2Button->Enabled());
    bench.Clear();
    // The down arrow raises the position from 36 to 37, which is -0.5 dB: 0.944061 * 1048576 =
    // 989919 = 0x0F1ADF.
    ASSERT_TRUE(ui::PressArrow(form->M2Ch2UpDown, btPrev));
    EXPECT_EQ(form->M2Ch2TrackBar->Position(), 37);
    EXPECT_EQ(bench.Sent(), Writes{Right("08 04 DC", "0F 1A DF", "10 00 00")});
    // At the bottom the up-down does not run away from the bar.
    ASSERT_TRUE(ui::Drag(form->M2Ch2TrackBar, 176));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(ui::PressArrow(form->M2Ch2UpDown, btPrev));
    EXPECT_EQ(form->M2Ch2UpDown->Position(), 176);
    ASSERT_TRUE(ui::PressArrow(form->M2Ch2UpDown, btNext));
    EXPECT_EQ(form->M2Ch2TrackBar->Position(), 175);
}

TEST_F(Mixer2Window, DriverMuteZerosBothRegistersAndCopies) {
    Open();
    form->MuteMixers();
    EXPECT_EQ(bench.Sent(), (Writes{Left("00 00 00", "00 00 00", "00 00 00"),
                                    Right("00 00 00", "00 00 00", "00 00 00")}));
    for (std::uint8_t b : form->MixerLeftGain) EXPECT_EQ(b, 0);
    for (std::uint8_t b : form->MixerRightGain) EXPECT_EQ(b, 0);
    // The readout still shows the level from before the mute, although the register and its byte
    // copy are zero.
    EXPECT_EQ(form->M1Ch1Readout->Caption(), "-6.0 dB");
}

}  // namespace
