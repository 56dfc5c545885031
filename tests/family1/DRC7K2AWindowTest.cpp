// The model-2 DRC window acted on as a user would, against the simulated
// board: every change writes the whole register 0x02.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drivers/ZVA7002.h"
#include "family1/DRC7K2A.h"
#include "platform/components/Testing.h"
#include "tests/drivers/DriverFixture.h"

using qvn::test::DriverBench;
using Writes = std::vector<std::string>;
namespace t = qvn::testing;

namespace {

constexpr TColor clInactiveCaptionText = 0xFF000013;

class DRC7K2AWindow : public ::testing::Test {
protected:
    DriverBench bench{0x68};
    std::unique_ptr<TDRCForm7K2A> form;

    void SetUp() override {
        t::ResetSeams();
        form = std::make_unique<TDRCForm7K2A>(0x68);
        form->Show();
    }
    std::vector<std::uint8_t> Copy() const { return {form->RegisterCopy, form->RegisterCopy + 6}; }
};

TEST_F(DRC7K2AWindow, CreationSendsTheResetRegisterAndTheButtonSwitches) {
    EXPECT_EQ(bench.Writes(), Writes{"02 03 02 EF 40 40 40"});
    EXPECT_EQ(Copy(), (std::vector<std::uint8_t>{0x03, 0x02, 0xEF, 0x40, 0x40, 0x40}));
    EXPECT_EQ(form->DRCButton->Caption(), " OFF ");
    EXPECT_EQ(form->ThresholdReadout->Caption(), " 0.00 dB");

    bench.Clear();
    ASSERT_TRUE(t::Click(form->DRCButton));
    EXPECT_EQ(bench.Writes(), Writes{"02 02 02 EF 40 40 40"});
    EXPECT_EQ(form->DRCButton->Caption(), " ON ");
    EXPECT_EQ(form->DRCButton->Font()->Color(), clLime);
    EXPECT_FALSE(form->DrcOff);

    bench.Clear();
    ASSERT_TRUE(t::Click(form->DRCButton));
    EXPECT_EQ(bench.Writes(), Writes{"02 03 02 EF 40 40 40"});
    EXPECT_EQ(form->DRCButton->Caption(), " OFF ");
    EXPECT_EQ(form->DRCButton->Font()->Color(), clBlack);
    EXPECT_TRUE(form->DrcOff);
}

// Byte 2 is 239 - p at every position, down to 0 at the bottom of the bar.
TEST_F(DRC7K2AWindow, ThresholdBarGivesEachPositionItsOwnCode) {
    struct Case {
        int position;
        std::string write, readout;
    };
    const std::vector<Case> cases = {
        {1, "02 03 02 EE 40 40 40", "-0.375 dB"},
        {32, "02 03 02 CF 40 40 40", "-12.000 dB"},
        {238, "02 03 02 01 40 40 40", "-89.250 dB"},
        {239, "02 03 02 00 40 40 40", "-89.625 dB"},
        {0, "02 03 02 EF 40 40 40", "0.000 dB"},
    };
    for (const Case& c : cases) {
        bench.Clear();
        ASSERT_TRUE(t::Drag(form->ThresholdTrackBar, c.position));
        EXPECT_EQ(bench.Writes(), Writes{c.write}) << c.position;
        EXPECT_EQ(form->ThresholdReadout->Caption(), c.readout) << c.position;
        EXPECT_EQ(form->ThresholdUpDown->Position(), c.position);
    }
    for (int p = 1; p <= 239; ++p) {
        t::Drag(form->ThresholdTrackBar, p);
        EXPECT_EQ(form->RegisterCopy[2], 239 - p) << p;
    }
}

// The up arrow moves one step towards 0 dB. A press that moves the bar
// sends through the bar's change and once more from the arrow.
TEST_F(DRC7K2AWindow, UpDownArrowsMoveTheBar) {
    bench.Clear();
    ASSERT_TRUE(t::PressArrow(form->ThresholdUpDown, btPrev));
    EXPECT_EQ(form->ThresholdTrackBar->Position(), 1);
    EXPECT_EQ(bench.Writes(), (Writes{"02 03 02 EE 40 40 40", "02 03 02 EE 40 40 40"}));
    EXPECT_EQ(form->ThresholdReadout->Caption(), "-0.375 dB");

    bench.Clear();
    ASSERT_TRUE(t::PressArrow(form->ThresholdUpDown, btNext));
    EXPECT_EQ(form->ThresholdTrackBar->Position(), 0);
    EXPECT_EQ(bench.Writes(), (Writes{"02 03 02 EF 40 40 40", "02 03 02 EF 40 40 40"}));

    // At 0 dB already: the bar stays, the arrow still sends once.
    bench.Clear();
    ASSERT_TRUE(t::PressArrow(form->ThresholdUpDown, btNext));
    EXPECT_EQ(form->ThresholdUpDown->Position(), 0);
    EXPECT_EQ(bench.Writes(), Writes{"02 03 02 EF 40 40 40"});

    // The arrows follow a dragged bar.
    t::Drag(form->ThresholdTrackBar, 239);
    bench.Clear();
    ASSERT_TRUE(t::PressArrow(form->ThresholdUpDown, btPrev));
    EXPECT_EQ(form->ThresholdTrackBar->Position(), 239);
    EXPECT_EQ(bench.Writes(), Writes{"02 03 02 00 40 40 40"});
}

TEST_F(DRC7K2AWindow, RatioListsOfAGroupShareTheirByte) {
    bench.Clear();
    ASSERT_TRUE(t::Pick(form->ATCompComboBox, 15));  // "16.0 : 1" while off
    ASSERT_TRUE(t::Pick(form->ATExpansionComboBox, 8));  // "1 : 1.50"
    EXPECT_EQ(bench.Writes(), (Writes{"02 79 02 EF 40 40 40", "02 43 02 EF 40 40 40"}));
    // Both lists keep showing their own last item; the expansion label is
    // marked as the one used last.
    EXPECT_EQ(form->ATCompComboBox->Text(), "16.0 : 1");
    EXPECT_EQ(form->ATExpansionComboBox->Text(), "1 : 1.50");
    EXPECT_EQ(form->ATExpLabel->Color(), clBlack);
    EXPECT_EQ(form->ATExpLabel->Font()->Color(), clLime);
    EXPECT_EQ(form->ATCompLabel->Color(), clSilver);
    EXPECT_EQ(form->ATCompLabel->Font()->Color(), clInactiveCaptionText);

    // Switched on, the ratio code goes out without the off bit.
    t::Click(form->DRCButton);
    bench.Clear();
    t::Pick(form->ATCompComboBox, 8);  // "2.00 : 1"
    t::Pick(form->BTExpansionComboBox, 16);  // "1 : 2.00"
    t::Pick(form->BTCompComboBox, 4);  // "1.33 : 1"
    EXPECT_EQ(bench.Writes(), (Writes{"02 40 02 EF 40 40 40", "02 40 80 EF 40 40 40", "02 40 22 EF 40 40 40"}));
    EXPECT_EQ(form->BTCompLabel->Color(), clBlack);
    EXPECT_EQ(form->BTExpLabel->Color(), clSilver);
    EXPECT_EQ(form->ATCompLabel->Color(), clBlack);  // the other group is its own
}

TEST_F(DRC7K2AWindow, TimeListsWriteTheirOwnBytes) {
    bench.Clear();
    t::Pick(form->EnergyLevelComboBox, 11);  // "2.4 sec"
    t::Pick(form->AttackComboBox, 1);        // "3.5 ms"
    t::Pick(form->decayComboBox, 6);         // "106 ms"
    EXPECT_EQ(bench.Writes(), (Writes{"02 03 02 EF F0 40 40", "02 03 02 EF F0 50 40", "02 03 02 EF F0 50 A0"}));
    EXPECT_EQ(form->EnergyLevelComboBox->Text(), "2.4 sec");
}

// Typing into a list selects no row: nothing is sent and the last choice
// stays in the register.
TEST_F(DRC7K2AWindow, TypedListTextKeepsTheLastChoice) {
    t::Pick(form->ATCompComboBox, 12);  // "4.00 : 1"
    t::Pick(form->AttackComboBox, 3);   // "13 ms"
    bench.Clear();
    ASSERT_TRUE(t::Type(form->ATCompComboBox, "3.20 : 1"));
    ASSERT_TRUE(t::Type(form->AttackComboBox, "99"));
    ASSERT_TRUE(t::Type(form->BTExpansionComboBox, "x"));
    ASSERT_TRUE(t::Type(form->decayComboBox, "2.4 sec"));
    EXPECT_EQ(form->ATCompComboBox->ItemIndex(), -1);
    EXPECT_TRUE(bench.Writes().empty());
    EXPECT_EQ(form->ATCompComboBox->Text(), "3.20 : 1");

    t::Drag(form->ThresholdTrackBar, 2);
    EXPECT_EQ(bench.Writes(), Writes{"02 61 02 ED 40 70 40"});
}

// A device reset with the DRC on and the bar moved: the bar's return sends
// first, then the register with the off bit; ratios and times stay.
TEST_F(DRC7K2AWindow, ResetSwitchesOffAtZeroDbAndKeepsTheLists) {
    t::Pick(form->ATCompComboBox, 4);  // 0x20
    t::Pick(form->decayComboBox, 2);   // 0x60
    t::Click(form->DRCButton);
    t::Drag(form->ThresholdTrackBar, 100);
    bench.Clear();

    form->ResetDRC();
    EXPECT_EQ(bench.Writes(), (Writes{"02 20 02 EF 40 40 60", "02 21 02 EF 40 40 60"}));
    EXPECT_EQ(form->DRCButton->Caption(), " OFF ");
    EXPECT_EQ(form->DRCButton->Font()->Color(), clBlack);
    EXPECT_EQ(form->ThresholdTrackBar->Position(), 0);
    EXPECT_EQ(form->ThresholdUpDown->Position(), 0);
    EXPECT_EQ(Copy(), (std::vector<std::uint8_t>{0x21, 0x02, 0xEF, 0x40, 0x40, 0x60}));

    // Bar already at 0 dB: one write.
    bench.Clear();
    form->ResetDRC();
    EXPECT_EQ(bench.Writes(), Writes{"02 21 02 EF 40 40 60"});
}

TEST_F(DRC7K2AWindow, CloseHides) {
    ASSERT_TRUE(t::Click(form->CloseButton));
    EXPECT_FALSE(form->Visible());
}

// Through the model-2 driver: the "DRC 1" button shows the window, a device
// reset switches the DRC off within the reset sequence.
TEST(DRC7K2ADriver, ShownByTheDriverAndResetWithTheDevice) {
    qvn::test::ScratchDir dir;
    dir.Write("ALLPASS.EQ", "4 0\r\n");
    qvn::test::RecordingHost host;
    DriverBench bench{0x68};
    t::ResetSeams();
    TZVA7002 driver(1, 0x68, "Main", 1);
    driver.CreateWindows();
    driver.ShowDRC();
    ASSERT_TRUE(driver.DRCForm->Visible());
    EXPECT_EQ(driver.DRCForm->Caption(), "Main");
    t::Click(driver.DRCForm->DRCButton);
    t::Drag(driver.DRCForm->ThresholdTrackBar, 10);
    EXPECT_EQ(driver.DRCForm->RegisterCopy[2], 229);
    bench.Clear();

    driver.ResetDevice();
    const Writes writes = bench.Writes();
    Writes drc;
    for (const std::string& w : writes)
        if (w.rfind("02 ", 0) == 0) drc.push_back(w);
    EXPECT_EQ(drc, (Writes{"02 02 02 EF 40 40 40", "02 03 02 EF 40 40 40"}));
    EXPECT_EQ(driver.DRCForm->DRCButton->Caption(), " OFF ");
    driver.CloseWindows();
}

}  // namespace
