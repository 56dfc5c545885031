#include "platform/components/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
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

namespace {

QLineEdit* LineEditOf(TWinControl* control) {
    if (!control) return nullptr;
    QWidget* w = control->QtWidget();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// The widest line's advance, and the height the lines' ink takes (one line:
// from the top of its tallest letter to the foot of its lowest).
QSize TextSize(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    const QStringList lines = text.split('\n');
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
    const int h = lines.size() == 1 ? fm.tightBoundingRect(text).height() : fm.height() * int(lines.size());
    return QSize(w, h);
}

// A button's text as drawn: "&" marks the accelerator, "&&" is one "&".
QString ShownButtonText(const QAbstractButton* b) { return qvn::ui::Q(qvn::ui::StripAccelerator(qvn::ui::S(b->text()))); }

CaptionSpace Space(const QString& text, QSize needed, QSize room) {
    return CaptionSpace{qvn::ui::S(text), needed.width(), needed.height(), room.width(), room.height()};
}

// A check box or radio button: the mark and the gap beside it are what the
// style adds to the text in its size hint.
CaptionSpace MarkedButtonSpace(QAbstractButton* b) {
    const QFontMetrics fm(b->font());
    const QString shown = ShownButtonText(b);
    const QSize text = TextSize(fm, shown);
    const int mark = b->sizeHint().width() - fm.size(Qt::TextShowMnemonic, b->text()).width();
    return Space(shown, text, QSize(b->width() - mark, b->height()));
}

// The position in the edit's text of the character 2 pixels inside one
// inner edge of the painted field, the left one or the right one.
int CharacterAtEdge(TWinControl* control, bool left) {
    QLineEdit* e = LineEditOf(control);
    if (!e) return -1;
    // Painting places the text as the user would see it.
    (void)control->QtWidget()->grab();
    QStyleOptionFrame opt;
    opt.initFrom(e);
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const int x = left ? contents.left() + e->textMargins().left() + 2 : contents.right() - e->textMargins().right() - 2;
    return e->cursorPositionAt(QPoint(x, contents.center().y()));
}

}  // namespace

std::vector<CaptionSpace> CaptionRooms(TControl* control) {
    std::vector<CaptionSpace> out;
    if (!control) return out;
    QWidget* w = control->QtWidget();
    w->ensurePolished();
    const QFontMetrics fm(w->font());
    if (auto* group = dynamic_cast<TRadioGroup*>(control)) {
        for (int i = 0; i < group->Items()->Count(); ++i)
            if (auto* b = qobject_cast<QAbstractButton*>(group->ItemWidget(i)); b && !b->text().isEmpty())
                out.push_back(MarkedButtonSpace(b));
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        const QString title = box->title().replace("&&", "&");
        if (title.isEmpty()) return out;
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The caption starts a margin inside the frame; the same margin is
        // kept free at the right end.
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const int margin = std::max(0, label.left());
        out.push_back(Space(title, TextSize(fm, title), QSize(box->width() - 2 * margin, box->height())));
        return out;
    }
    if (auto* push = qobject_cast<QPushButton*>(w)) {
        const QString shown = ShownButtonText(push);
        if (shown.isEmpty()) return out;
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        opt.icon = push->icon();
        opt.iconSize = push->iconSize();
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        QSize needed = TextSize(fm, shown);
        // The glyph stands left of the text with a gap of 4 pixels; both are centred.
        if (!push->icon().isNull()) needed.rwidth() += push->iconSize().width() + 4;
        out.push_back(Space(shown, needed, contents.size()));
        return out;
    }
    if (auto* tool = qobject_cast<QToolButton*>(w)) {
        const QString shown = ShownButtonText(tool);
        if (shown.isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return out;
        QSize needed = TextSize(fm, shown);
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) needed.rwidth() += tool->iconSize().width() + 4;
        // The frame of a flat button: 2 pixels each side.
        out.push_back(Space(shown, needed, QSize(tool->width() - 4, tool->height() - 4)));
        return out;
    }
    if (auto* b = qobject_cast<QCheckBox*>(w); b && !b->text().isEmpty()) {
        out.push_back(MarkedButtonSpace(b));
        return out;
    }
    if (auto* b = qobject_cast<QRadioButton*>(w); b && !b->text().isEmpty()) {
        out.push_back(MarkedButtonSpace(b));
        return out;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty()) return out;
        const QRect room = label->contentsRect();
        QSize needed = TextSize(fm, text);
        if (label->wordWrap())
            needed = QSize(std::min(needed.width(), room.width()),
                           fm.boundingRect(QRect(0, 0, std::max(room.width(), 1), 100000), Qt::TextWordWrap, text)
                               .height());
        out.push_back(Space(text, needed, room.size()));
    }
    return out;
}

int TitleTextWidth(const std::string& caption) {
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(qvn::ui::Q(caption));
}

int FirstShownCharacter(TWinControl* control) { return CharacterAtEdge(control, true); }

// A character counts as shown when its right half is inside the edge.
int LastShownCharacter(TWinControl* control) { return CharacterAtEdge(control, false); }

int CursorPosition(TWinControl* control) {
    QLineEdit* e = LineEditOf(control);
    return e ? e->cursorPosition() : -1;
}

}  // namespace qvn::testing
