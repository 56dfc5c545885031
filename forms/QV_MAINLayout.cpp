// Layout of the main window "QV MAIN": components, captions, positions and
// event bindings. Positions are pixels from the top left of the parent.
#include "app/QV_MAIN.h"

namespace {

// Sets all four font properties at once, so a control styled here keeps nothing from its parent's
// font. The size is in pixels, not points.
void SetFont(TControl* c, const char* name, int pixels, TFontStyles style, TColor colour) {
    c->Font()->SetName(name);
    c->Font()->SetPixelSize(pixels);
    c->Font()->SetStyle(style);
    c->Font()->SetColor(colour);
}

// Makes one fixed strip for an error message. It starts hidden and without a caption, so whoever
// reports an error must set the text and also make it visible. With automatic sizing off, the
// strip stays 104 by 32 whatever the text, and longer messages wrap inside it.
TLabel* ErrorLabel(TWinControl* parent, int top) {
    TLabel* l = new TLabel(parent);
    l->SetAutoSize(false);
    l->SetBounds(2, top, 104, 32);
    l->SetColor(clRed);
    SetFont(l, "Arial", 12, fsBold, clYellow);
    l->SetAlignment(taCenter);
    l->SetWordWrap(true);
    l->SetVisible(false);
    return l;
}

TButton* Button(TWinControl* parent, const char* caption, int left, int top, int width, int height) {
    TButton* b = new TButton(parent);
    b->SetBounds(left, top, width, height);
    b->SetCaption(caption);
    return b;
}

}  // namespace

// Creates every control and stores it in the fields of f, so it has to run before other code
// touches those fields. Parents are made before their children, because each constructor takes the
// parent, and handlers are bound at the end.
void LayoutQV_MAIN(TQV_MAIN* f) {
    f->SetName("QV_MAIN");
    f->SetCaption("QV MAIN");
    f->SetBorderStyle(bsSingle);
    f->SetBorderIcons(biSystemMenu | biMinimize);
    f->SetColor(clSilver);
    f->SetLeft(10);
    f->SetTop(319);
    f->SetClientWidth(235);
    f->SetClientHeight(356);

    // This panel covers the whole 235 by 356 client area and is the parent of what follows,
    // directly or through StartPanel. A change of the window size has to be made here as well.
    f->MainForm = new TPanel(f);
    f->MainForm->SetBounds(0, 0, 235, 356);
    f->MainForm->SetBorderStyle(bsSingle);
    f->MainForm->SetBevelOuter(bvNone);
    f->MainForm->SetCaption("");
    f->MainForm->SetColor(clSilver);
    TPanel* main = f->MainForm;

    f->StartPanel = new TPanel(main);
    f->StartPanel->SetBounds(2, 2, 108, 120);
    f->StartPanel->SetBevelInner(bvLowered);
    f->StartPanel->SetCaption("");

    f->ExitButton = new TBitBtn(f->StartPanel);
    f->ExitButton->SetBounds(4, 2, 100, 25);
    f->ExitButton->SetCaption("Exit");
    SetFont(f->ExitButton, "Arial", 24, fsBold, clRed);

    // The two strips stack without a gap: 27 + 32 = 59 is the top of the second, which ends at 91,
    // one pixel above the Reset button.
    f->FirstErrorlabel = ErrorLabel(f->StartPanel, 27);
    f->SecondErrorlabel = ErrorLabel(f->StartPanel, 59);

    f->ResetButton = new TBitBtn(f->StartPanel);
    f->ResetButton->SetBounds(4, 92, 100, 25);
    f->ResetButton->SetCaption("Reset");
    SetFont(f->ResetButton, "Arial", 24, fsBold, clBlack);

    f->RefreshFilesButton = Button(main, "Refresh Files", 6, 153, 100, 25);
    f->SCLAdjustButton = Button(main, "SCL Adjust", 6, 186, 100, 25);
    // The login button lies wholly under "EEPROM", which is made after it and
    // covers it; it is reached only through its accelerator, the asterisk.
    f->HiddenButton = Button(main, "Login&*", 24, 224, 57, 17);
    f->EPROM_Button = Button(main, "EEPROM", 6, 218, 100, 25);
    // Occupies part of the EEPROM button's area (14 to 49 of 6 to 106 across) and is made after
    // it. It stays invisible until other code shows it.
    f->GPIOButton = Button(main, "GPIO", 14, 218, 35, 21);
    f->GPIOButton->SetVisible(false);
    f->QV_MAIN_About = Button(main, "About", 6, 248, 43, 25);
    f->HelpButton = Button(main, "Help", 62, 248, 43, 25);

    f->DataLogButton = new TBitBtn(main);
    f->DataLogButton->SetBounds(6, 278, 100, 25);
    f->DataLogButton->SetCaption("DL OFF");
    SetFont(f->DataLogButton, "Arial", 11, fsBold, clGreen);

    f->I2CbypassCheckBox = new TCheckBox(main);
    f->I2CbypassCheckBox->SetBounds(8, 306, 97, 17);
    f->I2CbypassCheckBox->SetCaption("I2C BYPASS");
    f->I2CbypassCheckBox->SetChecked(false);

    f->StatusLabel = new TLabel(main);
    f->StatusLabel->SetAutoSize(false);
    f->StatusLabel->SetBounds(0, 329, 230, 22);
    f->StatusLabel->SetCaption("Select Configuration File");
    f->StatusLabel->SetColor(clRed);
    SetFont(f->StatusLabel, "Arial", 16, fsBold, clYellow);

    // Shares the bottom strip with StatusLabel, which runs from 329 to 351. The edit and its
    // button therefore start hidden and leave the status text readable.
    f->LoginEdit = new TEdit(main);
    f->LoginEdit->SetBounds(8, 328, 127, 21);
    f->LoginEdit->SetVisible(false);

    f->LoginButton = Button(main, "", 142, 331, 25, 17);
    // Being the default button lets the Enter key stand for a click on it, which suits a button
    // without a caption.
    f->LoginButton->SetDefault(true);
    f->LoginButton->SetVisible(false);

    f->OpenDialog1 = new TOpenDialog;
    f->SATimer = new TTimer;
    // Disabled before the interval is set, so no tick can come before OnTimer is bound. Once
    // enabled it fires every 1000 milliseconds.
    f->SATimer->SetEnabled(false);
    f->SATimer->SetInterval(1000);

    // The lambdas hold the plain pointer f, so f has to live as long as the controls can raise
    // events. Binding comes after the initial values, so that setting the check box above cannot
    // run its handler.
    f->ExitButton->OnClick = [f](TObject* s) { f->ExitButtonClick(s); };
    f->OnClose = [f](TObject* s, TCloseAction& a) { f->FormClose(s, a); };
    f->ResetButton->OnClick = [f](TObject* s) { f->ResetButtonClick(s); };
    f->RefreshFilesButton->OnClick = [f](TObject* s) { f->RefreshFilesButtonClick(s); };
    f->SCLAdjustButton->OnClick = [f](TObject* s) { f->SCLAdjustButtonClick(s); };
    f->EPROM_Button->OnClick = [f](TObject* s) { f->EPROM_ButtonClick(s); };
    f->HiddenButton->OnClick = [f](TObject* s) { f->HiddenButtonClick(s); };
    f->GPIOButton->OnClick = [f](TObject* s) { f->GPIOButtonClick(s); };
    f->QV_MAIN_About->OnClick = [f](TObject* s) { f->QV_MAIN_AboutClick(s); };
    f->HelpButton->OnClick = [f](TObject* s) { f->HelpButtonClick(s); };
    f->DataLogButton->OnClick = [f](TObject* s) { f->DataLogModeButtonClick(s); };
    f->I2CbypassCheckBox->OnClick = [f](TObject* s) { f->I2CbypassCheckBoxClick(s); };
    f->LoginEdit->OnChange = [f](TObject* s) { f->LoginEditChange(s); };
    f->LoginButton->OnClick = [f](TObject* s) { f->LoginButtonClick(s); };
    f->SATimer->OnTimer = [f](TObject* s) { f->SATimerTimer(s); };
}
