// Without the right to use the port (and bypass off) the user is told why
// and what to do: on the status line once the tool is up and after every
// Reset, and in the ACK error dialog that follows the first failed transfer.
// The kernel's refusal is simulated; the real port is never touched.
#include <cerrno>
#include <cstring>

#include "AppFixture.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

const char* const RightsBrief = "No port access: root, CAP_SYS_RAWIO or I2C BYPASS";
const char* const RightsFull =
    "No access to the parallel port at 0x378: it needs root or the CAP_SYS_RAWIO capability. Start QVN as root "
    "or give it the CAP_SYS_RAWIO capability, or tick \"I2C BYPASS\" to work without the board.";

const std::string PortLine = "{{M\r\n   1\r\n";

class PortAccess : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The tool's own port, not the simulated board; the board's clock stays.
        TI2CForm::SetPortIo(nullptr);
    }
    void TearDown() override {
        qvn::bus::SimulatePortRefusal(0);
        AppFixture::TearDown();
    }

    // Starts a real model-1 chip (its windows send at once) and records what
    // every ACK error dialog says about the port while it is shown.
    void StartRefused(int error, const std::string& bypass) {
        qvn::bus::SimulatePortRefusal(error);
        WhenAckDialog();
        ASSERT_EQ(Start(Chip("ZVA7001", "36", "L") + PortLine + bypass), -1);
        QV_MAIN->Show();  // as the message loop's start does
    }
    void WhenAckDialog() {
        qvn::testing::WhenModal([this](TForm* f) {
            ASSERT_EQ(f, ACK_ErrorDialogForm);
            dialogTexts.push_back(ACK_ErrorDialogForm->PortAccessLabel->Visible()
                                      ? ACK_ErrorDialogForm->PortAccessLabel->Caption()
                                      : "(none)");
            Click(ACK_ErrorDialogForm->OKBtn);
        });
    }
    void ExpectStatus(const std::string& text, TColor background) {
        EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), text);
        EXPECT_EQ(QV_MAIN->StatusLabel->Color(), background);
        EXPECT_EQ(QV_MAIN->StatusLabel->Font()->Color(), clYellow);
    }

    std::vector<std::string> dialogTexts;
};

struct RefusalCase {
    const char* name;
    int error;
    const char* brief;
    std::string full;
};

class Refusal : public PortAccess, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, StaysOnTheStatusLineAndTheDialogSaysWhy) {
    const RefusalCase& c = GetParam();
    StartRefused(c.error, NoBypass);
    EXPECT_EQ(dialogTexts, std::vector<std::string>{c.full});
    ExpectStatus(c.brief, clRed);
    EXPECT_EQ(QV_MAIN->StatusLabel->Hint(), c.full);
    EXPECT_TRUE(QV_MAIN->StatusLabel->ShowHint());
    EXPECT_TRUE(QV_MAIN->FirstErrorlabel->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(RefusalCase{"NoRights", EPERM, RightsBrief, RightsFull},
                      RefusalCase{"OtherFault", EINVAL, "No port access: tick I2C BYPASS",
                                  "No access to the parallel port at 0x378: ioperm: " +
                                      std::string(std::strerror(EINVAL)) +
                                      ". To go on, tick \"I2C BYPASS\" to work without the board."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortAccess, ResetKeepsSayingItUntilBypassIsTicked) {
    StartRefused(EPERM, NoBypass);
    WhenAckDialog();
    ASSERT_TRUE(Click(QV_MAIN->ResetButton));
    EXPECT_EQ(dialogTexts, (std::vector<std::string>{RightsFull, RightsFull}));
    ExpectStatus(RightsBrief, clRed);

    // The box switches the text at once; Reset then says "Ready".
    ASSERT_TRUE(Click(QV_MAIN->I2CbypassCheckBox));
    ExpectStatus("Ready", clBlue);
    EXPECT_FALSE(QV_MAIN->StatusLabel->ShowHint());
    ASSERT_TRUE(Click(QV_MAIN->I2CbypassCheckBox));
    ExpectStatus(RightsBrief, clRed);
    ASSERT_TRUE(Click(QV_MAIN->I2CbypassCheckBox));
    ASSERT_TRUE(Click(QV_MAIN->ResetButton));
    ExpectStatus("Ready", clBlue);
    EXPECT_FALSE(QV_MAIN->StatusLabel->ShowHint());
    EXPECT_EQ(dialogTexts.size(), 2u);

    // Another text on the line stays when the box is ticked.
    ASSERT_TRUE(Click(QV_MAIN->I2CbypassCheckBox));  // cleared: the port text again
    QV_MAIN->StatusLabel->SetCaption("DataLog.txt opened");
    ASSERT_TRUE(Click(QV_MAIN->I2CbypassCheckBox));
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "DataLog.txt opened");
}

TEST_F(PortAccess, BypassNeedsNoPortAndTheDialogHasNoPortText) {
    StartRefused(EPERM, Bypass);
    EXPECT_TRUE(dialogTexts.empty());
    EXPECT_NE(QV_MAIN->StatusLabel->Caption(), RightsBrief);
    EXPECT_FALSE(QV_MAIN->StatusLabel->ShowHint());

    // A failure that has nothing to do with the port (a bus error left from
    // before bypass was ticked): the dialog keeps to its fixed texts.
    QV_MAIN->I2CbypassCheckBox->SetChecked(false);
    WhenAckDialog();
    TI2CForm::SetPortIo(&board);
    const uint8_t bytes[] = {0x04, 0x00};
    EXPECT_FALSE(I2CForm->I2CWrite(0x40, 2, bytes));
    EXPECT_EQ(dialogTexts, std::vector<std::string>{"(none)"});
}

}  // namespace
}  // namespace qvn::test
