// Layouts of the about box, the error dialogs, the GPIO window and the chart
// window: components, captions, positions and event bindings.
#include "app/Dialogs.h"

namespace {

// Fills in windows that the caller has already created: each Layout function sets the frame,
// creates the controls, stores them in the form's public fields and binds the buttons to the
// form's handlers. Text and CloseButton hold the settings the windows share, such as the Arial
// font and the button height of 25. The frame is sized first, because some layouts read the client
// size back to place their controls. Windows closed by their own handler clear the modal result
// that CloseButton sets.
TLabel* Text(TWinControl* parent, const char* caption, int left, int top, int width, int height, int pixels,
             TFontStyles style, TColor colour, TAlignment alignment = taLeftJustify, bool wrap = false) {
    TLabel* l = new TLabel(parent);
    l->SetAutoSize(false);
    l->SetBounds(left, top, width, height);
    l->Font()->SetName("Arial");
    l->Font()->SetPixelSize(pixels);
    l->Font()->SetStyle(style);
    l->Font()->SetColor(colour);
    l->SetAlignment(alignment);
    l->SetWordWrap(wrap);
    l->SetCaption(caption);
    return l;
}

// Makes a button that ends a modal dialog with mrOk. A window shown without a modal loop must set
// the result back to mrNone afterwards. With isDefault the Enter key presses the button too.
TButton* CloseButton(TWinControl* parent, const char* caption, int left, int top, int width, bool isDefault) {
    TButton* b = new TButton(parent);
    b->SetBounds(left, top, width, 25);
    b->SetCaption(caption);
    b->SetDefault(isDefault);
    b->SetModalResult(mrOk);
    return b;
}

// Shared by the ACK and the wait error dialogs, so both give the same warning; their label of 404
// x 100 with word wrap has to hold all of it.
const char* const BusWarningText =
    "WARNING: The QVN will continue to send data but it will no longer look for ACK or WAIT signals until this "
    "ERROR has been RESET. This is to assist in debugging but is not safe for normal operation.";

}  // namespace

void LayoutQVMAINAboutBox(TQVMAINAboutBox* f) {
    f->SetName("QVMAINAboutBox");
    f->SetCaption("QVN");
    f->SetBorderStyle(bsDialog);
    f->SetBorderIcons(biSystemMenu);
    f->SetClientWidth(298);
    f->SetClientHeight(200);
    f->ProgramIcon = new TImage(f);
    f->ProgramIcon->SetBounds(16, 16, 65, 57);
    f->ProductName = Text(f, "Quorvane", 96, 16, 190, 20, 16, fsBold, clBlack);
    f->Version = Text(f, "Version 1.0", 96, 44, 190, 16, 13, 0, clBlack);
    f->ReleaseDate = Text(f, "December 2026", 96, 64, 190, 16, 13, 0, clBlack);
    f->Copyright = Text(f, "All rights reserved.", 96, 84, 190, 16, 13, 0, clBlack);
    f->CloseButton = CloseButton(f, "Close", 111, 160, 75, true);
    f->CloseButton->SetModalResult(mrNone);  // shown without a modal loop: the handler hides it
    // The lambda keeps the bare form pointer, so the button must not fire after the form is gone.
    // The same holds for every handler bound in these layouts.
    f->CloseButton->OnClick = [f](TObject* s) { f->CloseButtonClick(s); };
}

void LayoutACK_ErrorDialogForm(TACK_ErrorDialogForm* f) {
    f->SetName("ACK_ErrorDialogForm");
    f->SetCaption("ACK Error!");
    f->SetBorderStyle(bsDialog);
    f->SetBorderIcons(biSystemMenu);
    f->SetColor(clSilver);
    f->SetClientWidth(420);
    f->SetClientHeight(300);
    f->HeadingLabel = Text(f, "ACK Error!", 8, 8, 404, 22, 16, fsBold, clRed, taCenter);
    f->MessageLabel = Text(f,
                           "The EQ Device is not sending an Acknowledge command back to the host processor. Verify "
                           "the EQ Device is powered on, the parallel port is connected and in EPP mode. If RESET "
                           "does not clear this error then EXIT the program and reference QVN OI.pdf.",
                           8, 36, 404, 110, 16, 0, clRed, taLeftJustify, true);
    f->WarningLabel = Text(f, BusWarningText, 8, 150, 404, 100, 16, 0, clRed, taLeftJustify, true);
    f->PortAccessLabel = Text(f, " ", 8, 256, 404, 80, 16, fsBold, clRed, taLeftJustify, true);
    // The label starts hidden with a blank caption, so code that gives it a message must also make
    // it visible.
    f->PortAccessLabel->SetVisible(false);
    f->OKBtn = CloseButton(f, "CLOSE", 172, 262, 75, true);
    f->OKBtn->OnClick = [f](TObject* s) { f->OKBtnClick(s); };
}

// Uses the same frame, label positions and button place as the ACK dialog, so that the two look
// alike; a change of size in one belongs in the other too.
void LayoutWaitErrorDialogForm(TWaitErrorDialogForm* f) {
    f->SetName("WaitErrorDialogForm");
    f->SetCaption("Wait Error!");
    f->SetBorderStyle(bsDialog);
    f->SetBorderIcons(biSystemMenu);
    f->SetColor(clSilver);
    f->SetClientWidth(420);
    f->SetClientHeight(300);
    f->HeadingLabel = Text(f, "WAIT Error!", 8, 8, 404, 22, 16, fsBold, clRed, taCenter);
    f->MessageLabel = Text(f,
                           "The SCL line is not allowed to go high. Verify the EQ Device is powered on, the parallel "
                           "port is connected and in EPP mode.  If RESET does not clear this error then EXIT the "
                           "program and reference QVN OI.pdf.",
                           8, 36, 404, 110, 16, 0, clRed, taLeftJustify, true);
    f->WarningLabel = Text(f, BusWarningText, 8, 150, 404, 100, 16, 0, clRed, taLeftJustify, true);
    f->OKBtn = CloseButton(f, "CLOSE", 172, 262, 75, true);
    f->OKBtn->OnClick = [f](TObject* s) { f->OKBtnClick(s); };
}

void LayoutDataErrorDialogForm(TDataErrorDialogForm* f) {
    f->SetName("DataErrorDialogForm");
    f->SetCaption("Data Error!");
    f->SetBorderStyle(bsSingle);
    f->SetBorderIcons(biSystemMenu);
    f->SetWidth(268);
    f->SetHeight(105);
    // The outer size was set above, so the client area is what the border and title bar leave. It
    // is read only after the border style is set, since that decides how much they take.
    const int w = f->ClientWidth(), h = f->ClientHeight();
    f->ErrorLabel = Text(f, "Data Error", 0, 0, w, h - 30, 16, 0, clRed, taCenter, true);
    f->ErrorLabel->SetLayout(tlCenter);
    // Centres the 75 wide button: a client width of 260 would give (260 - 75) / 2 = 92. Its top at
    // h - 28 leaves 2 pixels below the label, which ends at h - 30.
    f->OKBtn = CloseButton(f, "OK", (w - 75) / 2, h - 28, 75, false);
    f->OKBtn->OnClick = [f](TObject* s) { f->OKBtnClick(s); };
}

void LayoutFileOpenErrorDlgForm(TFileOpenErrorDlgForm* f) {
    f->SetName("FileOpenErrorDlgForm");
    f->SetCaption("Dialog");
    f->SetBorderStyle(bsDialog);
    f->SetBorderIcons(biSystemMenu);
    f->SetWidth(608);
    f->SetClientHeight(230);
    // Leaves a margin of 8 on each side for the labels, whatever client width the outer width of
    // 608 yields.
    const int w = f->ClientWidth() - 16;
    f->ReadErrorLabel = Text(f, "Read Error!", 8, 8, w, 20, 16, fsBold, clRed, taCenter);
    f->CouldNotOpenLabel = Text(f, "Could Not Open \"QVN OI.PDF\"", 8, 32, w, 20, 16, fsBold, clRed, taCenter);
    f->VerifyLabel = Text(f, "VERIFY:", 8, 64, w, 20, 16, fsBold, clBlue);
    f->ExistsLabel = Text(f, "1) The \"QVN OI.PDF\" file exists in the directory where this program resides.", 8,
                          88, w, 20, 16, fsBold, clBlue);
    f->ReaderLabel =
        Text(f, "2) A PDF viewer has been installed.", 8, 112, w, 20, 16, fsBold, clBlue);
    f->AssociatedLabel = Text(f, "3) \"PDF\" files are associated with the PDF viewer within the desktop.", 8, 136,
                              w, 20, 16, fsBold, clBlue);
    f->OKBtn = CloseButton(f, "CLOSE", (f->ClientWidth() - 75) / 2, 190, 75, true);
    f->OKBtn->OnClick = [f](TObject* s) { f->OKBtnClick(s); };
}

void LayoutGPIOForm(TGPIOForm* f) {
    f->SetName("GPIOForm");
    f->SetCaption("General Purpose IO");
    f->SetBorderStyle(bsSingle);
    f->SetBorderIcons(biSystemMenu);
    f->SetClientWidth(200);
    f->SetClientHeight(150);
    // One row of the window: the addresses of the three form fields to fill, the label's caption
    // and the button's component name. The loop below stores the new controls through these
    // pointers.
    struct Toggle {
        TPanel** panel;
        TLabel** label;
        TButton** button;
        const char* caption;
        const char* name;
    };
    const Toggle toggles[] = {
        {&f->DsubPin7Panel, &f->DsubPin7Label, &f->DsubPin7Button, "D Sub Pin 7", "DsubPin7Button"},
        {&f->DsubPin4Panel, &f->DsubPin4Label, &f->DsubPin4Button, "D Sub Pin 4", "DsubPin4Button"},
        {&f->DsubPin3Panel, &f->DsubPin3Label, &f->DsubPin3Button, "D Sub Pin 3", "DsubPin3Button"},
    };
    // Rows are 30 high and 36 apart, so they start at 8, 44 and 80. The last ends at 110, just
    // above the close button at 118; a fourth row would need a taller window and a lower button.
    int top = 8;
    for (const Toggle& t : toggles) {
        TPanel* p = new TPanel(f);
        p->SetBounds(8, top, 184, 30);
        p->SetColor(clGray);
        p->SetCaption("");
        // Hides the whole row, as the label and button sit on this panel. Showing a pin therefore
        // takes only its panel.
        p->SetVisible(false);
        *t.panel = p;
        *t.label = Text(p, t.caption, 6, 7, 100, 16, 13, fsBold, clWhite);
        TButton* b = new TButton(p);
        b->SetName(t.name);
        b->SetBounds(118, 3, 60, 24);
        b->SetCaption("ON");
        *t.button = b;
        top += 36;
    }
    f->CloseButton = CloseButton(f, "CLOSE", 62, 118, 75, false);
    // Cleared for the same reason as in the about box: closing is left to CloseButtonClick.
    f->CloseButton->SetModalResult(mrNone);
    // Bound outside the loop, since each pin has a handler method of its own. The fields are
    // filled by now.
    f->DsubPin7Button->OnClick = [f](TObject* s) { f->DsubPin7ButtonClick(s); };
    f->DsubPin4Button->OnClick = [f](TObject* s) { f->DsubPin4ButtonClick(s); };
    f->DsubPin3Button->OnClick = [f](TObject* s) { f->DsubPin3ButtonClick(s); };
    f->CloseButton->OnClick = [f](TObject* s) { f->CloseButtonClick(s); };
}

void LayoutChartForm(TChartForm* f) {
    f->SetName("ChartForm");
    f->SetCaption("ChartForm");
    f->SetClientWidth(400);
    f->SetClientHeight(300);
    f->Chart1 = new TChart(f);
    // Covers the client area exactly; these numbers repeat the client size set above, so change
    // both together.
    f->Chart1->SetBounds(0, 0, 400, 300);
}
