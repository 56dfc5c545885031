#pragma once
// Forms, the application object, the screen, message boxes and file dialogs.
#include <string>
#include <vector>

#include "platform/components/Controls.h"

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<TCloseAction&>;

// A window. Every window class derives from TForm and follows one pattern:
// its constructor stores its arguments, builds its components, binds their
// handlers and calls Create() last, which runs OnCreate (see Components.h).
//
// Activation is decided by the layer, never by the window manager: a form
// becomes the application's active form when it is shown or brought to the
// front by Show(), when the user presses the mouse on it, and when the
// active form is hidden (the most recently active visible form takes over).
// Each time, OnActivate of the newly active form runs (after OnDeactivate of
// the previous one).
class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Left/Top/Width/Height are the outer window; ClientWidth/ClientHeight
    // the area the controls sit in.
    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void SetLeft(int v) override;
    void SetTop(int v) override;
    void SetWidth(int v) override;
    void SetHeight(int v) override;
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int v);
    void SetClientHeight(int v);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle b);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);

    // Visible is the form's own flag. Show shows a hidden form and brings a
    // visible one to the front; both make it the active form.
    bool Visible() const override;
    void SetVisible(bool v) override;
    void Show();
    void Hide();
    void BringToFront() { Show(); }
    void Close();  // OnClose; then hides, or ends the application for the main form
    bool Active() const;
    void Minimize();  // to the task bar
    void Restore();

    // Runs the form modally until ModalResult is set; returns it.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r);
    bool Modal() const { return modal_; }

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* c);

    // Enter presses this button (or the focused button), Escape the cancel button.
    TButton* DefaultButton() const;
    TButton* CancelButton() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;

    bool TakesFocus() const override { return false; }
    bool WidgetEvent(QEvent* e) override;

    // The layer's activation step (also run by the dispatcher on a press).
    void Activate();

protected:
    // The last step of every derived constructor: runs OnCreate.
    void Create();

private:
    void ApplyFlags();
    std::string caption_;
    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    int modalResult_ = mrNone;
    bool modal_ = false;
    void* modalLoop_ = nullptr;
    TWinControl* activeControl_ = nullptr;
    friend class TWinControl;
    friend class TControl;
};

// ------------------------------------------------------- message boxes
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
inline constexpr int MB_ICONHAND = 0x10;
inline constexpr int MB_ICONSTOP = 0x10;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONASTERISK = 0x40;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// OK box with the application title as caption.
void ShowMessage(const std::string& text);

// ------------------------------------------------------- the application
void qvnResetApplicationForTests();  // qvn::testing::ResetSeams

class TApplication {
public:
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);
    // A message box; an empty caption stands for the application title.
    // Returns the button pressed (IDOK, IDCANCEL, IDYES...).
    int MessageBox(const std::string& text, const std::string& caption = "", int flags = MB_OK);
    // The same with a C caption; a null caption is the application title.
    int MessageBox(const std::string& text, const char* caption, int flags = MB_OK) {
        return MessageBox(text, std::string(caption ? caption : ""), flags);
    }
    // Creates a form; the first form created this way is the main form.
    template <class T, class... A>
    T* CreateForm(A&&... args) {
        T* f = new T(std::forward<A>(args)...);
        if (!mainForm_) mainForm_ = f;
        return f;
    }
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* f) { mainForm_ = f; }
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool v) { showMainForm_ = v; }
    // Shows the main form and runs the message loop until Terminate.
    void Run();
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Shows an exception the way the library's default handler does.
    void ShowException(const std::exception& e);
    void HandleException(const std::exception& e) { ShowException(e); }
    // Minimises and restores every visible form.
    void Minimize();
    void Restore();

private:
    friend void qvnResetApplicationForTests();
    std::string title_ = "QVN";
    TForm* mainForm_ = nullptr;
    bool showMainForm_ = true;
    bool terminated_ = false;
};
extern TApplication* const Application;

class TScreen {
public:
    int Width() const;
    int Height() const;
    TForm* ActiveForm() const;
    int FormCount() const;
    TForm* Forms(int index) const;
};
extern TScreen* const Screen;

// ------------------------------------------------------------ file dialogs
enum TOpenOption : unsigned {
    ofReadOnly = 1, ofOverwritePrompt = 2, ofHideReadOnly = 4, ofNoChangeDir = 8,
    ofPathMustExist = 16, ofFileMustExist = 32, ofCreatePrompt = 64, ofEnableSizing = 128
};
using TOpenOptions = unsigned;

// Filter in the library's form "description|pattern|description|pattern",
// patterns separated by ";"; FilterIndex counts from 1. A wildcard in
// FileName ("*.cfg") acts as the filter. On OK, FileName is the chosen
// file's full path and its folder becomes the current directory (unless
// ofNoChangeDir). Execute returns false on cancel.
class TFileDialog : public TComponent {
public:
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& n) { fileName_ = n; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& d) { initialDir_ = d; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& f) { filter_ = f; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int i) { filterIndex_ = i; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& e) { defaultExt_ = e; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }
    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions o) { options_ = o; }
    bool Execute();
    bool IsSave() const { return save_; }

protected:
    explicit TFileDialog(bool save, TOpenOptions options) : options_(options), save_(save) {}

private:
    std::string fileName_, initialDir_, filter_, defaultExt_, title_;
    int filterIndex_ = 1;
    TOpenOptions options_;
    bool save_;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(false, ofHideReadOnly | ofEnableSizing) {}
};
class TSaveDialog : public TFileDialog {
public:
    // As the library: no overwrite prompt unless ofOverwritePrompt is set.
    TSaveDialog() : TFileDialog(true, ofHideReadOnly | ofEnableSizing) {}
};
