// The small windows: captions and texts as the user reads them, how they
// close, and the GPIO toggles on the main window's port shadow.
#include "AppFixture.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

// The windows under test are globals that the start-up creates, so each test first brings the tool
// up with one ZVA7001 at address 6A and bypass on.
class Dialogs : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The fakes must be in place before Start creates the device. The events object handed to
        // them belongs to the base class and so is destroyed after them.
        fakes = std::make_unique<ScopedFakeDrivers>(events);
        // A start-up that does not return -1 fails here, and gtest then skips the test body, which
        // relies on the windows.
        ASSERT_EQ(Start(Chip("ZVA7001", "6A", "Sub") + Bypass), -1);
    }
    // Stays set through TearDown, which deletes the devices: it is released only when the fixture
    // itself is destroyed.
    std::unique_ptr<ScopedFakeDrivers> fakes;
};

const std::string Warning =
    "WARNING: The QVN will continue to send data but it will no longer look for ACK or WAIT signals until this "
    "ERROR has been RESET. This is to assist in debugging but is not safe for normal operation.";

TEST_F(Dialogs, AckErrorDialog) {
    TACK_ErrorDialogForm* d = ACK_ErrorDialogForm;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "ACK Error!");
    EXPECT_EQ(d->HeadingLabel->Caption(), "ACK Error!");
    EXPECT_EQ(d->HeadingLabel->Font()->Style() & fsBold, fsBold);
    EXPECT_EQ(d->MessageLabel->Caption(),
              "The EQ Device is not sending an Acknowledge command back to the host processor. Verify the EQ Device "
              "is powered on, the parallel port is connected and in EPP mode. If RESET does not clear this error "
              "then EXIT the program and reference QVN OI.pdf.");
    EXPECT_EQ(d->WarningLabel->Caption(), Warning);
    for (TLabel* l : {d->HeadingLabel, d->MessageLabel, d->WarningLabel}) {
        EXPECT_EQ(l->Font()->Color(), clRed);
        EXPECT_EQ(l->Font()->PixelSize(), 16);
    }
    EXPECT_EQ(d->Color(), clSilver);
    EXPECT_EQ(d->OKBtn->Caption(), "CLOSE");
    EXPECT_TRUE(d->OKBtn->Default());
    EXPECT_EQ(d->BorderStyle(), bsDialog);
    // Enter closes it when it runs modally.
    qvn::testing::WhenModal([](TForm* f) { qvn::testing::PressKey(f, qvn::testing::Key::Enter); });
    // ShowModal returns only when the window has closed, so the key press is arranged beforehand.
    // Enter presses the default button, which was checked above to be OKBtn, and the result is
    // mrOk.
    EXPECT_EQ(d->ShowModal(), mrOk);
    EXPECT_FALSE(d->Visible());
}

TEST_F(Dialogs, WaitErrorDialog) {
    TWaitErrorDialogForm* d = WaitErrorDialogForm;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Wait Error!");
    EXPECT_EQ(d->HeadingLabel->Caption(), "WAIT Error!");
    // The text is compared to the letter: two blanks follow "EPP mode." here, where the ACK text
    // has one.
    EXPECT_EQ(d->MessageLabel->Caption(),
              "The SCL line is not allowed to go high. Verify the EQ Device is powered on, the parallel port is "
              "connected and in EPP mode.  If RESET does not clear this error then EXIT the program and reference "
              "QVN OI.pdf.");
    EXPECT_EQ(d->WarningLabel->Caption(), Warning);
    EXPECT_EQ(d->OKBtn->Caption(), "CLOSE");
    EXPECT_TRUE(d->OKBtn->Default());
    EXPECT_FALSE(d->Visible());
}

// A caller writes its text into ErrorLabel and then shows the window. Showing and closing must
// leave the label alone, so the text remains there until it is set again.
TEST_F(Dialogs, DataErrorDialogShowsWhatItsCallerSet) {
    TDataErrorDialogForm* d = DataErrorDialogForm;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Data Error!");
    EXPECT_EQ(d->Width(), 268);
    EXPECT_EQ(d->Height(), 105);
    EXPECT_EQ(d->ErrorLabel->Caption(), "Data Error");
    EXPECT_EQ(d->ErrorLabel->Alignment(), taCenter);
    EXPECT_EQ(d->ErrorLabel->Font()->Color(), clRed);
    EXPECT_EQ(d->OKBtn->Caption(), "OK");
    const std::string text = "Bad treble table WARM.TR, line 12: 33 values";
    d->ErrorLabel->SetCaption(text);
    qvn::testing::WhenModal([d](TForm*) { Click(d->OKBtn); });
    EXPECT_EQ(d->ShowModal(), mrOk);
    EXPECT_EQ(d->ErrorLabel->Caption(), text);
}

TEST_F(Dialogs, FileOpenErrorDialog) {
    TFileOpenErrorDlgForm* d = FileOpenErrorDlgForm;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Dialog");
    EXPECT_EQ(d->Width(), 608);
    EXPECT_EQ(d->ReadErrorLabel->Caption(), "Read Error!");
    // The file name ends in capital PDF in this window, but in small pdf in the ACK and WAIT
    // texts.
    EXPECT_EQ(d->CouldNotOpenLabel->Caption(), "Could Not Open \"QVN OI.PDF\"");
    EXPECT_EQ(d->VerifyLabel->Caption(), "VERIFY:");
    EXPECT_EQ(d->ExistsLabel->Caption(),
              "1) The \"QVN OI.PDF\" file exists in the directory where this program resides.");
    // The requirement lines name the desktop's viewer, as on this platform.
    EXPECT_EQ(d->ReaderLabel->Caption(), "2) A PDF viewer has been installed.");
    EXPECT_EQ(d->AssociatedLabel->Caption(), "3) \"PDF\" files are associated with the PDF viewer within the desktop.");
    for (TLabel* l : {d->ReadErrorLabel, d->CouldNotOpenLabel}) EXPECT_EQ(l->Font()->Color(), clRed);
    for (TLabel* l : {d->VerifyLabel, d->ExistsLabel, d->ReaderLabel, d->AssociatedLabel})
        EXPECT_EQ(l->Font()->Color(), clBlue);
    EXPECT_EQ(d->OKBtn->Caption(), "CLOSE");
    EXPECT_TRUE(d->OKBtn->Default());
}

TEST_F(Dialogs, AboutBoxAndChartWindow) {
    EXPECT_EQ(QVMAINAboutBox->Caption(), "QVN");
    EXPECT_EQ(QVMAINAboutBox->ProductName->Caption(), "Quorvane");
    EXPECT_EQ(QVMAINAboutBox->CloseButton->Caption(), "Close");
    EXPECT_TRUE(QVMAINAboutBox->CloseButton->Default());
    EXPECT_EQ(ChartForm->Caption(), "ChartForm");
    EXPECT_FALSE(ChartForm->Visible());
}

// Pin 7 is bit 0x20 of the shadow, pin 4 is 0x10 and pin 3 is 0x08. A click sets or clears just
// the bit of its pin, so over the six clicks the shadow goes from 0x20 to 0x20, 0x30, 0x20, 0x28
// and 0x08, with the status line naming the last change.
TEST_F(Dialogs, GpioTogglesChangeOnlyTheShadowAndTheStatusLine) {
    TGPIOForm* g = GPIOForm;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Caption(), "General Purpose IO");
    EXPECT_FALSE(QV_MAIN->GPIOButton->Visible());
    EXPECT_EQ(g->DsubPin7Label->Caption(), "D Sub Pin 7");
    EXPECT_EQ(g->DsubPin4Label->Caption(), "D Sub Pin 4");
    EXPECT_EQ(g->DsubPin3Label->Caption(), "D Sub Pin 3");
    EXPECT_EQ(g->DsubPin4Button->Caption(), "ON");
    EXPECT_EQ(g->CloseButton->Caption(), "CLOSE");
    ASSERT_EQ(QV_MAIN->PortShadow, 0x20);

    // The start-up shadow has the pin-7 bit set already.
    g->DsubPin7ButtonClick(g->DsubPin7Button);
    // The first click on pin 7 means ON although the bit is set already. The handler must not
    // simply flip the bit, or this click would leave 0x00.
    EXPECT_EQ(QV_MAIN->PortShadow, 0x20);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Mute is ON");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clRed);

    g->DsubPin4ButtonClick(g->DsubPin4Button);
    EXPECT_EQ(QV_MAIN->PortShadow, 0x30);
    // The button names what the next click does, so it offers OFF while the pin is on. After a
    // click the captions carry a blank on each side, unlike the initial "ON".
    EXPECT_EQ(g->DsubPin4Button->Caption(), " OFF ");
    EXPECT_EQ(g->DsubPin4Label->Font()->Color(), clLime);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "DeEmphasis is ON");
    g->DsubPin4ButtonClick(g->DsubPin4Button);
    EXPECT_EQ(QV_MAIN->PortShadow, 0x20);
    EXPECT_EQ(g->DsubPin4Button->Caption(), " ON ");
    EXPECT_EQ(g->DsubPin4Label->Font()->Color(), clWhite);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "DeEmphasis is OFF");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clBlue);
    EXPECT_EQ(QV_MAIN->StatusLabel->Font()->Color(), clYellow);

    g->DsubPin3ButtonClick(g->DsubPin3Button);
    EXPECT_EQ(QV_MAIN->PortShadow, 0x28);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Power Down is ON");
    g->DsubPin7ButtonClick(g->DsubPin7Button);
    // The second click on pin 7 clears 0x20 and leaves pin 3 on: 0x28 becomes 0x08.
    EXPECT_EQ(QV_MAIN->PortShadow, 0x08);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Mute OFF");
}

}  // namespace
}  // namespace qvn::test
