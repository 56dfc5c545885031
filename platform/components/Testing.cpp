/*
 * Plays a user's actions by sending made-up Qt events straight to widgets, so the handlers they
 * trigger have run by the time a helper returns. Most helpers first check that the user could
 * reach the control, then send a press and release to the widget. Pick, Drag and Type instead take
 * the form's press step through PressOn and then work the Qt widget directly. Key helpers ask
 * KeyTarget which widget should receive the key, so they depend on the focus that earlier clicks
 * left behind.
 */
#include "platform/components/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QWidget>

#include "platform/components/Internal.h"

namespace qvn::testing {
namespace {

// Qt reports a widget as visible or enabled only when its ancestors are too, so a hidden form or
// disabled parent also counts. Null is unreachable, which lets callers pass a lookup result
// unchecked.
bool Reachable(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

void SendMouse(QWidget* w, QPoint p, QEvent::Type type) {
    QPointF local(p);
    QPointF global(w->mapToGlobal(p));
    // Qt wants the buttons held after the event: left during a press, none once it is released.
    Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void ClickWidget(QWidget* w, QPoint p) {
    SendMouse(w, p, QEvent::MouseButtonPress);
    SendMouse(w, p, QEvent::MouseButtonRelease);
}

QPoint Centre(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

// The form's press step alone, for controls whose Qt widget would open a
// popup or start a drag on a real press.
// False when the focus change raised (the box was shown): the user's
// action ends there.
bool PressOn(TControl* c) {
    TForm* f = c->ParentForm();
    if (!f) return true;
    // FromQt swallows the exception, so this flag, set as the last step, is the only sign that
    // activation and focus both went through.
    bool done = false;
    qvn::ui::FromQt([&] {
        f->Activate();
        if (auto* wc = dynamic_cast<TWinControl*>(c); wc && wc->CanFocus()) f->SetActiveControl(wc);
        done = true;
    });
    return done;
}

// The text matters as well as the key code: a line edit inserts the event's text, so typing works
// even with key 0.
void SendKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// An editable combo box is the active control, but its inner line edit is what handles the keys.
QWidget* KeyTarget(TForm* form) {
    TWinControl* a = form->ActiveControl();
    if (!a) return form->QtWidget();
    if (auto* combo = qobject_cast<QComboBox*>(a->QtWidget()); combo && combo->lineEdit()) return combo->lineEdit();
    return a->QtWidget();
}

}  // namespace

bool Click(TControl* control) { return control && ClickAt(control, control->Width() / 2, control->Height() / 2); }

bool ClickAt(TControl* control, int x, int y) {
    if (!control || !Reachable(control->QtWidget())) return false;
    QWidget* w = control->QtWidget();
    // The click lands on whatever lies on top at that point of the window
    // (a covered button is not reached), as the window system delivers it.
    QWidget* window = w->window();
    // For a control at (100, 50) in its window, a click at (10, 5) is looked up at (110, 55). A
    // widget covering that spot from (105, 50) gets it at its own (5, 5).
    QPoint inWindow = w->mapTo(window, QPoint(x, y));
    QWidget* target = window->childAt(inWindow);
    if (!target) target = window;
    if (!target->isEnabled()) {
        // Qt gives a disabled widget no click; the press still activates.
        SendMouse(target, target->mapFrom(window, inWindow), QEvent::MouseButtonPress);
        return true;
    }
    ClickWidget(target, target == window ? inWindow : target->mapFrom(window, inWindow));
    return true;
}

// Goes directly to the control's widget with no test for enabled or covered, unlike ClickAt.
bool MouseUp(TControl* control, int x, int y) {
    if (!control || !control->QtWidget()->isVisible()) return false;
    QWidget* w = control->QtWidget();
    SendMouse(w, QPoint(x, y), QEvent::MouseButtonPress);
    SendMouse(w, QPoint(x, y), QEvent::MouseButtonRelease);
    return true;
}

bool ClickItem(TRadioGroup* group, int index) {
    if (!group || !Reachable(group->QtWidget())) return false;
    // An item can be disabled inside an enabled group, so it is checked separately.
    QWidget* b = group->ItemWidget(index);
    if (!Reachable(b)) return false;
    ClickWidget(b, Centre(b));
    return true;
}

bool PressArrow(TUpDown* upDown, TUDBtnType arrow) {
    if (!upDown || !Reachable(upDown->QtWidget())) return false;
    QWidget* b = upDown->ArrowWidget(arrow);
    if (!Reachable(b)) return false;
    ClickWidget(b, Centre(b));
    return true;
}

bool Pick(TComboBox* combo, int index) {
    if (!combo || !Reachable(combo->QtWidget()) || index < 0 || index >= combo->Items()->Count()) return false;
    // The press itself did reach the control, hence true although nothing is picked.
    if (!PressOn(combo)) return true;
    auto* c = static_cast<QComboBox*>(combo->QtWidget());
    // What the list does on a user's choice: the index changes, then activated.
    c->setCurrentIndex(index);
    // Qt emits this only for a user's choice, not for setCurrentIndex, so it is raised by hand,
    // even when the index was already current.
    emit c->activated(index);
    return true;
}

bool Drag(TTrackBar* bar, int position) {
    if (!bar || !Reachable(bar->QtWidget())) return false;
    if (!PressOn(bar)) return true;
    auto* s = static_cast<QSlider*>(bar->QtWidget());
    // Holding the slider down makes the position change count as a thumb movement, between the
    // pressed and released signals. Qt clamps the position: with a range of 0 to 10, 15 ends at
    // 10.
    s->setSliderDown(true);
    s->setSliderPosition(position);
    s->setSliderDown(false);
    return true;
}

bool Type(TWinControl* control, const std::string& text, bool replace) {
    if (!control || !Reachable(control->QtWidget()) || !control->AcceptsText()) return false;
    if (!PressOn(control)) return true;
    QWidget* w = control->QtWidget();
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    if (!edit) return false;
    // Keys replace a selection, the whole text when asked or one set from
    // code; else they go to the end.
    if (replace) edit->selectAll();
    else if (!edit->hasSelectedText()) edit->end(false);
    // "0.5" becomes three presses and releases. Empty text sends no key, so a selected text then
    // stays in place.
    for (char ch : text) SendKey(edit, 0, QString(QChar(ch)), Qt::NoModifier);
    return true;
}

bool PressKey(TForm* form, Key key) {
    if (!form || !form->Visible()) return false;
    int k = 0;
    QString text;
    switch (key) {
    case Key::Enter: k = Qt::Key_Return; text = "\r"; break;
    case Key::Escape: k = Qt::Key_Escape; text = QString(QChar(27)); break;
    case Key::Tab: k = Qt::Key_Tab; text = "\t"; break;
    case Key::Backspace: k = Qt::Key_Backspace; text = QString(QChar(8)); break;
    case Key::Up: k = Qt::Key_Up; break;
    case Key::Down: k = Qt::Key_Down; break;
    case Key::Left: k = Qt::Key_Left; break;
    case Key::Right: k = Qt::Key_Right; break;
    }
    SendKey(KeyTarget(form), k, text, Qt::NoModifier);
    return true;
}

bool PressChar(TForm* form, char ch, bool alt) {
    if (!form || !form->Visible()) return false;
    // Qt's letter key codes are the capitals' ASCII values: 'o' (111) becomes 79, while the text
    // sent remains "o". Others, such as '*' (42), pass unchanged.
    int key = ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
    SendKey(KeyTarget(form), key, QString(QChar(ch)), alt ? Qt::AltModifier : Qt::NoModifier);
    return true;
}

// Sending the event bypasses QWidget::close, so Qt does not hide the window itself; the outcome
// rests with the form's own close handling.
void ClickCloseBox(TForm* form) {
    QCloseEvent e;
    QApplication::sendEvent(form->QtWidget(), &e);
}

void ClickForm(TForm* form) {
    QWidget* w = form->QtWidget();
    SendMouse(w, QPoint(0, 0), QEvent::MouseButtonPress);
    SendMouse(w, QPoint(0, 0), QEvent::MouseButtonRelease);
}

// Ticks at once without waiting for the interval; an exception from the handler ends in the
// message box rather than in the test.
void FireTimer(TTimer* timer) {
    qvn::ui::FromQt([timer] { timer->Tick(); });
}

}  // namespace qvn::testing
