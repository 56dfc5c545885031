// The main window at run time: Reset and Exit in their step order with fake
// drivers, the bus master's failure report on a simulated board, the
// per-device buttons, the fixed buttons, the login and the whole start-up in
// a copy of the sample working folder.
#include <QLabel>
#include <cstdlib>
#include <fstream>

#include "AppFixture.h"
#include "app/LoginSetting.h"
#include "family2/DebugFormUnit.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "regmap/ConfigData7100.h"
#include "platform/system/Desktop.h"
#include "support/SimBoard.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

// A bus on the simulated board (bypass off) in place of the real port; the
// board's chips acknowledge, any other address does not.
class MainWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // These are the addresses StartTwoFakes gives its two drivers, so their transfers are
        // acknowledged while 0x40, which FailTransfer uses, stays unanswered.
        board.AddChip(0x68);
        board.AddChip(0x6A);
    }
    // Two fake drivers, bus not bypassed; the fakes log the reset pulses.
    void StartTwoFakes() {
        // The fakes must be in place before Start, which creates the drivers. A test that skips
        // this helper, such as the whole start-up, gets the real driver classes.
        fakes = std::make_unique<ScopedFakeDrivers>(events);
        ASSERT_EQ(Start(Chip("ZVA7002", "68", "Main") + Chip("ZVA7001", "6A", "Sub") + NoBypass), -1);
        ASSERT_FALSE(I2CBypass);
        QV_MAIN->Show();  // as the message loop's start does
        // Start-up leaves its own entries and bus traffic. Both logs are emptied here so that the
        // counts and lists in the tests begin at zero with the first click.
        events.list.clear();
        board.Clear();
        for (FakeDriver* d : fakes->made) {
            // What has reached the board when the driver is called.
            auto mark = [this](FakeDriver& f, const char* what) {
                // Counts single data writes, not transfers: in the Exit test the second driver
                // still sees 3 after the first has sent its mute frame.
                f.Add(std::string(what) + " after " + std::to_string(board.DataWrites().size()) + " data writes");
            };
            // The hooks take a copy of mark because they run long after this function has
            // returned. A fake logs the call itself first and the hook's text after it, which
            // gives pairs such as "M2@0 ResetDevice", "M2@0 reset after 3 data writes".
            d->onResetDevice = [mark](FakeDriver& f) { mark(f, "reset"); };
            d->onCloseWindows = [mark](FakeDriver& f) {
                mark(f, "close");
                // A real transfer on the simulated board, sent to the driver's own address. It
                // shows whether the bus still works when the windows are closed, and whether the
                // data log is still recording.
                const uint8_t mute[] = {0x04, 0, 0, 0, 0, 0, 0};
                I2CForm->I2CWrite(f.Address[0], 7, mute);
            };
            d->onDelete = [](FakeDriver& f) {
                const int p = f.DeviceIndex[0];
                // Reads the global arrays at the moment of deletion, where a null entry counts as
                // gone. The button is the one at the driver's own position; the box is the one at
                // position 0 for both drivers.
                f.Add(std::string("deleted with button ") + (VolumeButton[p] ? "alive" : "gone") + " and box " +
                      (DeviceGroupBox[0] ? "alive" : "gone"));
            };
        }
    }
    // Gives back the bus master's result, which is false for a failed transfer. The first failure
    // also opens the ACK error dialog from inside this call, so a test that looks at the dialog
    // must set up its answer beforehand.
    bool FailTransfer() {
        const uint8_t bytes[] = {0x04, 0x00};
        return I2CForm->I2CWrite(0x40, 2, bytes);  // nobody answers at 0x40
    }

    // Empty until StartTwoFakes runs. In made, index 0 is the driver at position 0 (logged as
    // M2@0) and index 1 the one at position 1 (M1@1).
    std::unique_ptr<ScopedFakeDrivers> fakes;
};

// ------------------------------------------------------------------ Reset

TEST_F(MainWindow, ResetRunsItsStepsInOrder) {
    StartTwoFakes();
    // Every value set here differs from what Reset should leave behind, so a step that is left out
    // shows up in the checks below.
    QV_MAIN->AckErrorCount = 3;
    QV_MAIN->WaitErrorCount = 2;
    QV_MAIN->FirstErrorlabel->SetVisible(true);
    QV_MAIN->SecondErrorlabel->SetVisible(true);
    QV_MAIN->ResetButton->Font()->SetColor(clRed);
    scratch.Write("new.eq", AllPassPreset);  // the rebuilt list comes before the drivers' reset
    // Replaces the hook of the first driver only, which is why the second one's entry below has no
    // list size. A size of 2 at this moment proves that NEW.EQ was already in the list when the
    // first driver was reset.
    fakes->made[0]->onResetDevice = [this](FakeDriver& f) {
        f.Add("reset after " + std::to_string(board.DataWrites().size()) + " data writes, list of " +
              std::to_string(EQFileList.size()));
    };

    ASSERT_TRUE(Click(QV_MAIN->ResetButton));

    // Both drivers see the same three writes: they go out once, before the first driver, and not
    // again for the second.
    EXPECT_EQ(events.list, (std::vector<std::string>{
                               "M2@0 ResetDevice", "M2@0 reset after 3 data writes, list of 2",
                               "M1@1 ResetDevice", "M1@1 reset after 3 data writes"}));
    EXPECT_EQ(board.DataWrites(), (std::vector<uint8_t>{0x20, 0x24, 0x20}));
    // The file was written as new.eq; the list holds names in capitals.
    EXPECT_EQ(EQFileList, (std::vector<std::string>{"ALLPASS.EQ", "NEW.EQ"}));
    EXPECT_FALSE(QV_MAIN->FirstErrorlabel->Visible());
    EXPECT_FALSE(QV_MAIN->SecondErrorlabel->Visible());
    // A cleared error label holds one blank, not an empty text.
    EXPECT_EQ(QV_MAIN->FirstErrorlabel->Caption(), " ");
    EXPECT_EQ(QV_MAIN->SecondErrorlabel->Caption(), " ");
    EXPECT_EQ(QV_MAIN->ResetButton->Font()->Color(), clBlack);
    EXPECT_EQ(QV_MAIN->AckErrorCount, 0);
    EXPECT_EQ(QV_MAIN->WaitErrorCount, 0);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Ready");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clBlue);
    EXPECT_EQ(QV_MAIN->StatusLabel->Font()->Color(), clYellow);
    // Reset with a usable preset list does not end the run.
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(MainWindow, ResetWithAFailingTransferEndsWithTheAckError) {
    StartTwoFakes();
    // The last driver fails, after Reset has cleared the old error. The failure has to outlast the
    // remaining steps, so the closing status must be the error and not "Ready".
    fakes->made[1]->onResetDevice = [this](FakeDriver&) { FailTransfer(); };
    ASSERT_TRUE(Click(QV_MAIN->ResetButton));
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "ACK Error: RESET!");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clRed);
    EXPECT_TRUE(QV_MAIN->FirstErrorlabel->Visible());
}

TEST_F(MainWindow, FailedRebuildOfTheListEndsTheRunWithCodeOne) {
    StartTwoFakes();
    // ALLPASS.EQ is the only preset in the folder here, so the rebuild finds nothing at all.
    std::filesystem::remove(scratch.Path() / "ALLPASS.EQ");
    ASSERT_TRUE(Click(QV_MAIN->RefreshFilesButton));
    EXPECT_EQ(Messages(), std::vector<std::string>{"No EQ Files Exist"});
    // The ender used in these tests records the code and returns, so the state after the end of
    // the run can still be examined.
    EXPECT_EQ(endCodes, std::vector<int>{1});
    EXPECT_EQ(Device[0], nullptr);
    // The drivers must not be told to reload from an empty list; the run ends before that step.
    EXPECT_EQ(std::count(events.list.begin(), events.list.end(), "M2@0 RefreshFileLists"), 0);
}

TEST_F(MainWindow, RefreshFilesRebuildsTheListThenEveryDriver) {
    StartTwoFakes();
    scratch.Write("Jazz.EQ", AllPassPreset);
    ASSERT_TRUE(Click(QV_MAIN->RefreshFilesButton));
    EXPECT_EQ(EQFileList, (std::vector<std::string>{"ALLPASS.EQ", "JAZZ.EQ"}));
    // The whole log is compared, so this also shows that refreshing the files neither resets a
    // driver nor closes its windows.
    EXPECT_EQ(events.list, (std::vector<std::string>{"M2@0 RefreshFileLists", "M1@1 RefreshFileLists"}));
}

// ------------------------------------------------------------------- Exit

TEST_F(MainWindow, ExitRunsItsStepsInOrderAndEndsWithCodeZero) {
    StartTwoFakes();
    ASSERT_TRUE(Click(QV_MAIN->DataLogButton));
    ASSERT_EQ(QV_MAIN->DataLogButton->Caption(), "DL ON ");
    // One transfer while the log is open gives it exactly one line. The board is cleared
    // afterwards so that only the traffic of Exit is counted below.
    const uint8_t bytes[] = {0x04, 0x00, 0x1F};
    ASSERT_TRUE(I2CForm->I2CWrite(0x68, 3, bytes));
    board.Clear();

    ASSERT_TRUE(Click(QV_MAIN->ExitButton));

    // All drivers close their windows before the first one is deleted, and buttons and boxes are
    // gone by then. Merging the two passes into one loop would change this order.
    EXPECT_EQ(events.list, (std::vector<std::string>{
                               "M2@0 CloseWindows", "M2@0 close after 3 data writes",
                               "M1@1 CloseWindows", "M1@1 close after 3 data writes",
                               "M2@0 delete", "M2@0 deleted with button gone and box gone",
                               "M1@1 delete", "M1@1 deleted with button gone and box gone"}));
    EXPECT_EQ(board.DataWrites(), (std::vector<uint8_t>{0x20, 0x24, 0x20}));
    // The log was closed before the mutes of the drivers went out.
    EXPECT_EQ(scratch.Read("DataLog.txt"), "{0x68 0x4 0x0 0x1f }\r\n");
    // One mute frame from each of the two drivers. Both reached the board, yet neither is in the
    // log above.
    EXPECT_EQ(board.WriteFrames().size(), 2u);
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_EQ(QV_MAIN->DataLog, nullptr);
    EXPECT_EQ(DataLog, nullptr);
    EXPECT_TRUE(EQFileList.empty());
    // Goes over all four positions, including 2 and 3, which had no driver in this run.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Device[i], nullptr);
        EXPECT_EQ(VolumeButton[i], nullptr);
        EXPECT_EQ(DeviceGroupBox[i], nullptr);
    }
}

TEST_F(MainWindow, ClosingTheWindowIsExit) {
    StartTwoFakes();
    QV_MAIN->Show();
    qvn::testing::ClickCloseBox(QV_MAIN);
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_EQ(Device[0], nullptr);
}

// ---------------------------------------------------- the failure report

TEST_F(MainWindow, FailedTransferShowsTheErrorAndTheDialogOnceUntilReset) {
    StartTwoFakes();
    std::vector<std::string> dialogs;
    // A script answers one dialog only, so it is set up again before each failure that should open
    // one. The OK click inside it lets the modal dialog close and the failing transfer return.
    auto expectDialog = [&] {
        qvn::testing::WhenModal([&](TForm* f) {
            dialogs.push_back(f->Caption());
            Click(ACK_ErrorDialogForm->OKBtn);
        });
    };
    // Switched on only so that the failure can be seen to stop it.
    QV_MAIN->SATimer->SetEnabled(true);
    expectDialog();
    EXPECT_FALSE(FailTransfer());
    EXPECT_TRUE(QV_MAIN->FirstErrorlabel->Visible());
    EXPECT_EQ(QV_MAIN->FirstErrorlabel->Caption(), "ACK Error: RESET!");
    EXPECT_EQ(QV_MAIN->ResetButton->Font()->Color(), clRed);
    EXPECT_FALSE(QV_MAIN->SATimer->Enabled());
    EXPECT_EQ(QV_MAIN->AckErrorCount, 1);
    EXPECT_EQ(dialogs, std::vector<std::string>{"ACK Error!"});

    // Sticky: the next transfer fails at once, without a second dialog.
    QV_MAIN->SATimer->SetEnabled(true);
    // Address 0x68 does acknowledge, so this transfer can only fail because of the earlier error.
    // After Reset the very same bytes go through.
    const uint8_t bytes[] = {0x04, 0x00};
    EXPECT_FALSE(I2CForm->I2CWrite(0x68, 2, bytes));
    EXPECT_FALSE(QV_MAIN->SATimer->Enabled());
    EXPECT_EQ(dialogs.size(), 1u);

    ASSERT_TRUE(Click(QV_MAIN->ResetButton));
    EXPECT_TRUE(I2CForm->I2CWrite(0x68, 2, bytes));
    EXPECT_FALSE(QV_MAIN->FirstErrorlabel->Visible());
    // Reset also re-arms the report: the next failure opens the dialog again, which brings the
    // count from 1 to 2.
    expectDialog();
    EXPECT_FALSE(FailTransfer());
    EXPECT_EQ(dialogs.size(), 2u);
}

// ---------------------------------------------------- per-device buttons

TEST_F(MainWindow, DeviceButtonsReachTheirDriverAndAnExceptionClosesItsWindows) {
    StartTwoFakes();
    // The button's index is the driver's position, so button 1 must reach M1@1 and leave M2@0
    // alone.
    ASSERT_TRUE(Click(VolumeButton[1]));
    EXPECT_EQ(events.list, std::vector<std::string>{"M1@1 ShowVolume"});
    events.list.clear();
    // The fake throws out of ShowVolume. The click handler has to catch it, close the windows of
    // that one driver and show the warning; nothing is logged for the driver at position 1.
    fakes->made[0]->throwOnShowVolume = true;
    ASSERT_TRUE(Click(VolumeButton[0]));
    EXPECT_EQ(events.list, (std::vector<std::string>{"M2@0 ShowVolume", "M2@0 CloseWindows",
                                                     "M2@0 close after 0 data writes"}));
    ASSERT_EQ(qvn::testing::ShownMessages().size(), 1u);
    const auto& warning = qvn::testing::ShownMessages()[0];
    EXPECT_EQ(warning.caption, "Warning ");
    EXPECT_EQ(warning.text,
              "WIN32 API Error: Running low on resources.\n" + std::string(29, ' ') +
                  "Close some applications now!\n\nThe Windows for this device have been closed.\n"
                  "Reference the QV MAIN readme.pdf file for details.");
    EXPECT_EQ(Device[0], fakes->made[0]);  // the driver stays
}

// ------------------------------------------------------- fixed buttons

TEST_F(MainWindow, BypassCheckBoxSwitchesAtOnce) {
    StartTwoFakes();
    // Each click takes effect on the global flag without a Reset in between. StartTwoFakes has
    // already checked that it starts as false.
    ASSERT_TRUE(Click(QV_MAIN->I2CbypassCheckBox));
    EXPECT_TRUE(I2CBypass);
    ASSERT_TRUE(Click(QV_MAIN->I2CbypassCheckBox));
    EXPECT_FALSE(I2CBypass);
}

TEST_F(MainWindow, DataLogButtonTogglesTheLog) {
    StartTwoFakes();
    EXPECT_EQ(QV_MAIN->DataLogButton->Caption(), "DL OFF");
    EXPECT_TRUE(QV_MAIN->DataLogButton->Visible());
    ASSERT_TRUE(Click(QV_MAIN->DataLogButton));
    // The blank at the end belongs to the caption and makes it as long as "DL OFF", six
    // characters.
    EXPECT_EQ(QV_MAIN->DataLogButton->Caption(), "DL ON ");
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "DataLog.txt opened");
    ASSERT_TRUE(Click(QV_MAIN->DataLogButton));
    EXPECT_EQ(QV_MAIN->DataLogButton->Caption(), "DL OFF");
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Ready");
}

TEST_F(MainWindow, SpectrumTimerTicksEveryHundredMillisecondsAfterItsFirstTick) {
    StartTwoFakes();
    EXPECT_FALSE(QV_MAIN->SATimer->Enabled());
    // The first wait is 1000 ms. The tick handler itself shortens the interval to 100 ms, so the
    // change is visible only once a tick has run.
    EXPECT_EQ(QV_MAIN->SATimer->Interval(), 1000);
    QV_MAIN->SATimer->SetEnabled(true);
    qvn::testing::FireTimer(QV_MAIN->SATimer);
    EXPECT_EQ(QV_MAIN->SATimer->Interval(), 100);
    EXPECT_TRUE(QV_MAIN->SATimer->Enabled());
}

TEST_F(MainWindow, HelpOpensTheManualOfTheWorkingFolderOrShowsTheFileOpenError) {
    StartTwoFakes();
    std::vector<std::string> opened;
    // The setter returns the opener that was in use. It is put back at the end because this one
    // refers to local variables of the test.
    auto old = qvn::sys::SetDocumentOpener([&](const std::string& path) {
        opened.push_back(path);
        return true;
    });
    std::vector<std::string> dialogs;
    qvn::testing::WhenModal([&](TForm* f) {
        dialogs.push_back(f->Caption());
        Click(FileOpenErrorDlgForm->OKBtn);
    });
    ASSERT_TRUE(Click(QV_MAIN->HelpButton));  // no manual in the folder
    // The folder is searched first; without a manual the opener is not called at all.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(dialogs, std::vector<std::string>{"Dialog"});

    // Lower case here and capitals in the next test: the manual is found under either spelling.
    scratch.Write("qvn oi.pdf", "%PDF-1.4\n");
    ASSERT_TRUE(Click(QV_MAIN->HelpButton));
    ASSERT_EQ(opened.size(), 1u);
    // The path handed over is absolute with links resolved, so the scratch folder has to be made
    // canonical before the two can be equal.
    EXPECT_EQ(std::filesystem::path(opened[0]),
              std::filesystem::canonical(scratch.Path()) / "qvn oi.pdf");

    // A manual that exists but cannot be shown leads to the same dialog as a missing one. The
    // successful click in between added none, hence 2 in all.
    qvn::sys::SetDocumentOpener([&](const std::string&) { return false; });  // no viewer
    qvn::testing::WhenModal([&](TForm* f) {
        dialogs.push_back(f->Caption());
        Click(FileOpenErrorDlgForm->OKBtn);
    });
    ASSERT_TRUE(Click(QV_MAIN->HelpButton));
    EXPECT_EQ(dialogs.size(), 2u);
    qvn::sys::SetDocumentOpener(old);
}

// The desktop's own opener: a stand-in xdg-open first on PATH that ends as
// the real one does when no viewer can show the document (3: no tool found,
// 4: the action failed), or shows it (0).
TEST_F(MainWindow, HelpWithAManualButNoViewerShowsTheFileOpenError) {
    StartTwoFakes();
    // A null opener selects the desktop's own one, which runs xdg-open.
    auto old = qvn::sys::SetDocumentOpener(nullptr);
    scratch.Write("QVN OI.PDF", "%PDF-1.4\n");
    std::filesystem::create_directories(scratch.Path() / "bin");
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // setenv.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (scratch.Path() / "bin").string().append(":").append(oldPath).c_str(), 1);
    const struct {
        int exitCode;
        bool dialog;
    } cases[] = {{3, true}, {4, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitCode);
        // The script stores its first argument beside itself, in bin/xdg-open.arg, and then ends
        // with the code of this case. With code 3, for example, the path is recorded and the
        // dialog must still appear.
        scratch.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg\"\nexit " +
                                          std::to_string(c.exitCode) + "\n");
        std::filesystem::permissions(scratch.Path() / "bin/xdg-open", std::filesystem::perms::owner_all);
        std::vector<std::string> dialogs;
        // Set up for code 0 as well, so that an unexpected dialog is recorded as a failed
        // comparison. In that case the script stays unused and must be dropped before the next
        // pass, because it refers to this pass's list.
        qvn::testing::WhenModal([&](TForm* f) {
            dialogs.push_back(f->Caption());
            Click(FileOpenErrorDlgForm->OKBtn);
        });
        ASSERT_TRUE(Click(QV_MAIN->HelpButton));
        EXPECT_EQ(std::filesystem::path(scratch.Read("bin/xdg-open.arg")),
                  std::filesystem::canonical(scratch.Path()) / "QVN OI.PDF");
        EXPECT_EQ(dialogs, c.dialog ? std::vector<std::string>{"Dialog"} : std::vector<std::string>{});
        qvn::testing::ResetSeams();  // a script left unused
    }
    setenv("PATH", oldPath.c_str(), 1);
    qvn::sys::SetDocumentOpener(old);
}

TEST_F(MainWindow, SclAdjustShowsTheBusMastersWindow) {
    StartTwoFakes();
    EXPECT_FALSE(I2CForm->Visible());
    ASSERT_TRUE(Click(QV_MAIN->SCLAdjustButton));
    EXPECT_TRUE(I2CForm->Visible());
}

TEST_F(MainWindow, AboutShowsTheAboutBox) {
    StartTwoFakes();
    ASSERT_TRUE(Click(QV_MAIN->QV_MAIN_About));
    // The click returns with the box still open, so the About box is not modal and needs no
    // script.
    EXPECT_TRUE(QVMAINAboutBox->Visible());
    ASSERT_TRUE(Click(QVMAINAboutBox->CloseButton));
    EXPECT_FALSE(QVMAINAboutBox->Visible());
}

TEST_F(MainWindow, StatusLineShowsFileNamesAsPlainText) {
    StartTwoFakes();
    DriverHost().SetStatus("File open error: <b>x</b>.EQ", TStatusColour::Red, TStatusColour::Yellow);
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "File open error: <b>x</b>.EQ");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clRed);
    // The caption alone would not show the difference. By default a QLabel guesses the format and
    // would draw this text as a bold x, so the Qt widget itself is checked for plain text.
    auto* shown = qobject_cast<QLabel*>(QV_MAIN->StatusLabel->QtWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    EXPECT_EQ(shown->text(), "File open error: <b>x</b>.EQ");
}

// The register map reports its file errors on the same line; the text
// replaces the line's text and leaves its colours as the last writer set them.
TEST_F(MainWindow, RegisterFileErrorsReachTheStatusLine) {
    StartTwoFakes();
    // Gives the line known colours first; the blue checked below is this one, left alone by the
    // register map.
    DriverHost().SetStatus("Ready", TStatusColour::Blue, TStatusColour::Yellow);
    TConfigData7100Form map(0x70);
    map.LoadRegisterFile("MISSING.cfg");
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Error: MISSING.cfg");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clBlue);
}

// ------------------------------------------------------------------- login

class Login : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        // Keeps the login setting inside the scratch folder, away from the configuration of the
        // user who runs the tests.
        setenv("XDG_CONFIG_HOME", (scratch.Path() / "config").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        MainWindow::TearDown();
    }
    // Takes the login the user's way: the star key opens the edit and the button, the text is
    // typed, and Enter submits it. The edit shows stars while LoginText holds the plain text. It
    // can be called again in one test, as the star key brings a hidden login back.
    void Enter(const std::string& text) {
        QV_MAIN->Show();
        ASSERT_TRUE(qvn::testing::PressChar(QV_MAIN, '*', true));
        ASSERT_TRUE(QV_MAIN->LoginEdit->Visible());
        ASSERT_TRUE(QV_MAIN->LoginButton->Visible());
        ASSERT_TRUE(qvn::testing::Type(QV_MAIN->LoginEdit, text));
        EXPECT_EQ(QV_MAIN->LoginEdit->PasswordChar(), '*');
        EXPECT_EQ(QV_MAIN->LoginText, text);
        ASSERT_TRUE(qvn::testing::PressKey(QV_MAIN, qvn::testing::Key::Enter));
    }
};

TEST_F(Login, AcceptedTextHidesTheLogin) {
    QString error;
    ASSERT_TRUE(qvn::app::login::WriteSetting({"Open Sesame"}, &error, 20)) << error.toStdString();
    StartTwoFakes();
    Enter("Open Sesame");
    EXPECT_FALSE(QV_MAIN->LoginEdit->Visible());
    EXPECT_FALSE(QV_MAIN->LoginButton->Visible());
    EXPECT_EQ(QV_MAIN->LoginEdit->Text(), "");
    EXPECT_EQ(QV_MAIN->LoginText, "");
}

TEST_F(Login, RefusedTextKeepsTheLoginOpen) {
    QString error;
    ASSERT_TRUE(qvn::app::login::WriteSetting({"Open Sesame"}, &error, 20)) << error.toStdString();
    StartTwoFakes();
    // Differs from the setting only in its capitals, so the comparison is case-sensitive.
    Enter("open sesame");
    EXPECT_TRUE(QV_MAIN->LoginEdit->Visible());
    EXPECT_TRUE(QV_MAIN->LoginButton->Visible());
    EXPECT_EQ(QV_MAIN->LoginEdit->Text(), "");
    EXPECT_EQ(QV_MAIN->LoginText, "");
    // The user is told, and only that the text was refused.
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Login text not accepted");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clRed);
    EXPECT_TRUE(Messages().empty());
}

// After a refused text the user types the right one into the edit as it was
// left (the cursor at its end, nothing selected): it is taken as typed.
TEST_F(Login, TheNextTryAfterARefusedTextIsTakenAsTyped) {
    QString error;
    ASSERT_TRUE(qvn::app::login::WriteSetting({"Open Sesame"}, &error, 20)) << error.toStdString();
    StartTwoFakes();
    Enter("open sesame");
    ASSERT_TRUE(qvn::testing::Type(QV_MAIN->LoginEdit, "Open Sesame", false));
    EXPECT_EQ(QV_MAIN->LoginText, "Open Sesame");
    ASSERT_TRUE(qvn::testing::PressKey(QV_MAIN, qvn::testing::Key::Enter));
    EXPECT_FALSE(QV_MAIN->LoginEdit->Visible());
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Ready");
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clBlue);
}

TEST_F(Login, OpensAndClosesTheDebugWindowsMemoryGroup) {
    QString error;
    ASSERT_TRUE(qvn::app::login::WriteSetting({"Open Sesame"}, &error, 20)) << error.toStdString();
    StartTwoFakes();
    ASSERT_NE(DebugForm, nullptr);
    EXPECT_FALSE(DebugForm->PeekPokeGroupBox->Visible());
    Enter("Open Sesame");
    EXPECT_TRUE(DebugForm->LoginAccepted());
    EXPECT_TRUE(DebugForm->PeekPokeGroupBox->Visible());
    EXPECT_FALSE(DebugForm->BlankPanel->Visible());
    // A refused text also takes back an earlier acceptance: the memory group is hidden again and
    // the blank panel covers its place.
    Enter("open sesame");
    EXPECT_FALSE(DebugForm->LoginAccepted());
    EXPECT_FALSE(DebugForm->PeekPokeGroupBox->Visible());
    EXPECT_TRUE(DebugForm->BlankPanel->Visible());
}

TEST_F(Login, WithoutASettingNothingIsAccepted) {
    StartTwoFakes();
    // The same text that other tests store and get accepted. With no setting in the empty
    // configuration folder there is no built-in text to fall back on.
    Enter("Open Sesame");
    EXPECT_TRUE(QV_MAIN->LoginEdit->Visible());
}

// ------------------------------------------------------ the whole start-up

TEST_F(MainWindow, WholeStartUpInACopyOfTheSampleFolder) {
    scratch.CopyFrom(SampleDataDir());
    // The start-up asks for its configuration file, so the answer has to be waiting before
    // RunEntry is called.
    qvn::testing::ChooseNextFile((scratch.Path() / "QV_MAIN.dat").string());
    ASSERT_EQ(qvn::app::RunEntry(false), -1);
    QV_MAIN->Show();

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(DeviceCount, 2);
    EXPECT_TRUE(I2CBypass);
    EXPECT_TRUE(QV_MAIN->I2CbypassCheckBox->Checked());
    EXPECT_EQ(PortSelection, 1);
    ASSERT_GE(EQFileList.size(), 4u);
    EXPECT_EQ(EQFileList[0], "ALLPASS.EQ");
    // ALLPASS.EQ has its fixed place at the front; only the names after it are checked for their
    // order.
    EXPECT_TRUE(std::is_sorted(EQFileList.begin() + 1, EQFileList.end()));
    for (const char* ours : {"BRIGHT.EQ", "QUIET.EQ", "WARM.EQ"})
        EXPECT_NE(std::find(EQFileList.begin(), EQFileList.end(), ours), EQFileList.end()) << ours;

    auto* main = dynamic_cast<TZVA7002*>(Device[0]);
    auto* sub = dynamic_cast<TZVA7001*>(Device[1]);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(MainDevice, main);
    EXPECT_EQ(SubDevice, sub);

    EXPECT_EQ(QV_MAIN->Width(), 320);
    EXPECT_EQ(QV_MAIN->StatusLabel->Width(), 320);
    ASSERT_NE(DeviceGroupBox[0], nullptr);
    ASSERT_NE(DeviceGroupBox[1], nullptr);
    EXPECT_EQ(DeviceGroupBox[0]->Caption(), "Main EQ");
    EXPECT_EQ(DeviceGroupBox[1]->Caption(), "Sub EQ");
    EXPECT_EQ(DeviceGroupBox[2], nullptr);

    // One row for each kind of button: its global array, caption and top in the box of position 0,
    // and whether the model-1 chip at position 1 has that button too.
    struct Expected {
        TButton* const* array;
        const char* caption;
        int top;
        bool model1;
    };
    // The tops are 32 apart, from 16 up to 16 + 8 * 32 = 272.
    const Expected buttons[] = {
        {VolumeButton, "Volume", 16, true},     {ToneButton, "Tone", 48, true},
        {MixerButton, "Mixer", 80, true},       {EQSelectButton, "EQ Select", 112, true},
        {GraphicEQButton, "Graphic EQ", 144, true}, {DRCButton, "DRC 1", 176, false},
        {FormatButton, "Format", 208, true},    {LoudnessButton, "Loudness", 240, false},
        {AnalogCtrlRegButton, "Analog/DM", 272, false},
    };
    for (const Expected& e : buttons) {
        SCOPED_TRACE(e.caption);
        ASSERT_NE(e.array[0], nullptr);
        EXPECT_EQ(e.array[0]->Parent(), DeviceGroupBox[0]);
        EXPECT_EQ(e.array[0]->Caption(), e.caption);
        EXPECT_EQ(e.array[0]->Top(), e.top);
        if (e.model1) {
            ASSERT_NE(e.array[1], nullptr);
            EXPECT_EQ(e.array[1]->Parent(), DeviceGroupBox[1]);
        } else {
            // A button the model lacks leaves a null entry in its array, so code that walks the
            // arrays has to test for null.
            EXPECT_EQ(e.array[1], nullptr);
        }
    }

    // The model-2 driver at position 0 shows its main windows; Exit ends the run.
    ASSERT_TRUE(Click(VolumeButton[1]));
    ASSERT_TRUE(Click(QV_MAIN->ExitButton));
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_EQ(Device[0], nullptr);
    EXPECT_EQ(Device[1], nullptr);
}

}  // namespace
}  // namespace qvn::test

namespace qvn::test {
namespace {

TEST_F(MainWindow, FourChipsOfTheSampleFolder) {
    scratch.CopyFrom(SampleDataDir());
    qvn::testing::ChooseNextFile((scratch.Path() / "QV_FOUR.dat").string());
    ASSERT_EQ(qvn::app::RunEntry(false), -1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(QV_MAIN->Width(), 521);
    EXPECT_EQ(QV_MAIN->MainForm->Width(), 513);
    EXPECT_NE(dynamic_cast<TZVA7002*>(Device[0]), nullptr);
    EXPECT_NE(dynamic_cast<TZVA7001*>(Device[1]), nullptr);
    EXPECT_NE(dynamic_cast<TZVA7001*>(Device[2]), nullptr);
    EXPECT_NE(dynamic_cast<TZVA7002*>(Device[3]), nullptr);
    // Positions 1 and 2 hold the same model, yet the sub device is the one at position 2. The role
    // therefore follows neither the model nor the first match.
    EXPECT_EQ(SubDevice, Device[2]);
    EXPECT_EQ(MainDevice, Device[0]);
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(VolumeButton[k], nullptr);
        EXPECT_EQ(VolumeButton[k]->Parent(), DeviceGroupBox[k]);
    }
    EXPECT_NE(AnalogCtrlRegButton[3], nullptr);  // model 4
    // Follows the table of the two-chip test: the ZVA7002 has this button and the ZVA7001 does
    // not.
    EXPECT_EQ(AnalogCtrlRegButton[2], nullptr);
}

// The real ender: Exit ends the process with code 0 from inside the click,
// and a failed rebuild of the preset list with code 1.
TEST_F(MainWindow, ExitEndsTheProcessForReal) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // statement under test, so the fixture and StartTwoFakes run again in each child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StartTwoFakes();
    // The real ender is set in the child only. If the click ever returned, code 7 would make the
    // check fail instead of letting the child run on.
    EXPECT_EXIT(
        {
            qvn::app::SetProcessEnder(nullptr);
            Click(QV_MAIN->ExitButton);
            std::_Exit(7);  // not reached
        },
        ::testing::ExitedWithCode(0), "");
    // Reset rebuilds the preset list too, so it ends the run with code 1 in the same way as the
    // refresh button.
    EXPECT_EXIT(
        {
            qvn::app::SetProcessEnder(nullptr);
            std::filesystem::remove(scratch.Path() / "ALLPASS.EQ");
            Click(QV_MAIN->ResetButton);
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace qvn::test
