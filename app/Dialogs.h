#pragma once
// The small windows of fixed content: about box, ACK, wait, data and
// file-open error dialogs, the GPIO window and the never-shown chart window.
// Each lives for the whole run and is reached through its global.
#include <string>

#include "platform/components/Forms.h"

class TQVMAINAboutBox : public TForm {
public:
    TQVMAINAboutBox();
    TImage* ProgramIcon = nullptr;
    TLabel* ProductName = nullptr;
    TLabel* Version = nullptr;
    TLabel* ReleaseDate = nullptr;
    TLabel* Copyright = nullptr;
    TButton* CloseButton = nullptr;
    void CloseButtonClick(TObject* Sender);
};

// The bus master shows it modally after a failed transfer, once until Reset.
class TACK_ErrorDialogForm : public TForm {
public:
    TACK_ErrorDialogForm();
    TLabel* HeadingLabel = nullptr;
    TLabel* MessageLabel = nullptr;
    TLabel* WarningLabel = nullptr;
    // Hidden unless the transfer failed because the tool may not use the
    // port: then it says so and what to do, below the warning.
    TLabel* PortAccessLabel = nullptr;
    TButton* OKBtn = nullptr;
    void OKBtnClick(TObject* Sender);
    // "" hides the port access text again.
    void ShowPortProblem(const std::string& text);
};

// Created with the others; nothing shows it.
class TWaitErrorDialogForm : public TForm {
public:
    TWaitErrorDialogForm();
    TLabel* HeadingLabel = nullptr;
    TLabel* MessageLabel = nullptr;
    TLabel* WarningLabel = nullptr;
    TButton* OKBtn = nullptr;
    void OKBtnClick(TObject* Sender);
};

// The caller sets ErrorLabel's text, then shows it modally.
class TDataErrorDialogForm : public TForm {
public:
    TDataErrorDialogForm();
    TLabel* ErrorLabel = nullptr;
    TButton* OKBtn = nullptr;
    void OKBtnClick(TObject* Sender);
};

// The help manual could not be opened.
class TFileOpenErrorDlgForm : public TForm {
public:
    TFileOpenErrorDlgForm();
    TLabel* ReadErrorLabel = nullptr;
    TLabel* CouldNotOpenLabel = nullptr;
    TLabel* VerifyLabel = nullptr;
    TLabel* ExistsLabel = nullptr;
    TLabel* ReaderLabel = nullptr;
    TLabel* AssociatedLabel = nullptr;
    TButton* OKBtn = nullptr;
    void OKBtnClick(TObject* Sender);
};

// Three board control lines kept in the main window's PortShadow; they reach
// the port with the next reset pulse. The main window's button to it is not
// visible, so the window is never reached.
class TGPIOForm : public TForm {
public:
    TGPIOForm();
    TPanel* DsubPin7Panel = nullptr;
    TLabel* DsubPin7Label = nullptr;
    TButton* DsubPin7Button = nullptr;
    TPanel* DsubPin4Panel = nullptr;
    TLabel* DsubPin4Label = nullptr;
    TButton* DsubPin4Button = nullptr;
    TPanel* DsubPin3Panel = nullptr;
    TLabel* DsubPin3Label = nullptr;
    TButton* DsubPin3Button = nullptr;
    TButton* CloseButton = nullptr;
    bool DsubPin7On = false;
    bool DsubPin4On = false;
    bool DsubPin3On = false;
    void DsubPin7ButtonClick(TObject* Sender);
    void DsubPin4ButtonClick(TObject* Sender);
    void DsubPin3ButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

private:
    void Toggle(bool& state, TLabel* label, TButton* button, unsigned char bit, const char* onText,
                const char* offText);
};

// A line chart that is created at start and never filled or shown.
class TChartForm : public TForm {
public:
    TChartForm();
    TChart* Chart1 = nullptr;
};

extern TQVMAINAboutBox* QVMAINAboutBox;
extern TACK_ErrorDialogForm* ACK_ErrorDialogForm;
extern TWaitErrorDialogForm* WaitErrorDialogForm;
extern TDataErrorDialogForm* DataErrorDialogForm;
extern TFileOpenErrorDlgForm* FileOpenErrorDlgForm;
extern TGPIOForm* GPIOForm;
extern TChartForm* ChartForm;

// Layouts (forms/DialogLayouts.cpp).
void LayoutQVMAINAboutBox(TQVMAINAboutBox* f);
void LayoutACK_ErrorDialogForm(TACK_ErrorDialogForm* f);
void LayoutWaitErrorDialogForm(TWaitErrorDialogForm* f);
void LayoutDataErrorDialogForm(TDataErrorDialogForm* f);
void LayoutFileOpenErrorDlgForm(TFileOpenErrorDlgForm* f);
void LayoutGPIOForm(TGPIOForm* f);
void LayoutChartForm(TChartForm* f);
