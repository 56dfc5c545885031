// The model-1 DRC window. The running tool never shows it; these tests show
// it to act out what it would send: 0x02, ratio code, threshold code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drivers/ZVA7001.h"
#include "family1/DRC7K1A.h"
#include "platform/components/Testing.h"
#include "tests/drivers/DriverFixture.h"

using qvn::test::DriverBench;
using Writes = std::vector<std::string>;
namespace t = qvn::testing;

namespace {

class DRC7K1AWindow : public ::testing::Test {
protected:
    DriverBench bench{0x68};
    std::unique_ptr<TDRCForm7K1A> form;

    void SetUp() override {
        t::ResetSeams();
        ResetDRCOnActivate = true;
        form = std::make_unique<TDRCForm7K1A>(0x68);
    }
};

TEST_F(DRC7K1AWindow, CreatedSilentFirstActivationResets) {
    EXPECT_TRUE(bench.Writes().empty());
    EXPECT_EQ(form->RegisterCopy[0], 0);
    EXPECT_EQ(form->RegisterCopy[1], 0);
    form->Show();
    EXPECT_EQ(bench.Writes(), Writes{"02 C0 F0"});
    EXPECT_FALSE(ResetDRCOnActivate);
    EXPECT_EQ(form->DRCButtonLabel->Caption(), "DRC is Zero");
    EXPECT_EQ(form->ThresholdReadout->Caption(), "0.000 dB");

    // The flag is shared: another model-1 window no longer resets.
    bench.Clear();
    TDRCForm7K1A other(0x68);
    other.Show();
    form->Show();
    EXPECT_TRUE(bench.Writes().empty());
}

TEST_F(DRC7K1AWindow, ThresholdCodesOfTheBar) {
    form->Show();
    struct Case {
        int position;
        std::string write, readout;
    };
    const std::vector<Case> cases = {
        {1, "02 C0 EF", "-0.250 dB"},   {24, "02 C0 E0", "-6.000 dB"},  {72, "02 C0 C0", "-18.000 dB"},
        {143, "02 C0 91", "-35.750 dB"}, {144, "02 C0 91", "-36.000 dB"}, {0, "02 C0 F0", "0.000 dB"},
    };
    for (const Case& c : cases) {
        bench.Clear();
        ASSERT_TRUE(t::Drag(form->ThresholdTrackBar, c.position));
        EXPECT_EQ(bench.Writes(), Writes{c.write}) << c.position;
        EXPECT_EQ(form->ThresholdReadout->Caption(), c.readout) << c.position;
        EXPECT_EQ(form->ThresholdUpDown->Position(), c.position);
    }
    EXPECT_EQ(form->RegisterCopy[0], 0xC0);
    EXPECT_EQ(form->RegisterCopy[1], 0xF0);

    bench.Clear();
    ASSERT_TRUE(t::PressArrow(form->ThresholdUpDown, btPrev));  // one step down
    EXPECT_EQ(form->ThresholdTrackBar->Position(), 1);
    EXPECT_EQ(bench.Writes(), (Writes{"02 C0 EF", "02 C0 EF"}));
}

// The enable bit comes with the first switch-on and stays; off sends a
// threshold of 0 dB and the next switch-on brings the threshold back.
TEST_F(DRC7K1AWindow, SwitchingOnAndOff) {
    form->Show();
    t::Drag(form->ThresholdTrackBar, 72);
    bench.Clear();
    ASSERT_TRUE(t::Click(form->DRCButton));  // on
    EXPECT_EQ(bench.Writes(), Writes{"02 C1 C0"});
    EXPECT_EQ(form->EnableBit, 1);
    EXPECT_EQ(form->DRCButton->Caption(), " 1 ");
    EXPECT_EQ(form->DRCButtonLabel->Caption(), "DRC is ON");
    EXPECT_EQ(form->DRCButtonLabel->Font()->Color(), clLime);

    // "1:5" takes effect at the next threshold change.
    bench.Clear();
    ASSERT_TRUE(t::Click(form->CR5Button));
    EXPECT_TRUE(bench.Writes().empty());
    t::Drag(form->ThresholdTrackBar, 144);
    EXPECT_EQ(bench.Writes(), Writes{"02 41 91"});

    bench.Clear();
    ASSERT_TRUE(t::Click(form->DRCButton));  // off: bar to the top, then the toggle's own write
    EXPECT_EQ(bench.Writes(), (Writes{"02 41 F0", "02 41 F0"}));
    EXPECT_EQ(form->DRCButton->Caption(), " 0 ");
    EXPECT_EQ(form->DRCButtonLabel->Caption(), "DRC is Zero");
    EXPECT_FALSE(form->ThresholdTrackBar->Enabled());
    EXPECT_FALSE(t::Drag(form->ThresholdTrackBar, 10));
    EXPECT_EQ(form->SavedPosition, 144);

    bench.Clear();
    ASSERT_TRUE(t::Click(form->DRCButton));  // on again: the saved threshold
    EXPECT_EQ(form->ThresholdTrackBar->Position(), 144);
    EXPECT_EQ(bench.Writes(), (Writes{"02 41 91", "02 41 91"}));

    // A reset checks "1:3" and keeps the enable bit.
    bench.Clear();
    form->ResetDRC();
    const Writes writes = bench.Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), "02 C1 F0");
    EXPECT_TRUE(form->CR3Button->Checked());
    EXPECT_FALSE(form->CR5Button->Checked());
}

TEST_F(DRC7K1AWindow, TheModel1DriverNeverShowsIt) {
    qvn::test::ScratchDir dir;
    dir.Write("ALLPASS.EQ", "4 0\r\n");
    qvn::test::RecordingHost host;
    TZVA7001 driver(1, 0x68, "One");
    driver.CreateWindows();
    driver.ShowDRC();
    EXPECT_FALSE(driver.DRCForm->Visible());
    EXPECT_EQ(driver.DRCForm->Caption(), "One");
    for (const std::string& w : bench.Writes()) EXPECT_NE(w.rfind("02 ", 0), 0u) << w;
    EXPECT_EQ(driver.DRCForm->RegisterCopy[0], 0);
    EXPECT_EQ(driver.DRCForm->RegisterCopy[1], 0);
    driver.CloseWindows();
}

}  // namespace
