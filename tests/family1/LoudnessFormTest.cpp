// The loudness window: the volume window's twin on registers 0x23 and 0x24
// with the mixer table, whose gang belongs to the bank and which writes
// only when the driver unmutes it or downloads a bank.
#include <gtest/gtest.h>

#include <memory>

#include "LevelWindowFixture.h"
#include "drivers/Loudness.h"
#include "family1/Loud7K2A.h"

using qvn::test::Writes;
namespace ui = qvn::testing;

namespace {

// The window gets the five records and the bank number by address, so a test changes them directly
// and then calls the window to take the change up. The window is declared last because members are
// destroyed in reverse order: it goes before the records and the bench it works with.
class LoudnessWindow : public ::testing::Test {
protected:
    qvn::test::LevelBench bench;
    TLoudness banks[5];
    int bank = 0;
    std::unique_ptr<TLoudnessForm7K2A> form;

    // The window is built but not shown, so a test can check creation and driver calls on their
    // own first.
    void SetUp() override { form = std::make_unique<TLoudnessForm7K2A>(0x68, banks, &bank); }
    // Expected transfers in sending order, left register first: a left code of "10 00 00" becomes
    // "23 10 00 00".
    static Writes Pair(const char* left, const char* right) {
        return {std::string("23 ") + left, std::string("24 ") + right};
    }
};

TEST_F(LoudnessWindow, CreationLeavesTheRecordsAndShowingWritesNothing) {
    EXPECT_EQ(form->Caption(), "7002 Loudness");
    EXPECT_EQ(form->ClientWidth(), 161);
    EXPECT_EQ(form->ClientHeight(), 283);
    EXPECT_EQ(banks[0].GetLeftMute(), 1);
    EXPECT_EQ(banks[0].GetGang(), 1);
    EXPECT_EQ(form->LoudnessLReadout->Caption(), "MUTE");
    EXPECT_FALSE(form->LoudnessRTrackBar->Enabled());
    form->Show();
    ui::ClickForm(form.get());
    EXPECT_TRUE(bench.Sent().empty());
}

TEST_F(LoudnessWindow, DefaultBankThenUnmuteOfTheLeftUnmutesBoth) {
    // The call obeys the record's mute flags: a fresh bank is muted, so zeros go out and both
    // readouts stay at MUTE.
    form->UnMuteLoudness();
    EXPECT_EQ(bench.Sent(), Pair("00 00 00", "00 00 00"));
    EXPECT_EQ(form->LoudnessLReadout->Caption(), "MUTE");
    EXPECT_EQ(form->LoudnessRReadout->Caption(), "MUTE");
    EXPECT_EQ(form->LoudnessLinkButton->Caption(), "UnGang");

    form->Show();
    bench.Clear();
    // The fresh bank is ganged, so a click on the left button clears the right mute flag as well.
    ASSERT_TRUE(ui::Click(form->MuteLoudnessLButton));
    // The bars moved by the unmute write twice, the button once: each a
    // left then a right transfer.
    Writes expected;
    for (int i = 0; i < 3; ++i) {
        const Writes p = Pair("10 00 00", "10 00 00");
        expected.insert(expected.end(), p.begin(), p.end());
    }
    EXPECT_EQ(bench.Sent(), expected);
    EXPECT_EQ(form->LoudnessLReadout->Caption(), "0.0 dB");
    EXPECT_EQ(form->LoudnessRReadout->Caption(), "0.0 dB");
    EXPECT_EQ(banks[0].GetRightMute(), 0);
}

TEST_F(LoudnessWindow, GoldenCodes) {
    struct Case {
        float dB;
        const char* bytes;
    };
    // A code is a linear gain with 0 dB at 2^20 = 0x100000: -6 dB gives 0.501187 * 1048576 =
    // 525532 = 0x0804DC after dropping the fraction. 2.74 dB lies off the half-dB grid and sends
    // the code of 2.5 dB, 1398298 = 0x15561A.
    const Case cases[] = {{-67.5f, "00 01 B4"}, {18.0f, "7F 17 AF"}, {0.0f, "10 00 00"},
                          {-70.0f, "00 01 4B"}, {-6.0f, "08 04 DC"}, {2.74f, "15 56 1A"}};
    // Without the gang each side's code comes from its own record fields, not from a copy of the
    // left.
    banks[0].SetGang(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        // The records start muted, and a muted side would send zeros whatever its gain.
        banks[0].SetLeftMute(0);
        banks[0].SetRightMute(0);
        banks[0].SetLeftGain(c.dB);
        banks[0].SetRightGain(c.dB);
        bench.Clear();
        form->UnMuteLoudness();
        EXPECT_EQ(bench.Sent(), Pair(c.bytes, c.bytes));
    }
    // The readout rounds the stored 2.74 dB, while the register got the code of 2.5 dB.
    EXPECT_EQ(form->LoudnessLReadout->Caption(), "2.7 dB");
}

// Activation of a ganged bank makes its right channel the left one, in the
// record too.
TEST_F(LoudnessWindow, GangedActivationCopiesLeftIntoTheRecord) {
    banks[0].SetLeftMute(0);
    // The right side differs in both mute and gain, so the checks below show that activation
    // copies both.
    banks[0].SetRightMute(1);
    banks[0].SetLeftGain(-6.0f);
    banks[0].SetRightGain(3.0f);
    form->UnMuteLoudness();
    EXPECT_EQ(bench.Sent(), Pair("08 04 DC", "08 04 DC"));
    EXPECT_FLOAT_EQ(banks[0].GetRightGain(), -6.0f);
    EXPECT_EQ(banks[0].GetRightMute(), 0);
    EXPECT_EQ(form->LoudnessRReadout->Caption(), "-6.0 dB");
}

// The gang is the bank's: ungang bank A, visit bank B (ganged), come back.
TEST_F(LoudnessWindow, GangFollowsTheBank) {
    for (TLoudness& b : banks) {
        b.SetLeftMute(0);
        b.SetRightMute(0);
    }
    form->UnMuteLoudness();
    form->Show();
    ASSERT_TRUE(ui::Click(form->LoudnessLinkButton));
    EXPECT_EQ(banks[0].GetGang(), 0);
    EXPECT_EQ(banks[1].GetGang(), 1);
    EXPECT_TRUE(form->LoudnessRTrackBar->Enabled());

    // Changing the number alone does nothing to the window; FormActivate reads it and loads that
    // bank's record.
    bank = 1;
    form->FormActivate();
    EXPECT_EQ(form->LoudnessLinkButton->Caption(), "UnGang");
    EXPECT_FALSE(form->LoudnessRTrackBar->Enabled());
    EXPECT_FALSE(form->MuteLoudnessRButton->Enabled());

    bank = 0;
    bench.Clear();
    form->FormActivate();
    EXPECT_EQ(form->LoudnessLinkButton->Caption(), "Gang");
    EXPECT_TRUE(form->LoudnessRTrackBar->Enabled());
    EXPECT_TRUE(form->MuteLoudnessRButton->Enabled());
    EXPECT_EQ(bench.Sent(), Pair("10 00 00", "10 00 00"));

    // Unganged, the right bar is the user's; ganging copies the left gain
    // into this bank only.
    bench.Clear();
    // Position p stands for 18 - p / 2 dB, so 48 is -6 dB. The right bar sends both registers
    // although only the right code changed.
    ASSERT_TRUE(ui::Drag(form->LoudnessRTrackBar, 48));
    EXPECT_EQ(bench.Sent(), Pair("10 00 00", "08 04 DC"));
    // A value in another bank that must survive the ganging click below.
    banks[2].SetRightGain(5.0f);
    ASSERT_TRUE(ui::Click(form->LoudnessLinkButton));
    EXPECT_FLOAT_EQ(banks[0].GetRightGain(), 0.0f);
    EXPECT_FLOAT_EQ(banks[2].GetRightGain(), 5.0f);
    EXPECT_EQ(banks[0].GetGang(), 1);
}

TEST_F(LoudnessWindow, GangingAMutedLeftKeepsBothMuted) {
    banks[0].SetGang(0);
    banks[0].SetLeftMute(1);
    banks[0].SetRightMute(0);
    banks[0].SetRightGain(-6.0f);
    form->UnMuteLoudness();
    form->Show();
    bench.Clear();
    // The right side was playing at -6 dB; ganging gives it the left's mute, so both registers get
    // zeros.
    ASSERT_TRUE(ui::Click(form->LoudnessLinkButton));
    EXPECT_EQ(bench.Sent(), Pair("00 00 00", "00 00 00"));
    EXPECT_EQ(banks[0].GetLeftMute(), 1);
    EXPECT_EQ(banks[0].GetRightMute(), 1);
    EXPECT_EQ(form->LoudnessRReadout->Caption(), "MUTE");
}

TEST_F(LoudnessWindow, DriverMuteWritesZerosAndLeavesTheWindow) {
    banks[0].SetLeftMute(0);
    banks[0].SetRightMute(0);
    form->UnMuteLoudness();
    bench.Clear();
    form->MuteLoudness();
    EXPECT_EQ(bench.Sent(), Pair("00 00 00", "00 00 00"));
    EXPECT_EQ(form->LoudnessLReadout->Caption(), "0.0 dB");
    // 1048576 is 0x100000, the 0 dB code: the driver's mute zeroes the chip but not the code the
    // window holds.
    EXPECT_EQ(form->LeftGainCode, 1048576);
}

}  // namespace
