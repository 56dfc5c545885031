/*
 * Runs top-level forms, their focus and activation, and the application object on top of Qt
 * widgets. An event filter on the Qt application looks up the control registered for an event's
 * object, handles focus, Tab, Enter, Escape and accelerators itself, then offers the event to the
 * control. Handlers started from Qt run inside FromQt, which shows an exception instead of letting
 * it unwind through Qt. The form list, the recency list and the active form are shared by TForm,
 * TScreen and TApplication, so showing, hiding and destroying a form must keep them in step. The
 * filter can be installed only once the Qt application exists.
 */
#include "platform/components/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <deque>
#include <unordered_map>

#include "platform/components/Internal.h"
#include "platform/components/Testing.h"

using qvn::ui::FromQt;
using qvn::ui::Q;

namespace {

// Maps a Qt object to the control that wraps it. The pointers are not owned, so an entry must be
// removed before either side dies, or the dispatcher would call into a dead control.
std::unordered_map<QObject*, TControl*>& Registry() {
    static std::unordered_map<QObject*, TControl*> map;
    return map;
}

// Every living form in creation order, visible or not; TScreen::Forms indexes this list.
std::vector<TForm*>& AllForms() {
    static std::vector<TForm*> forms;
    return forms;
}
// Visible forms, the most recently active last.
std::vector<TForm*>& Recent() {
    static std::vector<TForm*> recent;
    return recent;
}
// The form that counts as active in this layer, or null. It is tracked here and not read from the
// window system, so activation works the same when headless.
TForm* g_active = nullptr;
// Number of FromQt calls now running, nested ones included.
int g_depth = 0;

std::vector<qvn::testing::ShownModal>& ModalLog() {
    static std::vector<qvn::testing::ShownModal> v;
    return v;
}

// One entry is used up per step of a headless ShowModal, the oldest first.
std::deque<std::function<void(TForm*)>>& ModalScripts() {
    static std::deque<std::function<void(TForm*)>> q;
    return q;
}

void RemoveRecent(TForm* f) {
    auto& r = Recent();
    r.erase(std::remove(r.begin(), r.end(), f), r.end());
}

TControl* ExactControl(QObject* o) {
    auto it = Registry().find(o);
    return it == Registry().end() ? nullptr : it->second;
}

// All controls of a form that the user can reach, in creation order.
void Collect(TWinControl* w, std::vector<TControl*>& out) {
    // Depth first: a container is followed by its own children before its next sibling. Hidden and
    // disabled controls are collected too, so callers filter with Reachable or CanFocus.
    for (int i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        out.push_back(c);
        if (auto* cw = dynamic_cast<TWinControl*>(c)) Collect(cw, out);
    }
}

bool Reachable(TControl* c) { return c->Showing() && c->QtWidget()->isEnabled(); }

// What a mouse press does before the control sees it: the form becomes
// active, then the focus moves to the pressed control when it takes focus.
void UserPress(TControl* c) {
    TForm* f = c->ParentForm();
    if (!f) return;
    f->Activate();
    // Climbs from the pressed control to the nearest one that takes focus. If that one cannot take
    // it just now, the search still ends there and the focus stays put, so a press on a disabled
    // edit does not focus its container.
    for (TControl* p = c; p && p != f; p = p->Parent()) {
        auto* w = dynamic_cast<TWinControl*>(p);
        if (w && w->TakesFocus()) {
            if (w->CanFocus()) f->SetActiveControl(w);
            return;
        }
    }
}

// Tab moves through the form's focusable controls in creation order (the
// library's default tab order); Qt's own focus chain is not consulted, so
// the focus model stays the layer's.
void Tab(TForm* f, bool back) {
    std::vector<TControl*> all;
    Collect(f, all);
    std::vector<TWinControl*> stops;
    for (TControl* c : all)
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->CanFocus()) stops.push_back(w);
    if (stops.empty()) return;
    auto it = std::find(stops.begin(), stops.end(), f->ActiveControl());
    std::size_t i;
    // With no current stop, Tab starts at the first and back-Tab at the last. Otherwise the place
    // wraps: of 3 stops, back from 0 gives (0 + 2) % 3 = 2 and forward from 2 gives (2 + 1) % 3 =
    // 0. Adding size - 1 avoids subtracting from an unsigned zero.
    if (it == stops.end()) i = back ? stops.size() - 1 : 0;
    else i = (std::size_t(it - stops.begin()) + (back ? stops.size() - 1 : 1)) % stops.size();
    f->SetActiveControl(stops[i]);
    // Arriving by Tab selects the whole text, so typing replaces it; a mouse press does not come
    // through here.
    if (auto* e = qobject_cast<QLineEdit*>(stops[i]->QtWidget())) e->selectAll();
}

// Returns true when the key is used up and must not reach the control. Exceptions from handlers
// pass out to the caller, which runs this inside FromQt.
bool HandleKey(TForm* f, QKeyEvent* ke) {
    int key = ke->key();
    // The keypad flag only says where the key sits. Left in, it would count as a modifier in the
    // Escape test below.
    Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
    TWinControl* active = f->ActiveControl();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(mods & (Qt::AltModifier | Qt::ControlModifier))) {
        Tab(f, key == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(mods & (Qt::AltModifier | Qt::ControlModifier))) {
        // A dropped-down list takes Enter as its choice.
        if (QApplication::activePopupWidget()) return false;
        // A focused button takes Enter ahead of the form's default button.
        if (auto* b = dynamic_cast<TButton*>(active); b && Reachable(b)) {
            b->Click();
            return true;
        }
        if (TButton* b = f->DefaultButton()) {
            b->Click();
            return true;
        }
        // Without a default button Enter does nothing: an editable combo
        // box does not pick the item its text matches.
        return true;
    }
    if (key == Qt::Key_Escape && !mods) {
        if (TButton* b = f->CancelButton()) {
            b->Click();
            return true;
        }
        // Without a usable cancel button Escape goes on to the control.
        return false;
    }
    QString text = ke->text();
    // The accelerator character comes from the typed text, or from the key code when the text is
    // empty or not printable ASCII. Alt+S without text has key code 0x53, 'S', which is lowered to
    // 's' below.
    char ch = 0;
    if (!text.isEmpty() && text[0].unicode() < 128 && text[0].isPrint()) ch = char(text[0].toLatin1());
    else if (key >= 0x20 && key < 0x7F) ch = char(key);
    if (!ch || (mods & Qt::ControlModifier)) return false;
    bool alt = mods & Qt::AltModifier;
    // In a control that accepts text a plain letter is input, and only Alt makes it an
    // accelerator. Elsewhere the letter alone is enough.
    if (!alt && active && active->AcceptsText()) return false;
    ch = char(std::tolower(static_cast<unsigned char>(ch)));
    std::vector<TControl*> all;
    Collect(f, all);
    // The first reachable match in creation order wins when two controls share a letter. The
    // letter is lower case by now, so Accelerator must report lower case to match.
    for (TControl* c : all) {
        if (c->Accelerator() == ch && Reachable(c)) {
            c->AcceleratorPressed();
            return true;
        }
    }
    return false;
}

// Sees the events of every object in the application before the object does; returning true stops
// the event there.
class Dispatcher : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (TControl* c = qvn::ui::ControlAt(o)) {
                // An exception from the focus change (an edit's OnExit
                // refusing its text) ends the press there: the box has been
                // shown, the focus stays, and the pressed control never
                // sees the press, so a button does not click.
                bool done = false;
                FromQt([&] {
                    UserPress(c);
                    done = true;
                });
                if (!done) return true;
            }
            break;
        case QEvent::KeyPress:
            // Keys in a dropped-down list are the list's own (Enter picks).
            if (auto* w = qobject_cast<QWidget*>(o); w && w->window()->windowType() == Qt::Popup) break;
            if (TControl* c = qvn::ui::ControlAt(o)) {
                if (TForm* f = c->ParentForm()) {
                    // FromQt swallows exceptions, so done is what tells a handler that finished
                    // from one that raised.
                    bool used = false, done = false;
                    auto* ke = static_cast<QKeyEvent*>(e);
                    FromQt([&] {
                        used = HandleKey(f, ke);
                        done = true;
                    });
                    // A key whose handling raised (Tab out of a refusing
                    // edit) ends there too.
                    if (used || !done) return true;
                }
            }
            break;
        default:
            break;
        }
        // Exact match only: events of a widget's inner children are not passed off as the
        // control's own. If WidgetEvent raises, used stays false and Qt handles the event as
        // usual.
        if (TControl* c = ExactControl(o)) {
            bool used = false;
            FromQt([&] { used = c->WidgetEvent(e); });
            if (used) return true;
        }
        return false;
    }
};

}  // namespace

// ============================================================ layer glue
namespace qvn::ui {

void Register(QObject* widget, TControl* control) { Registry()[widget] = control; }
void Unregister(QObject* widget) { Registry().erase(widget); }

// Climbs the Qt parents, so an inner widget, such as the line edit inside a combo box, leads to
// the control around it. Null when nothing on the way is registered.
TControl* ControlAt(QObject* o) {
    for (; o; o = o->parent())
        if (TControl* c = ExactControl(o)) return c;
    return nullptr;
}

void EnsureDispatcher() {
    static Dispatcher* dispatcher = nullptr;
    // Does nothing before the Qt application exists or once the filter is in place, so repeated
    // calls are harmless. A second filter would handle each key twice.
    if (dispatcher || !qApp) return;
    dispatcher = new Dispatcher;
    qApp->installEventFilter(dispatcher);
    // The close box only hides forms; the application ends by Terminate.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

int HandlerDepth() { return g_depth; }

// Runs a handler and shows whatever it throws, because an exception must not unwind through Qt's
// event code. Nothing is reported back, so a caller that needs to know sets a flag as the last
// step of fn. The inner try blocks swallow a failure of the message box itself, which also ensures
// that the depth is lowered again.
void FromQt(const std::function<void()>& fn) {
    ++g_depth;
    try {
        fn();
    } catch (const std::exception& e) {
        try {
            Application->ShowException(e);
        } catch (...) {
        }
    } catch (...) {
        try {
            Application->ShowException(Exception("Unknown exception"));
        } catch (...) {
        }
    }
    --g_depth;
}

namespace {
bool g_interactive = false;
}
// Makes Headless return false even on an offscreen platform, so the interactive paths can be run
// there.
void ForceInteractive(bool on) { g_interactive = on; }

bool Headless() {
    if (g_interactive) return false;
    return QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal";
}

void FormCreated(TForm* f) { AllForms().push_back(f); }
// Removes each reference this file keeps to the form, so none of the lists is left with a dead
// pointer. No deactivate handler runs and no other form is activated.
void FormDestroyed(TForm* f) {
    auto& all = AllForms();
    all.erase(std::remove(all.begin(), all.end(), f), all.end());
    RemoveRecent(f);
    if (g_active == f) g_active = nullptr;
    if (Application->MainForm() == f) Application->SetMainForm(nullptr);
}

}  // namespace qvn::ui

// =================================================================== TForm
TForm::TForm() : TWinControl(nullptr, new QWidget) {
    qvn::ui::FormCreated(this);
    QWidget* w = QtWidget();
    // Closing the window must not delete the widget: the form still refers to it and may be shown
    // again.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->hide();
    SetClientWidth(300);
    SetClientHeight(200);
    SetColor(clBtnFace);
    ApplyFlags();
}

TForm::~TForm() {
    destroying_ = true;
    // Unregistered first, so events that arrive while the widget is torn down no longer reach this
    // form.
    qvn::ui::Unregister(QtWidget());
    if (modalLoop_) static_cast<QEventLoop*>(modalLoop_)->quit();
    activeControl_ = nullptr;
    qvn::ui::FormDestroyed(this);
}

// An exception in OnCreate is shown, and the caller goes on with the form.
void TForm::Create() { FromQt([this] { OnCreate(this); }); }

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    QtWidget()->setWindowTitle(Q(caption));
}

// Position and outer size include the window frame, while the client size is the widget's own.
int TForm::Left() const { return QtWidget()->frameGeometry().x(); }
int TForm::Top() const { return QtWidget()->frameGeometry().y(); }
int TForm::Width() const { return QtWidget()->frameGeometry().width(); }
int TForm::Height() const { return QtWidget()->frameGeometry().height(); }
void TForm::SetLeft(int v) { QtWidget()->move(v, Top()); }
void TForm::SetTop(int v) { QtWidget()->move(Left(), v); }
// Takes off the current frame thickness: with an outer width of 308 and a client width of 300,
// asking for 408 sets a client width of 400.
void TForm::SetWidth(int v) { SetClientWidth(v - (Width() - ClientWidth())); }
void TForm::SetHeight(int v) { SetClientHeight(v - (Height() - ClientHeight())); }
int TForm::ClientWidth() const { return QtWidget()->width(); }
int TForm::ClientHeight() const { return QtWidget()->height(); }
void TForm::SetClientWidth(int v) {
    QWidget* w = QtWidget();
    v = std::max(v, 0);
    // Sizeable styles are resized freely; the others are pinned, so the user cannot drag them to
    // another size. A negative width has become 0.
    if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin) w->resize(v, w->height());
    else w->setFixedSize(v, w->height());
}
void TForm::SetClientHeight(int v) {
    QWidget* w = QtWidget();
    v = std::max(v, 0);
    if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin) w->resize(w->width(), v);
    else w->setFixedSize(w->width(), v);
}

void TForm::SetBorderStyle(TBorderStyle b) {
    borderStyle_ = b;
    ApplyFlags();
}
void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyFlags();
}

void TForm::ApplyFlags() {
    QWidget* w = QtWidget();
    // Noted before the flags change, since setWindowFlags hides the window and the old state would
    // be lost.
    bool shown = !w->isHidden();
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
    if (borderStyle_ == bsNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::WindowTitleHint;
        // Replaces the flags gathered so far instead of adding to them, because a tool window is
        // its own window type. The button hints must therefore come after this line.
        if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) f = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        bool dialog = borderStyle_ == bsDialog;
        if ((borderIcons_ & biMinimize) && !dialog) f |= Qt::WindowMinimizeButtonHint;
        if ((borderIcons_ & biMaximize) && !dialog && borderStyle_ == bsSizeable) f |= Qt::WindowMaximizeButtonHint;
        if (borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin) f |= Qt::MSWindowsFixedSizeDialogHint;
    }
    QSize size = w->size();
    w->setWindowFlags(f);
    // A fixed size set under an earlier style would still bind the window, so the limits are
    // lifted before the saved size is restored.
    if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->resize(size);
    } else {
        w->setFixedSize(size);
    }
    if (shown) w->show();  // changing the flags hides a window
}

bool TForm::Visible() const { return !QtWidget()->isHidden(); }
void TForm::SetVisible(bool v) {
    // Unlike Show, setting Visible on a form that is already visible but minimized does not
    // restore it.
    if (v && !Visible()) Show();
    else if (!v) Hide();
}

void TForm::Show() {
    QWidget* w = QtWidget();
    if (w->isHidden()) {
        // OnShow runs while the widget is still hidden, so the handler can fill the form before it
        // appears. If it raises, the message is shown and the form opens all the same.
        FromQt([this] { OnShow(this); });
        w->show();
    } else if (w->isMinimized()) {
        w->showNormal();
    }
    // Done here as well as in Activate, which returns early when this form is already the active
    // one.
    RemoveRecent(this);
    Recent().push_back(this);
    Activate();
}

void TForm::Activate() {
    if (g_active == this || !Visible()) return;
    TForm* old = g_active;
    // Set before the handlers run, so they already see the new active form and a nested Activate
    // works from the current state.
    g_active = this;
    if (Visible()) {
        RemoveRecent(this);
        Recent().push_back(this);
        if (!qvn::ui::Headless()) {
            QtWidget()->raise();
            QtWidget()->activateWindow();
        }
    }
    if (old) FromQt([old] { old->OnDeactivate(old); });
    // The handler may have activated another form meanwhile.
    if (g_active == this) FromQt([this] { OnActivate(this); });
}

bool TForm::Active() const { return g_active == this; }

void TForm::Hide() {
    QWidget* w = QtWidget();
    if (w->isHidden()) return;
    // The form is still visible while OnHide runs.
    FromQt([this] { OnHide(this); });
    // A hidden modal form could never be closed by the user: it ends.
    if (modal_ && modalResult_ == mrNone) SetModalResult(mrCancel);
    w->hide();
    RemoveRecent(this);
    if (g_active == this) {
        // Cleared before OnDeactivate, so the handler may activate a form of its choice; the test
        // below then leaves that choice alone. This form has already left the recency list and
        // cannot pick itself.
        g_active = nullptr;
        FromQt([this] { OnDeactivate(this); });
        // The most recently active visible form takes over, as the window
        // system passes the activation on.
        if (!Recent().empty() && !g_active) Recent().back()->Activate();
    }
}

// A modal form only gets the cancel result and ShowModal does the hiding; OnClose does not run for
// it.
void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    bool isMain = Application->MainForm() == this;
    // The starting action, read again after OnClose. For the main form anything but caNone ends
    // the application; for another form caMinimize minimizes and the rest, caFree included, hide.
    TCloseAction action = isMain ? caFree : caHide;
    OnClose(this, action);
    if (action == caNone) return;
    if (isMain) {
        Application->Terminate();
        return;
    }
    if (action == caMinimize) Minimize();
    else Hide();
}

void TForm::Minimize() { QtWidget()->showMinimized(); }
void TForm::Restore() {
    if (QtWidget()->isMinimized()) QtWidget()->showNormal();
}

bool TForm::WidgetEvent(QEvent* e) {
    // The Qt event is refused and reported as used, so Qt does not close the widget itself and
    // Close alone decides. A handler answering caNone can thus keep the form open.
    if (e->type() == QEvent::Close) {
        // The close box: hide, or for the main form its close handler.
        e->ignore();
        Close();
        return true;
    }
    return TWinControl::WidgetEvent(e);
}

// A result other than mrNone ends the modal run. When headless there is no loop to quit, and
// ShowModal sees the stored value after the current script.
void TForm::SetModalResult(int r) {
    modalResult_ = r;
    if (modal_ && r != mrNone && modalLoop_) static_cast<QEventLoop*>(modalLoop_)->quit();
}

int TForm::ShowModal() {
    if (Visible()) throw Exception("Cannot make a visible window modal");
    TForm* before = g_active;
    // Reset before Show, so a result set by OnShow counts and the modal loop is then never
    // entered.
    modalResult_ = mrNone;
    modal_ = true;
    QtWidget()->setWindowModality(Qt::ApplicationModal);
    Show();
    if (qvn::ui::Headless()) {
        // Tests script what the user does while the form is modal.
        while (modalResult_ == mrNone && !ModalScripts().empty()) {
            // Taken off the queue before it runs, so a script that opens another modal form hands
            // that form the next entry and not itself.
            auto script = std::move(ModalScripts().front());
            ModalScripts().pop_front();
            FromQt([&] { script(this); });
        }
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
    } else {
        QEventLoop loop;
        // Lets SetModalResult, called from a handler inside the loop, end it. The loop is a local
        // object, so the pointer is cleared as soon as it finishes.
        modalLoop_ = &loop;
        while (modalResult_ == mrNone && !Application->Terminated()) loop.exec();
        modalLoop_ = nullptr;
        // The application was terminated without a result, which counts as a cancel.
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
    }
    modal_ = false;
    Hide();
    QtWidget()->setWindowModality(Qt::NonModal);
    if (qvn::ui::Headless()) ModalLog().push_back({this, caption_, modalResult_});
    // Hide has already passed the activation to the most recent visible form; the earlier form is
    // used only if nothing became active.
    if (before && before != this && before->Visible() && !g_active) before->Activate();
    return modalResult_;
}

void TForm::SetActiveControl(TWinControl* c) {
    if (c == activeControl_) return;
    TWinControl* old = activeControl_;
    // Changed before OnExit runs, so the handler can see where the focus is going and can redirect
    // it with a nested call.
    activeControl_ = c;
    if (old) {
        try {
            old->OnExit(old);
        } catch (...) {
            // The control being left refused: the focus stays with it.
            if (activeControl_ == c) activeControl_ = old;
            throw;
        }
    }
    if (activeControl_ != c) return;  // the exit handler moved the focus elsewhere
    if (c) {
        // Qt's focus moves only after OnExit has accepted, so a refusal leaves the widget focus
        // where it was.
        c->QtWidget()->setFocus(Qt::OtherFocusReason);
        c->OnEnter(c);
    } else {
        QtWidget()->setFocus(Qt::OtherFocusReason);
    }
}

// The first match in creation order. A hidden or disabled default button is passed over, so
// another one marked as default can take its place.
TButton* TForm::DefaultButton() const {
    std::vector<TControl*> all;
    Collect(const_cast<TForm*>(this), all);
    for (TControl* c : all)
        if (auto* b = dynamic_cast<TButton*>(c); b && b->Default() && Reachable(b)) return b;
    return nullptr;
}
TButton* TForm::CancelButton() const {
    std::vector<TControl*> all;
    Collect(const_cast<TForm*>(this), all);
    for (TControl* c : all)
        if (auto* b = dynamic_cast<TButton*>(c); b && b->Cancel() && Reachable(b)) return b;
    return nullptr;
}

// ============================================================ application
namespace {
TApplication g_application;
TScreen g_screen;
}  // namespace
TApplication* const Application = &g_application;
TScreen* const Screen = &g_screen;

void qvnResetApplicationForTests() { g_application.terminated_ = false; }

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::Run() {
    // OnShow may call Terminate, so the flag is tested again before exec. A quit issued before the
    // loop runs would have no effect on it.
    if (mainForm_ && showMainForm_ && !terminated_) mainForm_->Show();
    if (!terminated_) QApplication::exec();
}
void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }
void TApplication::Terminate() {
    // The flag outlasts the quit call, which affects only a running loop; Run and ShowModal test
    // it.
    terminated_ = true;
    QCoreApplication::quit();
}

void TApplication::ShowException(const std::exception& e) {
    std::string msg = e.what();
    // The library's handler ends a message with a full stop.
    if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
    MessageBox(msg, title_, MB_OK | MB_ICONSTOP);
}

void TApplication::Minimize() {
    // Only forms in the recency list, that is those shown and not hidden since.
    for (TForm* f : Recent()) f->Minimize();
}
void TApplication::Restore() {
    for (TForm* f : Recent()) f->Restore();
}

int TScreen::Width() const {
    QScreen* s = QGuiApplication::primaryScreen();
    // Zero when Qt reports no primary screen.
    return s ? s->geometry().width() : 0;
}
int TScreen::Height() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}
TForm* TScreen::ActiveForm() const { return g_active; }
int TScreen::FormCount() const { return int(AllForms().size()); }
// An index outside the list throws std::out_of_range; a negative one becomes a huge unsigned value
// and throws too.
TForm* TScreen::Forms(int index) const { return AllForms().at(std::size_t(index)); }

// ============================================================ test seams
namespace qvn::testing {
// Several actions may be queued for one form: ShowModal runs them in turn until one sets a result.
void WhenModal(std::function<void(TForm*)> action) { ModalScripts().push_back(std::move(action)); }
void ClearModalScripts() {
    ModalScripts().clear();
    // Also clears the terminated flag below, as a test that ended the application would otherwise
    // keep Run from starting in the next.
    ModalLog().clear();
    ::qvnResetApplicationForTests();
}
const std::vector<ShownModal>& ShownModals() { return ModalLog(); }
}  // namespace qvn::testing
