#pragma once
// Test helpers: act on windows as a user would and script the message boxes
// and file dialogs. For tests only (headless, QT_QPA_PLATFORM=offscreen).
//
// On the offscreen platform nothing ever blocks: a message box that no test
// scripted answers with its default button, a file dialog is cancelled, and a
// modal form whose script has run out is cancelled; every one is recorded.
//
//   qvn::testing::ResetSeams();
//   qvn::testing::Click(form->OkButton);                 // focus moves, then OnClick
//   qvn::testing::Type(form->FloatEdit, "0.5");          // one OnChange per character
//   qvn::testing::AnswerNextMessageBox(IDCANCEL);
//   qvn::testing::ChooseNextFile("saved.cfg");           // relative: to InitialDir or the cwd
//   EXPECT_EQ(qvn::testing::ShownMessages().back().text, "No EQ710X Files Exist");
#include <functional>
#include <string>
#include <vector>

#include "platform/components/Forms.h"

namespace qvn::testing {

// ------------------------------------------------------------- acting
// Each returns false, doing nothing, when the user could not reach the
// control (hidden, on a hidden form, or disabled).
//
// A mouse click at the control's centre (or at x, y): the form becomes
// active, the focus moves to the control when it takes focus (OnExit of
// the previous one), then the control reacts (OnClick...).
bool Click(TControl* control);
bool ClickAt(TControl* control, int x, int y);
// Presses and releases the mouse at x, y of the control (OnMouseUp), also
// on a disabled progress bar.
bool MouseUp(TControl* control, int x, int y);
// A click on an item of a radio group.
bool ClickItem(TRadioGroup* group, int index);
// A click on an arrow of an up-down control.
bool PressArrow(TUpDown* upDown, TUDBtnType arrow);
// The user picks an item from a combo box's list.
bool Pick(TComboBox* combo, int index);
// The user drags a track bar's thumb to a position.
bool Drag(TTrackBar* bar, int position);
// Clicks into an edit or an editable combo box, selects its whole text
// (replace = true) or puts the cursor at its end, and types the text one
// key at a time.
bool Type(TWinControl* control, const std::string& text, bool replace = true);

enum class Key { Enter, Escape, Tab, Backspace, Up, Down, Left, Right };
// A key press sent to the form's focused control (or to the form).
bool PressKey(TForm* form, Key key);
// A character key, with Alt when `alt` (accelerators: PressChar(f, '*', true)).
bool PressChar(TForm* form, char ch, bool alt = false);
// The user clicks the form's close box.
void ClickCloseBox(TForm* form);
// The user clicks an empty spot of the form (activates it).
void ClickForm(TForm* form);
// One tick of a timer, as the event loop would run it.
void FireTimer(TTimer* timer);

// ---------------------------------------------------------- message boxes
struct ShownMessage {
    std::string text;
    std::string caption;
    int flags = 0;
    int answer = 0;  // IDOK, IDCANCEL...
};
// Queues the answer of the next message box (IDOK, IDCANCEL, IDYES, IDNO...).
void AnswerNextMessageBox(int answer);
const std::vector<ShownMessage>& ShownMessages();
void ClearShownMessages();

// ----------------------------------------------------------- file dialogs
struct ShownFileDialog {
    bool save = false;
    std::string title, initialDir, fileName, filter, defaultExt;
    int filterIndex = 1;
    std::string answer;  // the chosen path, empty when cancelled
};
// Queues the user's choice in the next file dialog: a path (relative to the
// dialog's InitialDir, else to the current directory) or a cancel.
void ChooseNextFile(const std::string& path);
void CancelNextFileDialog();
const std::vector<ShownFileDialog>& ShownFileDialogs();
void ClearShownFileDialogs();

// ------------------------------------------------------------ modal forms
// Queues what the user does in the next modal form (click OK...); it runs
// once the form is shown modally.
void WhenModal(std::function<void(TForm*)> action);
struct ShownModal {
    TForm* form = nullptr;  // may have been deleted since
    std::string caption;
    int result = mrNone;
};
// Every modal showing, in order.
const std::vector<ShownModal>& ShownModals();

// Clears every queue and record above, and the application's Terminated flag.
void ResetSeams();

// ---------------------------------------------------------------- looking
// What a control's caption needs and what its control gives it, in pixels
// of the control's own font: the text as drawn (accelerator marks removed),
// its width and height, and the room that the control's look leaves it
// (inside a button's frame and beside its glyph, beside a check mark or a
// radio circle, on a group box's frame line, a label's whole rectangle).
// A control draws no caption, one, or several (a radio group: its own and
// one per item); empty captions are left out.
struct CaptionSpace {
    std::string Text;
    int Width = 0, Height = 0;
    int RoomWidth = 0, RoomHeight = 0;
};
std::vector<CaptionSpace> CaptionRooms(TControl* control);
// Width of a window caption in the bold application font that title bars
// use; what a window manager adds around it is the caller's estimate.
int TitleTextWidth(const std::string& caption);
// The edit (or editable combo box) is painted as it would be shown; returns
// the position in its text of the first character shown at its left edge
// (0: the text is shown from its start).
int FirstShownCharacter(TWinControl* control);
// Likewise the position just after the last character shown at its right
// edge (the text's length: the text is shown to its end).
int LastShownCharacter(TWinControl* control);
// The position of an edit's text cursor.
int CursorPosition(TWinControl* control);

}  // namespace qvn::testing
