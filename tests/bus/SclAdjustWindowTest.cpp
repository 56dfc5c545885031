// The "SCL Adjust" window, acted on as a user would, on the simulated
// board's fake clock (pulse = 3.05 us + 0.2 us per count: 35 for 10 us; a
// status poll costs 1 us, so 1000 polls make the 1000-us waits).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/BusStatus.h"
#include "bus/I2CForm.h"
#include "platform/components/Testing.h"
#include "support/SimBoard.h"

using qvn::testing::Click;
using qvn::testing::PressArrow;

namespace {

struct SclAdjust : ::testing::Test {
    qvn::test::SimBoard board;
    std::vector<std::string> status;
    qvn::bus::StatusSink previous;
    std::unique_ptr<TI2CForm> form;

    void SetUp() override {
        board.Attach();
        TI2CForm::FineAdjustMode.TurnOff();
        previous = qvn::bus::SetStatusSink([this](const std::string& s, bool) { status.push_back(s); });
        form = std::make_unique<TI2CForm>();
        form->Show();
    }
    void TearDown() override {
        form.reset();
        qvn::bus::SetStatusSink(previous);
    }
};

}  // namespace

TEST_F(SclAdjust, CreationCalibratesAndShowsTheCount) {
    EXPECT_EQ(form->Caption(), "SCL Adjust");
    // Widened so that a title bar has room for the caption.
    EXPECT_EQ(form->ClientWidth(), 156);
    EXPECT_EQ(form->ClientHeight(), 163);
    EXPECT_EQ(form->SclCount, 35u);
    EXPECT_EQ(form->AckWaitCount, 1000);
    EXPECT_EQ(form->UpDownFreqAdjust->Position(), 35);
    EXPECT_FALSE(form->UpDownFreqAdjust->Enabled());
    EXPECT_EQ(form->CalibrateButton->Font()->Color(), clBlack);
    EXPECT_EQ(status, (std::vector<std::string>{"Cnt=35 kHz=99"}));
}

// Fine adjustment moves SclCount one step per arrow press; HalfSclCount keeps
// the calibrated half.
TEST_F(SclAdjust, FineAdjustStepsTheCount) {
    EXPECT_FALSE(PressArrow(form->UpDownFreqAdjust, btNext));  // disabled until fine adjust

    ASSERT_TRUE(Click(form->FreqAdjustButton));
    EXPECT_EQ(form->FreqAdjustButton->Caption(), "-            +");
    EXPECT_EQ(form->FreqAdjustButton->Font()->Color(), clLime);
    EXPECT_EQ(form->FreqAdjustLabel->Font()->Color(), clLime);
    EXPECT_EQ(status.back(), "Cnt=35");

    ASSERT_TRUE(PressArrow(form->UpDownFreqAdjust, btNext));
    EXPECT_EQ(form->SclCount, 36u);
    EXPECT_EQ(status.back(), "Cnt=36");
    PressArrow(form->UpDownFreqAdjust, btPrev);
    PressArrow(form->UpDownFreqAdjust, btPrev);
    EXPECT_EQ(form->SclCount, 34u);
    EXPECT_EQ(form->HalfSclCount, 17u);

    ASSERT_TRUE(Click(form->FreqAdjustButton));
    EXPECT_EQ(form->FreqAdjustButton->Caption(), "Adjust Counter");
    EXPECT_EQ(form->FreqAdjustButton->Font()->Color(), clBlack);
    EXPECT_EQ(form->FreqAdjustLabel->Font()->Color(), clMaroon);
    EXPECT_FALSE(form->UpDownFreqAdjust->Enabled());
    EXPECT_EQ(status.back(), "Ready");
}

// A count far above the layout's old limit of 2000 (a fast processor) still
// moves by one per press.
TEST_F(SclAdjust, LargeCalibratedCountsStayAdjustable) {
    board.Clock().spinStepUs = 0.0001;  // 10,000 times faster spinning
    ASSERT_TRUE(Click(form->CalibrateButton));
    uint32_t count = form->SclCount;
    EXPECT_GT(count, 30000u);
    EXPECT_EQ(form->UpDownFreqAdjust->Position(), static_cast<int>(count));
    Click(form->FreqAdjustButton);
    PressArrow(form->UpDownFreqAdjust, btNext);
    EXPECT_EQ(form->SclCount, count + 1);
}

TEST_F(SclAdjust, RecalibrateTouchesOnlyTheClock) {
    form->SclCount = 300;
    form->HalfSclCount = 150;
    form->AckWaitCount = 0;  // in the error state
    ASSERT_TRUE(Click(form->CalibrateButton));
    EXPECT_EQ(form->SclCount, 35u);
    EXPECT_EQ(form->HalfSclCount, 17u);
    EXPECT_EQ(form->UpDownFreqAdjust->Position(), 35);
    EXPECT_EQ(form->AckWaitCount, 0);
    EXPECT_EQ(form->CalibrateButton->Font()->Color(), clLime);
    EXPECT_EQ(status.back(), "Cnt=35 kHz=99");

    // Reset's re-arming calibrates too and leaves the button lime.
    form->ClearBusErrors();
    EXPECT_EQ(form->AckWaitCount, 1000);
    EXPECT_EQ(form->CalibrateButton->Font()->Color(), clLime);
    EXPECT_EQ(status.back(), "Cnt=35 kHz=99");  // the status line stays
}

TEST_F(SclAdjust, CloseHidesTheWindow) {
    ASSERT_TRUE(form->Visible());
    ASSERT_TRUE(Click(form->CloseButton));
    EXPECT_FALSE(form->Visible());
}
