/*
 * Runs the main window from the choice of a configuration to the end of the process. The
 * constructor connects the window to the bus code and the drivers, then FormCreate loads the
 * configuration, makes the group boxes and searches the equaliser file list. The button, radio and
 * device arrays share one index, the device's position, so a click is answered by finding its
 * sender in an array and calling the driver that belongs to it. A failure during start-up is only
 * recorded as an exit code; later on, Shutdown takes everything down in a fixed order and ends the
 * process.
 */
#include "app/QV_MAIN.h"

#include <QString>
#include <cstring>
#include <filesystem>

#include "app/ConfigFile.h"
#include "app/DeviceFactory.h"
#include "app/DeviceTable.h"
#include "app/Dialogs.h"
#include "app/EQFileList.h"
#include "app/LoginSetting.h"
#include "app/Process.h"
#include "bus/BusStatus.h"
#include "bus/DataLog.h"
#include "bus/I2CForm.h"
#include "bus/PortAccess.h"
#include "drivers/EPROMUnit.h"
#include "drivers/ZVA7000.h"
#include "family2/BalanceForms.h"
#include "family2/DebugFormUnit.h"
#include "family2/DelayForms.h"
#include "family2/DemoFormUnit.h"
#include "family2/NodeGlyphReport.h"
#include "family2/SAView.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "platform/system/Desktop.h"
#include "platform/system/Files.h"

// Set by the constructor; the destructor clears it only while it still points to the window being
// destroyed.
TQV_MAIN* QV_MAIN = nullptr;

// Guarded closes the failing device's windows before this text appears, which is what its third
// sentence relies on.
const char* const LowResourcesWarningText =
    "WIN32 API Error: Running low on resources.\n"
    "                             Close some applications now!\n"
    "\nThe Windows for this device have been closed.\n"
    "Reference the QV MAIN readme.pdf file for details.";

namespace {

// Unchanged has no colour of its own and would come out as black, so SetStatusColours filters it
// out before calling.
TColor ColourOf(TStatusColour c) {
    switch (c) {
    case TStatusColour::Blue: return clBlue;
    case TStatusColour::Navy: return clNavy;
    case TStatusColour::Red: return clRed;
    case TStatusColour::Purple: return clPurple;
    case TStatusColour::Yellow: return clYellow;
    case TStatusColour::Unchanged: break;
    }
    return clBlack;
}

void Message(const std::string& text) { Application->MessageBox(text, "", MB_OK); }

// Why transfers cannot reach the board's port (empty when they can): bypass
// needs no port, and a port put in its place (a simulated board) no right.
qvn::bus::PortAccessAdvice PortAdvice() {
    if (I2CBypass || TI2CForm::CurrentPortIo() != &qvn::bus::DirectPort()) return {};
    return qvn::bus::AdviceForPort(PortSelection);
}

// The typed login text is not left behind in freed memory.
void WipeText(std::string& text) {
    // The volatile pointer keeps the zeroing in the program: the text is emptied right afterwards,
    // and a compiler may drop ordinary writes that nobody reads. clear() has to come last because
    // the loop needs the old size.
    volatile char* p = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) p[i] = 0;
    text.clear();
}

}  // namespace

TQV_MAIN::TQV_MAIN() {
    QV_MAIN = this;
    LayoutQV_MAIN(this);
    SetDriverHost(this);
    // A text without the error flag changes the caption only, so the colours already on the label
    // stay as they are.
    qvn::bus::SetStatusSink([this](const std::string& text, bool error) {
        StatusLabel->SetCaption(text);
        if (error) {
            StatusLabel->SetColor(clRed);
            StatusLabel->Font()->SetColor(clYellow);
        }
    });
    TI2CForm::SetTransferFailureHook([this] { ReportTransferFailure(); });
    TI2CForm::SetPortShadowSource([this] { return PortShadow; });

    LoginText.clear();
    DataLog = new TDataLog;
    DataLog->SetView({[this](bool visible) { DataLogButton->SetVisible(visible); },
                      [this](const std::string& caption) { DataLogButton->SetCaption(caption); }});
    TI2CForm::SetDataLog(DataLog);
    DataLog->Enable(1);
    WaitErrorText = "Wait Error: RESET!";
    WaitErrorCount = 0;
    AckErrorText = "ACK Error: RESET!";
    AckErrorCount = 0;

    // FormCreate uses the hooks, the log and the error texts set above, so the handler is attached
    // and Create called only at the end.
    OnCreate = [this] { FormCreate(); };
    Create();
}

TQV_MAIN::~TQV_MAIN() {
    // The sinks and hooks capture this window and must not outlive it. When a second window has
    // been constructed meanwhile, QV_MAIN and the hooks belong to that one, so destroying the
    // first leaves them alone.
    if (QV_MAIN == this) {
        SetDriverHost(nullptr);
        qvn::bus::SetStatusSink(nullptr);
        TI2CForm::SetTransferFailureHook(nullptr);
        TI2CForm::SetPortShadowSource(nullptr);
        QV_MAIN = nullptr;
    }
    // Shutdown may have deleted the log already and set the pointer to null; that happens when a
    // replaced process ender returns. The test prevents a second delete.
    if (DataLog) {
        DataLog->Detach();
        delete DataLog;
        DataLog = nullptr;
    }
    delete SATimer;
    delete OpenDialog1;
}

// ------------------------------------------------------------------ start-up

void TQV_MAIN::Fail(int exitCode) {
    // Only the first failure counts: a negative value means none so far. Nothing is ended here, so
    // the caller has to return by itself.
    if (startupExitCode_ < 0) startupExitCode_ = exitCode;
}

void TQV_MAIN::FormCreate() {
    // While this is set, BuildEQFileList reports a failure through Fail instead of Shutdown, and
    // the bypass box's click handler leaves the status line alone.
    creating_ = true;
    ReadConfiguration();
    // A fatal setting is reported only after the device tables have been filled, so DeviceCount
    // may already be above zero here. Returning now keeps group boxes from being made for such a
    // configuration.
    if (startupExitCode_ >= 0) return;
    if (Screen->Width() == 800) SetTop(215);
    CreateGroupBoxes();
    StatusLabel->SetCaption("Ready");
    StatusLabel->SetColor(clBlue);
    StatusLabel->Font()->SetColor(clYellow);
    // The bus code reads this value through the source that the constructor installed.
    PortShadow = 0x20;
    BuildEQFileList();
    creating_ = false;
}

// Fills the device tables and applies the port and bypass settings. A cancelled dialog leaves the
// file name empty, and that empty name goes through the same reading and error path as a bad one.
// Each failure ends in a message and Fail(1), which FormCreate checks on return.
void TQV_MAIN::ReadConfiguration() {
    RecordWorkingFolder();

    Show();
    OpenDialog1->SetInitialDir(qvn::sys::StartFolder());
    OpenDialog1->SetFileName("QV_MAIN.dat");
    OpenDialog1->SetFilter("Configuration Files (*.dat)|*.dat");
    OpenDialog1->SetDefaultExt("*.dat");
    std::string fileName;
    if (OpenDialog1->Execute()) fileName = OpenDialog1->FileName();
    Hide();

    qvn::app::ConfigDescription config;
    if (!qvn::app::ReadConfigurationFile(fileName, config)) {
        Message(qvn::app::MissingConfigurationMessage(fileName));
        Fail(1);
        return;
    }

    // The folder of the chosen file is the working folder of the run.
    const std::filesystem::path folder = std::filesystem::absolute(fileName).parent_path();
    // The folder was made absolute before this call because a relative name is resolved against
    // the current directory, which changes here. Choosing boards/a.dat while in /work gives
    // /work/boards. The working folder is then recorded again, since the first record was taken
    // before the change.
    qvn::sys::SetCurrentDirectory(folder.string());
    RecordWorkingFolder();

    // Each copy takes the size of its destination, so the arrays in the description must be at
    // least as large as the tables here. The leading :: on the index tables is needed because this
    // class has methods of the same names.
    std::memcpy(DeviceType, config.DeviceType, sizeof DeviceType);
    std::memcpy(DeviceAddress, config.DeviceAddress, sizeof DeviceAddress);
    std::memcpy(DeviceLabel, config.DeviceLabel, sizeof DeviceLabel);
    std::memcpy(::Index7100, config.Index7100, sizeof ::Index7100);
    std::memcpy(::Index7116, config.Index7116, sizeof ::Index7116);
    DeviceCount = config.DeviceCount;

    // Settings are applied in the order in which they are listed, so a later one of the same kind
    // overrides an earlier one.
    for (const qvn::app::ConfigSetting& s : config.settings) {
        if (s.kind == qvn::app::ConfigSetting::Port) {
            TI2CForm::SelectPortFromDigit(s.character);
            RequestPortAccess(s.character);
        } else {
            // Through the component, so that its click handler follows.
            I2CbypassCheckBox->SetChecked(s.character == 'T');
            // Setting the box can run its click handler, which sets the bypass from the tick. The
            // letter is applied afterwards and so has the last word.
            TI2CForm::SetBypassFromLetter(s.character);
        }
    }

    // Checked last, so the tables and settings read before the fatal entry are already in effect
    // when the message appears.
    if (config.fatal != qvn::app::ConfigDescription::None) {
        Message(qvn::app::FatalConfigurationMessage(config, fileName));
        Fail(1);
    }
}

// Makes one box for each device that is not a follower, at most four. position counts devices
// while k counts boxes, and a follower advances only the first. With three devices and a follower
// at position 1, position 0 gets box 0 at left 115 and position 2 gets box 1 at left 215. Code
// that needs both must therefore carry both numbers, as CreateDeviceButton does.
void TQV_MAIN::CreateGroupBoxes() {
    static const int outerWidth[4] = {215, 320, 425, 521};
    static const int innerWidth[4] = {215, 320, 417, 513};
    static const int boxLeft[4] = {115, 215, 315, 415};
    int k = 0;
    for (int position = 0; position < DeviceCount && k < 4; ++position) {
        if (IsFollowerPosition(position)) continue;
        TGroupBox* box = new TGroupBox(this);
        box->SetBounds(boxLeft[k], 5, 90, 320);
        box->SetCaption(DeviceLabel[position]);
        box->SetVisible(true);
        box->SetEnabled(true);
        DeviceGroupBox[k] = box;
        // The widths are set again for each box, so those of the last one remain: two boxes leave
        // the window at 320. Without a box the widths are not touched.
        SetWidth(outerWidth[k]);
        MainForm->SetWidth(innerWidth[k]);
        StatusLabel->SetWidth(innerWidth[k]);
        ++k;
    }
}

// Rebuilds the list from the working folder. The old names go first, so a failed search leaves the
// list empty. After start-up a failure calls Shutdown, which can return when a test has replaced
// the process ender; callers must check shuttingDown_ before they use the devices again.
void TQV_MAIN::BuildEQFileList() {
    EQFileList.clear();
    // The search takes no folder argument, so the working folder is made current before it starts.
    MakeWorkingFolderCurrent();
    qvn::app::EQFileListResult list = qvn::app::SearchEQFileList();
    if (list.fatal != qvn::app::EQFileListResult::None) {
        Message(qvn::app::EQFileListMessage(list.fatal));
        if (creating_)
            Fail(1);
        else
            Shutdown(1);
        return;
    }
    EQFileList = std::move(list.names);
}

// ------------------------------------------------------- per-device buttons

template <class F>
void TQV_MAIN::Guarded(int position, F&& operation) {
    // Runs one window operation and stops every exception it throws, whatever its type. The
    // device's windows are closed first and the user is told afterwards. A position of -1 is
    // allowed: nothing is closed then, but the warning still appears.
    try {
        operation();
    } catch (...) {
        if (position >= 0 && position < 4 && Device[position]) {
            // Closing the windows may throw as well; swallowing that lets the warning below still
            // be shown.
            try {
                Device[position]->CloseWindows();
            } catch (...) {
            }
        }
        ShowLowResourcesWarning();
    }
}

// Gives the index of the sender in the array, or -1. The test for a null sender matters because
// unused slots are null too: without it, a null sender would match the first empty slot and be
// taken for that device.
int TQV_MAIN::PositionOf(TObject* sender, TButton* const* buttons) const {
    for (int i = 0; i < DeviceCount; ++i)
        if (sender && static_cast<TObject*>(buttons[i]) == sender) return i;
    return -1;
}

// Common path of the plain device buttons. Each handler below names the array its button is kept
// in and the driver method to run; an unknown sender or a position without a device does nothing.
void TQV_MAIN::ShowFor(TObject* sender, TButton* const* buttons, void (TZVA7000::*show)()) {
    const int i = PositionOf(sender, buttons);
    if (i < 0 || !Device[i]) return;
    Guarded(i, [&] { (Device[i]->*show)(); });
}

void TQV_MAIN::VolumeButtonClick(TObject* Sender) { ShowFor(Sender, VolumeButton, &TZVA7000::ShowVolume); }
void TQV_MAIN::ToneButtonClick(TObject* Sender) { ShowFor(Sender, ToneButton, &TZVA7000::ShowTone); }
void TQV_MAIN::MixerButtonClick(TObject* Sender) { ShowFor(Sender, MixerButton, &TZVA7000::ShowMixer); }
void TQV_MAIN::EQSelectButtonClick(TObject* Sender) {
    ShowFor(Sender, EQSelectButton, &TZVA7000::ShowEQSelect);
}
void TQV_MAIN::GraphicEQButtonClick(TObject* Sender) {
    ShowFor(Sender, GraphicEQButton, &TZVA7000::ShowGraphicEQ);
}
void TQV_MAIN::FormatButtonClick(TObject* Sender) { ShowFor(Sender, FormatButton, &TZVA7000::ShowFormat); }
void TQV_MAIN::DRCButtonClick(TObject* Sender) { ShowFor(Sender, DRCButton, &TZVA7000::ShowDRC); }
void TQV_MAIN::LoudnessButtonClick(TObject* Sender) {
    ShowFor(Sender, LoudnessButton, &TZVA7000::ShowLoudness);
}
void TQV_MAIN::AnalogCtrlRegButtonClick(TObject* Sender) {
    ShowFor(Sender, AnalogCtrlRegButton, &TZVA7000::ShowAnalogControl);
}
void TQV_MAIN::DebugGUIButtonClick(TObject* Sender) { ShowFor(Sender, DebugModeButton, &TZVA7000::ShowDebug); }

void TQV_MAIN::DemoGUIButtonClick(TObject* Sender) {
    const int i = PositionOf(Sender, DemoGUIButton);
    if (i < 0) return;
    // Once the panel is shown, the radio button ticked at this position sets the mode flags again.
    // A position without radio buttons leaves the flags as they are.
    Guarded(i, [&] {
        if (Device[i]) Device[i]->ShowDemo();
        if (Mode2_1RadioBtn[i] && Mode2_1RadioBtn[i]->Checked()) SetDemoMode(true);
        if (Mode5_1RadioBtn[i] && Mode5_1RadioBtn[i]->Checked()) SetDemoMode(false);
    });
}

// The page is shown by the driver at the first position listed in Index7100, not by the clicked
// device's own. With Index7100[0] at 0, a click on the button at position 2 calls
// Device[0]->ShowDetail(2). If that fails, the windows of device 0 are closed, since it is the one
// that opened them. A negative entry means there is no such driver.
void TQV_MAIN::DetailGUIButtonClick(TObject* Sender) {
    const int i = PositionOf(Sender, DetailGUIButton);
    const int first = ::Index7100[0];
    if (i < 0 || first < 0 || !Device[first]) return;
    Guarded(first, [&] { Device[first]->ShowDetail(i); });
}

// Same path through Index7116. Both handlers search the same button array; CreateDeviceButton
// decides which of them a button gets.
void TQV_MAIN::ZVA7116DetailGUIButtonClick(TObject* Sender) {
    const int i = PositionOf(Sender, DetailGUIButton);
    const int first = ::Index7116[0];
    if (i < 0 || first < 0 || !Device[first]) return;
    Guarded(first, [&] { Device[first]->ShowDetail(i); });
}

int TQV_MAIN::RadioPositionOf(TObject* sender, TRadioButton* const* radios) const {
    for (int i = 0; i < DeviceCount; ++i)
        if (sender && static_cast<TObject*>(radios[i]) == sender) return i;
    return -1;
}

// The mode is common to all devices, so the position serves only to tell Guarded whose windows to
// close after a failure.
void TQV_MAIN::Mode2_1RadioBtnClick(TObject* Sender) {
    const int i = RadioPositionOf(Sender, Mode2_1RadioBtn);
    Guarded(i, [&] {
        SetDemoMode(true);
        HideDemoModeWindows();
    });
}

void TQV_MAIN::Mode5_1RadioBtnClick(TObject* Sender) {
    const int i = RadioPositionOf(Sender, Mode5_1RadioBtn);
    Guarded(i, [&] {
        SetDemoMode(false);
        HideDemoModeWindows();
    });
}

// The demo mode lives in the global demo panel; every panel, the balance
// and delay windows and the demo writers read its two flags.
void TQV_MAIN::SetDemoMode(bool threeChannel) {
    if (!DemoForm) return;
    // The two flags are written together so that exactly one of them is 1.
    DemoForm->ThreeChannelMode = threeChannel ? 1 : 0;
    DemoForm->SixChannelMode = threeChannel ? 0 : 1;
}
void TQV_MAIN::HideDemoModeWindows() {
    if (ThreeChBalanceForm) ThreeChBalanceForm->Hide();
    if (SixChBalanceForm) SixChBalanceForm->Hide();
    if (ThreeChDelayForm) ThreeChDelayForm->Hide();
    if (SixChDelayForm) SixChDelayForm->Hide();
}

// ------------------------------------------------------------- fixed buttons

void TQV_MAIN::ExitButtonClick(TObject*) { Shutdown(0); }

// Closing the window takes the same way out as the Exit button, so the close action is left as it
// came.
void TQV_MAIN::FormClose(TObject*, TCloseAction&) { Shutdown(0); }

// Clears the error display, resets board and chips, then works out the status line afresh. The
// labels and counters are cleared before the board is touched: a transfer that fails during the
// reset then counts as new, opens its dialog again and writes its text into FirstErrorlabel, where
// the end of this method looks for it.
void TQV_MAIN::ResetButtonClick(TObject*) {
    if (I2CForm) I2CForm->ClearBusErrors();
    FirstErrorlabel->SetVisible(false);
    SecondErrorlabel->SetVisible(false);
    FirstErrorlabel->SetCaption(" ");
    SecondErrorlabel->SetCaption(" ");
    ResetButton->Font()->SetColor(clBlack);
    WaitErrorCount = 0;
    AckErrorCount = 0;
    ResetBoard();
    BuildEQFileList();
    // A failed rebuild of the list has already deleted the devices and buttons by now.
    if (shuttingDown_) return;
    for (int i = 0; i < DeviceCount; ++i)
        if (DeviceReady(i)) Device[i]->ResetDevice();
    {
        // The object needs a name and a place outside the loop so that it lives until the last
        // glyph is refreshed; an unnamed one would be destroyed at the end of its own statement.
        const qvn::family2::TNodeGlyphReport once;
        for (int i = 0; i < DeviceCount; ++i) {
            if (ZOPPage1[i]) ZOPPage1[i]->RefreshNodeGlyphs();
            if (ZOPPage2[i]) ZOPPage2[i]->RefreshNodeGlyphs();
        }
    }
    StatusLabel->Font()->SetColor(clYellow);
    // A port that cannot be reached takes precedence over the acknowledge error, as its text tells
    // the user more about the cause.
    if (ShowPortAccessProblem()) return;
    if (FirstErrorlabel->Caption() == AckErrorText) {
        StatusLabel->SetCaption(AckErrorText);
        StatusLabel->SetColor(clRed);
    } else {
        StatusLabel->SetCaption("Ready");
        StatusLabel->SetColor(clBlue);
    }
}

void TQV_MAIN::RefreshFilesButtonClick(TObject*) { RefreshFiles(); }

void TQV_MAIN::RefreshFiles() {
    BuildEQFileList();
    if (shuttingDown_) return;
    for (int i = 0; i < DeviceCount; ++i)
        if (DeviceReady(i)) Device[i]->RefreshFileLists();
}

namespace {
// The bus master's "SCL Adjust" window, once the bus master is a window.
template <class Bus>
void ShowBusWindow(Bus* bus) {
    // Compiled in only when the bus type has a Show method; otherwise the function is empty. The
    // test has to sit in a template, where a missing method makes the condition false instead of
    // stopping the build.
    if constexpr (requires { bus->Show(); }) {
        if (bus) bus->Show();
    }
}
}  // namespace

void TQV_MAIN::SCLAdjustButtonClick(TObject*) { ShowBusWindow(I2CForm); }

// A second-family chip's register image has one size and needs two address
// bytes, so the EEPROM window shows neither choice then.
void TQV_MAIN::EPROM_ButtonClick(TObject*) {
    if (!EPROMForm) return;
    if (::Index7100[0] >= 0) {
        EPROMForm->EPROMRadioGroup->Hide();
        EPROMForm->TypeEEPROMRadioGroup->Hide();
    }
    EPROMForm->Show();
}

void TQV_MAIN::QV_MAIN_AboutClick(TObject*) {
    if (QVMAINAboutBox) QVMAINAboutBox->Show();
}

void TQV_MAIN::HelpButtonClick(TObject*) {
    const std::string manual = ProgramDirectory + "/QVN OI.PDF";
    if (RunDocument(manual) < 0 && FileOpenErrorDlgForm) FileOpenErrorDlgForm->ShowModal();
}

int TQV_MAIN::RunDocument(const std::string& document) {
    const std::string name = qvn::sys::ResolveExistingName(document);
    // With the error code argument the file test returns false instead of throwing, so a missing
    // file or a folder ends in -1. Callers look only at the sign of the result.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) return -1;
    // The tool steps aside while the opener runs; it returns once a viewer
    // has the manual, or has said that none can show it.
    Application->Minimize();
    // The result is kept so that the window is restored whether or not the manual could be opened.
    const bool opened = qvn::sys::OpenDocument(name);
    Application->Restore();
    return opened ? 1 : -1;
}

void TQV_MAIN::DataLogModeButtonClick(TObject*) {
    if (DataLog) DataLog->Toggle();
}

void TQV_MAIN::I2CbypassCheckBoxClick(TObject*) {
    // Has to come first: ShowPortAccessProblem below asks PortAdvice, whose answer depends on the
    // bypass.
    TI2CForm::SetBypass(I2CbypassCheckBox->Checked());
    if (creating_) return;
    // Once the tool is up, the port access text follows the box: ticking it
    // takes the text away, clearing it brings the text back.
    const bool portTextShown = !portAccessText_.empty() && StatusLabel->Caption() == portAccessText_;
    // portTextShown was taken before this call because ShowPortAccessProblem replaces
    // portAccessText_. Ticking the box while the port text is on display yields no advice, so the
    // line returns to Ready; any other text, such as a transfer error, stays.
    if (ShowPortAccessProblem() || !portTextShown) return;
    StatusLabel->SetCaption("Ready");
    StatusLabel->SetColor(clBlue);
    StatusLabel->Font()->SetColor(clYellow);
}

void TQV_MAIN::GPIOButtonClick(TObject*) {
    if (GPIOForm) GPIOForm->Show();
}

// ------------------------------------------------------------------- login

void TQV_MAIN::HiddenButtonClick(TObject*) {
    LoginEdit->Show();
    LoginEdit->SetFocus();
    LoginButton->Show();
}

void TQV_MAIN::LoginEditChange(TObject*) {
    LoginEdit->SetPasswordChar('*');
    // The previous copy is overwritten before the assignment, which could otherwise release its
    // buffer with the old text still in it.
    WipeText(LoginText);
    LoginText = LoginEdit->Text();
}

void TQV_MAIN::LoginButtonClick(TObject*) { CheckLogin(LoginText); }

// The text passed in may be LoginText itself, which LoginEditChange wipes when the edit changes.
// It is therefore read only here at the top, before the edit is emptied.
void TQV_MAIN::CheckLogin(const std::string& text) {
    QString typed = QString::fromStdString(text);
    const bool accepted = qvn::app::login::IsAccepted(typed);
    // IsAccepted wipes its own UTF-8 copy only, so this one is overwritten as soon as the answer
    // is known.
    typed.fill(QChar(0));
    if (accepted) {
        LoginEdit->Hide();
        LoginButton->Hide();
    }
    // The debug window that DebugForm refers to now: its peek and poke group
    // is shown (accepted) or covered again (refused).
    if (DebugForm) DebugForm->SetLoginAccepted(accepted);
    // An empty edit for the next try: anything left in it would be sent along
    // with what the user types next, and that would be refused as well. The
    // status line says only that the text was refused, nothing of what would
    // have been accepted.
    LoginEdit->SetText("");
    if (!accepted) {
        StatusLabel->SetCaption(LoginRefusedText);
        StatusLabel->SetColor(clRed);
        // After an accepted text only an earlier refusal is replaced by Ready; any other status
        // text is kept.
        StatusLabel->Font()->SetColor(clYellow);
    } else if (StatusLabel->Caption() == LoginRefusedText) {
        StatusLabel->SetCaption("Ready");
        StatusLabel->SetColor(clBlue);
        StatusLabel->Font()->SetColor(clYellow);
    }
}

// ------------------------------------------------------------ spectrum timer

void TQV_MAIN::SATimerTimer(TObject*) {
    // Whatever interval the timer was started with applies to the first tick only; later ticks
    // find 100 and skip the call.
    if (SATimer->Interval() != 100) SATimer->SetInterval(100);
    // Only a visible view reads its chip, so one register read per tick.
    if (SA_LR_Form) SA_LR_Form->UpdateLevels();
    if (SA_VUForm) SA_VUForm->UpdateLevels();
    if (SA10Form) SA10Form->UpdateLevels();
}

// ------------------------------------------------------------ bus failures

void TQV_MAIN::ReportTransferFailure() {
    // Called by the bus code through the hook set in the constructor. Each failure marks the
    // labels and the Reset button, but the dialog opens only while AckErrorCount is 0.
    // ResetButtonClick sets it back to 0, which lets the next failure open the dialog again.
    FirstErrorlabel->SetVisible(true);
    FirstErrorlabel->SetCaption(AckErrorText);
    ResetButton->Font()->SetColor(clRed);
    // Stopped before the dialog opens: the dialog runs its own event loop, in which further ticks
    // would go on reading the chips.
    SATimer->SetEnabled(false);
    if (AckErrorCount == 0 && ACK_ErrorDialogForm) {
        // Counted before the dialog runs its loop, so that a failure during
        // the dialog cannot open a second one.
        ++AckErrorCount;
        // The text is empty when the port itself can be reached.
        ACK_ErrorDialogForm->ShowPortProblem(PortAdvice().full);
        ACK_ErrorDialogForm->ShowModal();
    }
}

// Puts the port advice on the status line and returns true if there is any; otherwise the caller
// chooses the caption. Hint and portAccessText_ are updated in both cases, so an old advice does
// not linger and the bypass handler can tell whether the port text is the one on display.
bool TQV_MAIN::ShowPortAccessProblem() {
    const qvn::bus::PortAccessAdvice advice = PortAdvice();
    StatusLabel->SetHint(advice.full);
    StatusLabel->SetShowHint(!advice.full.empty());
    portAccessText_ = advice.brief;
    if (advice.brief.empty()) return false;
    StatusLabel->SetCaption(advice.brief);
    StatusLabel->SetColor(clRed);
    StatusLabel->Font()->SetColor(clYellow);
    return true;
}

// --------------------------------------------------------------- shutdown

void TQV_MAIN::ResetBoard() {
    if (I2CForm) I2CForm->PulseResetLine();
}

// Each pointer is set to null after its delete, so a later search finds no stale button and a
// second delete does nothing.
void TQV_MAIN::DeleteDeviceButtons() {
    TButton** arrays[] = {DemoGUIButton, FormatButton,   DebugModeButton, DetailGUIButton,
                          VolumeButton,  ToneButton,     MixerButton,     EQSelectButton,
                          GraphicEQButton, DRCButton,    LoudnessButton,  AnalogCtrlRegButton};
    for (int i = 0; i < DeviceCount; ++i) {
        for (TButton** a : arrays) {
            delete a[i];
            a[i] = nullptr;
        }
        delete Mode2_1RadioBtn[i];
        Mode2_1RadioBtn[i] = nullptr;
        delete Mode5_1RadioBtn[i];
        Mode5_1RadioBtn[i] = nullptr;
    }
}

void TQV_MAIN::DeleteGroupBoxes() {
    for (TGroupBox*& box : DeviceGroupBox) {
        delete box;
        box = nullptr;
    }
}

// The one way out after start-up. shuttingDown_ is never set back, so a second call, for instance
// from FormClose after Exit, returns at once, and callers can see that the devices are gone. The
// board is reset first, while the bus code and the log are still in place. EndProcess runs no
// destructors, so the log has to be closed and deleted here.
void TQV_MAIN::Shutdown(int exitCode) {
    if (shuttingDown_) return;
    shuttingDown_ = true;
    ResetBoard();
    if (DataLog) DataLog->Close();
    for (int i = 0; i < DeviceCount; ++i) {
        if (!DeviceReady(i)) continue;
        // A device that fails to close must not keep the others from closing or the process from
        // ending.
        try {
            Device[i]->CloseWindows();
        } catch (...) {
        }
    }
    // The buttons were created with their group box as owner, so they are deleted before the
    // boxes; the other way round, these arrays could hold pointers to buttons already gone.
    DeleteDeviceButtons();
    DeleteGroupBoxes();
    DeleteDevices();
    EQFileList.clear();
    DemoEQFileList.clear();
    DemoEffectsFileList.clear();
    if (DataLog) {
        DataLog->Detach();
        delete DataLog;
        DataLog = nullptr;
    }
    qvn::app::EndProcess(exitCode);
}

// -------------------------------------------------------------- TDriverHost

void TQV_MAIN::SetStatus(const std::string& text, TStatusColour background, TStatusColour font) {
    StatusLabel->SetCaption(text);
    SetStatusColours(background, font);
}

// Each colour is handled on its own: passing Unchanged for the background and Yellow for the font
// alters the font only.
void TQV_MAIN::SetStatusColours(TStatusColour background, TStatusColour font) {
    if (background != TStatusColour::Unchanged) StatusLabel->SetColor(ColourOf(background));
    if (font != TStatusColour::Unchanged) StatusLabel->Font()->SetColor(ColourOf(font));
}

// Returns a copy of the global table. The :: is required, as the plain name would mean this
// method.
std::array<int, 4> TQV_MAIN::Index7100() const {
    return {::Index7100[0], ::Index7100[1], ::Index7100[2], ::Index7100[3]};
}

std::array<int, 4> TQV_MAIN::Index7116() const {
    return {::Index7116[0], ::Index7116[1], ::Index7116[2], ::Index7116[3]};
}

// Creates or replaces one control of a device. box selects the group box that holds it and
// position the array slot; they differ once a follower has been skipped, for example box 1 with
// position 2. An index outside 0 to 3 or a box that was not made is ignored without a message.
void TQV_MAIN::CreateDeviceButton(TDeviceButtonKind kind, int box, int position, const std::string& caption,
                                  int top, bool visible, bool checked) {
    if (box < 0 || box >= 4 || position < 0 || position >= 4 || !DeviceGroupBox[box]) return;
    TGroupBox* parent = DeviceGroupBox[box];
    if (kind == TDeviceButtonKind::Mode2_1 || kind == TDeviceButtonKind::Mode5_1) {
        TRadioButton* radio = new TRadioButton(parent);
        radio->SetBounds(8, top, 75, radio->Height());
        radio->SetCaption(caption);
        radio->SetVisible(visible);
        radio->SetEnabled(true);
        radio->SetChecked(checked);  // before OnClick: making it runs nothing
        if (kind == TDeviceButtonKind::Mode2_1) {
            // Asking for the same control twice replaces the first one; deleting an empty slot has
            // no effect.
            delete Mode2_1RadioBtn[position];
            Mode2_1RadioBtn[position] = radio;
            radio->OnClick = [this](TObject* s) { Mode2_1RadioBtnClick(s); };
        } else {
            delete Mode5_1RadioBtn[position];
            Mode5_1RadioBtn[position] = radio;
            radio->OnClick = [this](TObject* s) { Mode5_1RadioBtnClick(s); };
        }
        return;
    }

    TButton** array = nullptr;
    TNotifyEvent handler;
    // Array and handler must be chosen as a pair. The handler looks for the sender in the array it
    // names itself, so a button stored in another array would not be found and its click would do
    // nothing.
    switch (kind) {
    case TDeviceButtonKind::Volume: array = VolumeButton; handler = [this](TObject* s) { VolumeButtonClick(s); }; break;
    case TDeviceButtonKind::Tone: array = ToneButton; handler = [this](TObject* s) { ToneButtonClick(s); }; break;
    case TDeviceButtonKind::Mixer: array = MixerButton; handler = [this](TObject* s) { MixerButtonClick(s); }; break;
    case TDeviceButtonKind::EQSelect: array = EQSelectButton; handler = [this](TObject* s) { EQSelectButtonClick(s); }; break;
    case TDeviceButtonKind::GraphicEQ: array = GraphicEQButton; handler = [this](TObject* s) { GraphicEQButtonClick(s); }; break;
    case TDeviceButtonKind::DRC: array = DRCButton; handler = [this](TObject* s) { DRCButtonClick(s); }; break;
    case TDeviceButtonKind::Format: array = FormatButton; handler = [this](TObject* s) { FormatButtonClick(s); }; break;
    case TDeviceButtonKind::Loudness: array = LoudnessButton; handler = [this](TObject* s) { LoudnessButtonClick(s); }; break;
    case TDeviceButtonKind::AnalogCtrlReg: array = AnalogCtrlRegButton; handler = [this](TObject* s) { AnalogCtrlRegButtonClick(s); }; break;
    case TDeviceButtonKind::DemoGUI: array = DemoGUIButton; handler = [this](TObject* s) { DemoGUIButtonClick(s); }; break;
    case TDeviceButtonKind::DebugMode: array = DebugModeButton; handler = [this](TObject* s) { DebugGUIButtonClick(s); }; break;
    case TDeviceButtonKind::DetailGUI:
        array = DetailGUIButton;
        // The chip's model decides which driver shows its page.
        if (std::strcmp(DeviceType[position], "ZVA7116") == 0)
            handler = [this](TObject* s) { ZVA7116DetailGUIButtonClick(s); };
        else
            handler = [this](TObject* s) { DetailGUIButtonClick(s); };
        break;
    // Both kinds were dealt with above and cannot arrive here; past the switch, array is set for
    // each kind that it names.
    case TDeviceButtonKind::Mode2_1:
    case TDeviceButtonKind::Mode5_1:
        return;
    }
    TButton* button = new TButton(parent);
    button->SetBounds(8, top, 75, button->Height());
    button->SetCaption(caption);
    button->SetVisible(visible);
    button->SetEnabled(true);
    button->OnClick = handler;
    delete array[position];
    array[position] = button;
}

void TQV_MAIN::ShowLowResourcesWarning() { Application->MessageBox(LowResourcesWarningText, "Warning ", MB_OK); }

// Returned by value, so a later rebuild of the list does not change what the caller holds.
std::vector<std::string> TQV_MAIN::EQFileNames() const { return EQFileList; }

int TQV_MAIN::ScreenWidth() const { return Screen->Width(); }
