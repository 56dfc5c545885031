/*
 * Builds the small fixed windows and handles their buttons. Each constructor first runs a layout
 * function, then centres the form where wanted, and calls Create last. The OK and Close handlers
 * hide a window rather than destroy it, so the same object can be shown again. The GPIO window
 * also edits the main window's PortShadow and status label, which it reaches through QV_MAIN.
 */
#include "app/Dialogs.h"

#include "app/QV_MAIN.h"

// The constructors do not set these, so each stays null until the creating code stores its window
// here.
TQVMAINAboutBox* QVMAINAboutBox = nullptr;
TACK_ErrorDialogForm* ACK_ErrorDialogForm = nullptr;
TWaitErrorDialogForm* WaitErrorDialogForm = nullptr;
TDataErrorDialogForm* DataErrorDialogForm = nullptr;
TFileOpenErrorDlgForm* FileOpenErrorDlgForm = nullptr;
TGPIOForm* GPIOForm = nullptr;
TChartForm* ChartForm = nullptr;

namespace {

// Dialogs open centred on the screen.
void Centre(TForm* f) {
    // Uses the form's current size, so it has to follow the layout and any later change of height.
    // A form 300 wide on a screen 1024 wide gets left = 362.
    f->SetLeft((Screen->Width() - f->Width()) / 2);
    f->SetTop((Screen->Height() - f->Height()) / 2);
}

}  // namespace

TQVMAINAboutBox::TQVMAINAboutBox() {
    LayoutQVMAINAboutBox(this);
    Centre(this);
    Create();
}

void TQVMAINAboutBox::CloseButtonClick(TObject*) { Hide(); }

TACK_ErrorDialogForm::TACK_ErrorDialogForm() {
    LayoutACK_ErrorDialogForm(this);
    Centre(this);
    Create();
}

// Hides the dialog only when it was shown non-modally; a modal one is left for the modal run to
// close.
void TACK_ErrorDialogForm::OKBtnClick(TObject*) {
    if (!Modal()) Hide();
}

// Position and height change only when the text appears or disappears, so replacing one message
// with another does not shift the button again. With a label 32 high, the step is 40: showing
// moves the button down and grows the dialog by 40, and hiding takes the same 40 back.
void TACK_ErrorDialogForm::ShowPortProblem(const std::string& text) {
    const bool shown = !text.empty();
    if (shown == PortAccessLabel->Visible() && text == PortAccessLabel->Caption()) return;
    const int extra = PortAccessLabel->Height() + 8;
    if (shown != PortAccessLabel->Visible()) {
        // The button moves down below the text, and the dialog grows with it.
        const int by = shown ? extra : -extra;
        OKBtn->SetTop(OKBtn->Top() + by);
        SetClientHeight(ClientHeight() + by);
        Centre(this);
    }
    PortAccessLabel->SetCaption(shown ? text : " ");
    PortAccessLabel->SetVisible(shown);
}

TWaitErrorDialogForm::TWaitErrorDialogForm() {
    LayoutWaitErrorDialogForm(this);
    Centre(this);
    Create();
}

void TWaitErrorDialogForm::OKBtnClick(TObject*) {
    if (!Modal()) Hide();
}

TDataErrorDialogForm::TDataErrorDialogForm() {
    LayoutDataErrorDialogForm(this);
    Create();
}

void TDataErrorDialogForm::OKBtnClick(TObject*) {
    if (!Modal()) Hide();
}

TFileOpenErrorDlgForm::TFileOpenErrorDlgForm() {
    LayoutFileOpenErrorDlgForm(this);
    Centre(this);
    Create();
}

void TFileOpenErrorDlgForm::OKBtnClick(TObject*) {
    if (!Modal()) Hide();
}

TGPIOForm::TGPIOForm() {
    LayoutGPIOForm(this);
    Create();
}

// Flips one line and keeps flag, shadow bit and colours in step; the button's caption names the
// next action, not the present state. Only the given bit changes: with 0x20, a shadow of 0x08
// becomes 0x28 and then 0x08 again. Without a main window, the flag and the button still change,
// but no shadow or status is written.
void TGPIOForm::Toggle(bool& state, TLabel* label, TButton* button, unsigned char bit, const char* onText,
                       const char* offText) {
    TLabel* status = QV_MAIN ? QV_MAIN->StatusLabel : nullptr;
    if (!state) {
        state = true;
        if (QV_MAIN) QV_MAIN->PortShadow = static_cast<std::uint8_t>(QV_MAIN->PortShadow | bit);
        label->Font()->SetColor(clLime);
        button->Font()->SetColor(clLime);
        button->SetCaption(" OFF ");
        if (status) {
            status->SetCaption(onText);
            status->SetColor(clRed);
            status->Font()->SetColor(clYellow);
        }
    } else {
        state = false;
        if (QV_MAIN) QV_MAIN->PortShadow = static_cast<std::uint8_t>(QV_MAIN->PortShadow & ~bit);
        label->Font()->SetColor(clWhite);
        button->Font()->SetColor(clBlack);
        button->SetCaption(" ON ");
        if (status) {
            status->SetCaption(offText);
            status->SetColor(clBlue);
            status->Font()->SetColor(clYellow);
        }
    }
}

void TGPIOForm::DsubPin7ButtonClick(TObject*) {
    Toggle(DsubPin7On, DsubPin7Label, DsubPin7Button, 0x20, "Mute is ON", "Mute OFF");
}

void TGPIOForm::DsubPin4ButtonClick(TObject*) {
    Toggle(DsubPin4On, DsubPin4Label, DsubPin4Button, 0x10, "DeEmphasis is ON", "DeEmphasis is OFF");
}

void TGPIOForm::DsubPin3ButtonClick(TObject*) {
    Toggle(DsubPin3On, DsubPin3Label, DsubPin3Button, 0x08, "Power Down is ON", "Power Down is OFF");
}

void TGPIOForm::CloseButtonClick(TObject*) { Hide(); }

TChartForm::TChartForm() {
    LayoutChartForm(this);
    Create();
}
