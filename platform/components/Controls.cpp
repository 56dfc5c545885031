/*
 * Gives each window control a Qt widget to draw it, while the control's own fields hold most of
 * its values. A value set from code is stored in the field, copied to the widget with its signals
 * blocked, and followed by a direct handler call where the control has one. Input from the user
 * comes as a Qt signal, passes through FromQt and ends in the same setters or in Click. Fonts run
 * down the tree of children through ParentFontChanged until a child has its own. Destruction runs
 * the other way from construction: children go first, then the connections, then the widget.
 */
#include "platform/components/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

#include "platform/components/Forms.h"
#include "platform/components/Internal.h"

using qvn::ui::FromQt;
using qvn::ui::Q;
using qvn::ui::S;

namespace {

// Works on a copy, because Qt hands the palette out read-only. Setting a role without naming a
// group changes it for active, inactive and disabled alike.
void SetPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// The text colour of a control. Disabled, a control draws its text in the
// system's grey (`greyed`), as the library draws a disabled control; a
// control that is only within a disabled parent keeps its colour, as the
// window system leaves such children as they were.
void SetTextColor(QWidget* w, const QColor& c, bool greyed) {
    QPalette p = w->palette();
    // Three roles are needed because Qt draws label text with WindowText, button captions with
    // ButtonText and entry fields with Text; one function can then serve every kind of control.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(QPalette::Active, role, c);
        p.setColor(QPalette::Inactive, role, c);
        p.setColor(QPalette::Disabled, role, greyed ? qvn::ui::ToQColor(clGrayText) : c);
    }
    w->setPalette(p);
}

// The widget draws disabled as enabled (the colour roles the layer does
// not set itself).
void KeepLookWhenDisabled(QWidget* w) {
    QPalette pal = w->palette();
    // This is a snapshot: an active colour that is changed later for its group alone does not
    // reach the disabled group again.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        auto r = QPalette::ColorRole(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    w->setPalette(pal);
}

// Button-like Qt widgets read "&" themselves but would also register an
// asynchronous shortcut; the layer handles accelerators itself.
void SetButtonText(QAbstractButton* b, const std::string& caption) {
    b->setText(Q(caption));
    // Must follow setText, which derives a shortcut from the "&" and installs it. Clearing it
    // first would leave that shortcut in force, and Alt+x would be handled by Qt and by the layer.
    b->setShortcut(QKeySequence());
}

// A widget about to go hears nothing more for the layer: its handlers are
// connected with the widget itself as their context, so only those are cut.
// Qt's own watchers of the widget (the accessibility cache among them) must
// still hear it destroyed, or they keep their entry for it for good: memory
// that grows with every window made and deleted, and a stale entry for the
// next widget at the same address.
void DisconnectHandlers(QWidget* w) { QObject::disconnect(w, nullptr, w, nullptr); }

// Gives the horizontal part alone; callers that care about the vertical position combine it with a
// vertical flag.
Qt::Alignment ToQAlign(TAlignment a) {
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Text set from code is shown from its first character, as the library's
// edits show it: Qt leaves the cursor, and with it the view, at the end, so
// that a long number would show only its last digits (and a disabled edit
// cannot be scrolled back). The same text again leaves the edit as it is,
// the user's cursor included, unless the text was just put there by Qt
// itself (a combo box's list choice), which `fresh` tells.
void ShowText(QLineEdit* e, const QString& text, bool fresh = false) {
    if (e->text() == text && !fresh) return;
    // Emits textChanged when the text differs, and that signal is what runs a TEdit's OnChange.
    // The combo box callers block the edit's signals beforehand, because setting their text must
    // run nothing.
    e->setText(text);
    e->setCursorPosition(0);
}

// The whole control reacts to a click, as the window system's buttons do,
// not only the indicator and the text.
class WholeCheckBox : public QCheckBox {
protected:
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
};
class WholeRadioButton : public QRadioButton {
public:
    // Both constructors are in use: TRadioButton makes its widget without a parent and leaves the
    // placing to TControl, TRadioGroup makes its buttons directly inside its box.
    WholeRadioButton() = default;
    explicit WholeRadioButton(QWidget* parent) : QRadioButton(parent) {}

protected:
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
};

}  // namespace

// ================================================================ TControl
TControl::TControl(TWinControl* parent, QWidget* widget) : widget_(widget) {
    qvn::ui::EnsureDispatcher();
    qvn::ui::Register(widget_, this);
    // A font change made on the control itself ends its following of the parent. A change copied
    // down by ParentFontChanged is marked by inParentFont_ and leaves the following on. Either way
    // the font is applied and then offered to the children, who take it if they still follow.
    font_.OnChange = [this] {
        if (!inParentFont_) parentFont_ = false;
        ApplyFont();
        if (auto* w = dynamic_cast<TWinControl*>(this))
            for (TControl* c : w->children_) c->ParentFontChanged(font_);
    };
    if (parent) {
        inConstructor_ = true;  // the kind of control is not known yet
        SetParent(parent);
        inConstructor_ = false;
    }
    // The derived part does not exist yet, so the base step alone can run here. TLabel calls its
    // own ApplyFont again from its constructor, since it also has to fit its size.
    TControl::ApplyFont();
}

TControl::~TControl() {
    destroying_ = true;
    qvn::ui::Unregister(widget_);
    // Cleared directly, so that no OnExit runs for a control whose derived part is already gone.
    // When a form's children go from ~TWinControl, the cast to TForm no longer succeeds for that
    // form, and its activeControl_ is left alone.
    if (TForm* f = ParentForm(); f && f != this && f->activeControl_ == this) f->activeControl_ = nullptr;
    if (parent_) {
        // The loop in ~TWinControl ends because each deleted child takes itself off its parent's
        // list here.
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    // Has to come before the widget is handed to deleteLater: the widget then outlives this
    // control, and the connected lambdas still hold its pointer.
    DisconnectHandlers(widget_);
    if (qvn::ui::HandlerDepth() > 0) {
        // A handler may be deleting its own control: Qt is still inside
        // the widget's event, so the widget goes when the event is done.
        widget_->hide();
        widget_->deleteLater();
    } else {
        delete widget_;
    }
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    parent_ = parent;
    // Qt moves a widget to 0, 0 when it gets a new parent and hides it as well. The bounds are
    // therefore saved and put back, and the visibility is set again below.
    QRect g = widget_->geometry();
    widget_->setParent(parent ? parent->widget_ : nullptr);
    widget_->setGeometry(g);
    if (parent) {
        parent->children_.push_back(this);
        if (parentFont_) ParentFontChanged(parent->font_);
    }
    // Without a parent the widget stays hidden, as Qt would show it as a window of its own.
    // visible_ keeps the wish for the next parent.
    widget_->setVisible(parent && visible_);
    // During TControl's constructor the cast to TWinControl fails for every kind of control, so
    // without the flag a button would be stacked like a label. TLabel, TSpeedButton and TImage
    // therefore call StackAsGraphic from their own constructors.
    if (!inConstructor_ && !dynamic_cast<TWinControl*>(this)) StackAsGraphic();
}

// Keeps graphic controls below the windowed ones, in order among themselves. Qt lists children
// from the bottom up, so the widget goes under the first windowed sibling: with label A and button
// B present, a new image C gives A, C, B. With no windowed sibling it stays on top. A widget that
// maps to the parent itself is passed over. The walk must stop after stackUnder, which reorders
// the very list being walked.
void TControl::StackAsGraphic() {
    if (!parent_) return;
    for (QObject* o : parent_->widget_->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == widget_) continue;
        if (dynamic_cast<TWinControl*>(qvn::ui::ControlAt(w)) && qvn::ui::ControlAt(w) != parent_) {
            widget_->stackUnder(w);
            return;
        }
    }
}

// The search begins with the control itself, so a form returns itself; that is why callers compare
// the result with this. Null means that the control is in no form.
TForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c) {
        if (auto* f = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(f);
        c = c->parent_;
    }
    return nullptr;
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
void TControl::SetLeft(int v) {
    widget_->move(v, widget_->y());
    BoundsChanged();
}
void TControl::SetTop(int v) {
    widget_->move(widget_->x(), v);
    BoundsChanged();
}
void TControl::SetWidth(int v) {
    // A negative size counts as 0; the same holds for the height.
    widget_->resize(std::max(v, 0), widget_->height());
    BoundsChanged();
}
void TControl::SetHeight(int v) {
    widget_->resize(widget_->width(), std::max(v, 0));
    BoundsChanged();
}
// Goes through the four setters, each of which calls BoundsChanged, so an override may see a
// mixture of old and new bounds before the last call.
void TControl::SetBounds(int left, int top, int width, int height) {
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

// This is the control's own setting. Showing asks Qt instead, where a widget counts as visible
// when its ancestors are shown too.
bool TControl::Visible() const { return visible_; }
void TControl::SetVisible(bool v) {
    visible_ = v;
    // The focus is given up before the widget is hidden, so OnExit runs while the control is still
    // on the screen, though Visible already answers false.
    if (!v) LoseFocus();
    widget_->setVisible(v && parent_);
}

void TControl::LoseFocus() {
    // A control that is hidden or disabled gives the focus up: the form is
    // left without a focused control, after the control's OnExit.
    TForm* f = ParentForm();
    if (!f || f == this) return;
    // Walks up from the focused control, not down from this one: hiding a panel thus takes the
    // focus from an edit inside it, however deep, while a focused control elsewhere on the form is
    // left alone. A form itself was sent back above and keeps its active control.
    for (TControl* c = f->ActiveControl(); c; c = c->parent_) {
        if (c == this) {
            f->SetActiveControl(nullptr);
            return;
        }
    }
}
bool TControl::Showing() const { return widget_->isVisible(); }

void TControl::SetEnabled(bool v) {
    enabled_ = v;
    // As in SetVisible, the focus goes first, while the widget still takes input.
    if (!v) LoseFocus();
    widget_->setEnabled(v);
    ApplyFont();  // the text colour of the state
}

void TControl::SetColor(TColor c) {
    color_ = c;
    SetOpaque(true);
    ApplyColor();
}
void TControl::SetOpaque(bool opaque) {
    // A child widget that does not fill its background shows its parent's, which is how a label
    // takes the parent's colour until it gets one. color_ is kept meanwhile and can be applied
    // again later.
    opaque_ = opaque;
    widget_->setAutoFillBackground(opaque);
}
void TControl::ApplyColor() { SetPaletteColor(widget_, QPalette::Window, qvn::ui::ToQColor(color_)); }

void TControl::ApplyFont() {
    widget_->setFont(qvn::ui::ToQFont(font_));
    SetTextColor(widget_, qvn::ui::ToQColor(font_.Color()), !enabled_ && GreysWhenDisabled());
}

// Switching this on takes the parent's font at once; switching it off leaves the present font in
// place.
void TControl::SetParentFont(bool v) {
    parentFont_ = v;
    if (v && parent_) ParentFontChanged(parent_->font_);
}

void TControl::ParentFontChanged(const TFont& f) {
    if (!parentFont_) return;
    // Without this mark the assignment below would look like a change made on the control itself,
    // and OnChange would end the following after the first change. If a panel has its own font, a
    // change on the form stops there, and the panel's labels go on following the panel.
    inParentFont_ = true;
    font_ = f;  // runs OnChange, which passes it on to the children
    inParentFont_ = false;
}

// The text is kept even while hints are off, so SetShowHint(true) can show it later without its
// being set again.
void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    widget_->setToolTip(showHint_ ? Q(hint_) : QString());
}
void TControl::SetShowHint(bool v) {
    showHint_ = v;
    widget_->setToolTip(showHint_ ? Q(hint_) : QString());
}

void TControl::BringToFront() { widget_->raise(); }
void TControl::SendToBack() { widget_->lower(); }
void TControl::Invalidate() { widget_->update(); }
void TControl::Repaint() { widget_->repaint(); }

// Reports the release of a mouse button to OnMouseUp, in the widget's own coordinates. The false
// result lets Qt handle the event as usual, which its buttons need in order to click.
bool TControl::WidgetEvent(QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && OnMouseUp && widget_->isEnabled()) {
        auto* me = static_cast<QMouseEvent*>(e);
        // A button other than the right or the middle one is reported as mbLeft.
        TMouseButton b = me->button() == Qt::RightButton ? mbRight : me->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
        TShiftState s = 0;
        if (me->modifiers() & Qt::ShiftModifier) s |= ssShift;
        if (me->modifiers() & Qt::AltModifier) s |= ssAlt;
        if (me->modifiers() & Qt::ControlModifier) s |= ssCtrl;
        QPoint p = me->position().toPoint();
        OnMouseUp(this, b, s, p.x(), p.y());
    }
    return false;
}

// Makes a click for widgets that have none of their own, such as labels and panels. OnMouseUp runs
// first, for whichever button, then OnClick if the left button was released inside: on a label 65
// wide, x 64 counts and x 65 does not, so dragging off the control cancels the click.
bool TControl::ClickOnRelease(QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && widget_->isEnabled()) {
        auto* me = static_cast<QMouseEvent*>(e);
        TControl::WidgetEvent(e);
        if (me->button() == Qt::LeftButton && widget_->rect().contains(me->position().toPoint())) OnClick(this);
        return false;
    }
    return TControl::WidgetEvent(e);
}

// ============================================================= TWinControl
TWinControl::TWinControl(TWinControl* parent, QWidget* widget) : TControl(parent, widget) {}

TWinControl::~TWinControl() {
    // No more events reach this half-destroyed control.
    destroying_ = true;
    // ~TControl makes the same call later for the same widget, so Unregister must accept a widget
    // that is already out.
    qvn::ui::Unregister(QtWidget());
    // Children first, while this widget still exists.
    while (!children_.empty()) delete children_.back();
}

void TWinControl::ApplyFont() { TControl::ApplyFont(); }

void TWinControl::SetFocus() {
    TForm* f = ParentForm();
    if (!f || f == this) return;
    // Focusing a control of another visible form activates that form first.
    if (f->Visible() && !f->Active()) f->Activate();
    // From here on the form keeps the focus; Focused compares with the form's active control and
    // does not ask Qt.
    f->SetActiveControl(this);
}
bool TWinControl::Focused() const {
    TForm* f = ParentForm();
    return f && f->ActiveControl() == this;
}
// The widget is asked instead of enabled_, because Qt also counts a disabled ancestor: an enabled
// edit in a disabled panel cannot take the focus.
bool TWinControl::CanFocus() const { return TakesFocus() && QtWidget()->isEnabled() && Showing(); }

// ================================================================== TLabel
TLabel::TLabel(TWinControl* parent) : TControl(parent, new QLabel) {
    auto* l = static_cast<QLabel*>(QtWidget());
    // A caption such as "<b>" is shown as it is written; Qt would otherwise guess that it is rich
    // text.
    l->setTextFormat(Qt::PlainText);
    l->setMargin(0);
    l->setIndent(0);
    SetBounds(0, 0, 65, 13);
    UpdateText();
    ApplyFont();
    StackAsGraphic();
}

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    // The "&" marks are left out of the shown text, while caption_ keeps them for whoever reads
    // the caption.
    static_cast<QLabel*>(QtWidget())->setText(Q(qvn::ui::StripAccelerator(caption)));
    Fit();
}
void TLabel::SetAlignment(TAlignment a) {
    alignment_ = a;
    UpdateText();
}
void TLabel::SetLayout(TTextLayout l) {
    layout_ = l;
    UpdateText();
}
void TLabel::SetAutoSize(bool v) {
    autoSize_ = v;
    Fit();
}
void TLabel::SetWordWrap(bool v) {
    wordWrap_ = v;
    static_cast<QLabel*>(QtWidget())->setWordWrap(v);
    Fit();
}
void TLabel::SetTransparent(bool v) {
    // color_ is not touched, so turning transparency off again brings back the earlier colour.
    SetOpaque(!v);
    if (!v) ApplyColor();
}
void TLabel::SetColor(TColor c) { TControl::SetColor(c); }

void TLabel::UpdateText() {
    Qt::Alignment v = layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    static_cast<QLabel*>(QtWidget())->setAlignment(ToQAlign(alignment_) | v);
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    Fit();
}

// Sizes the label to its text. With word wrap the width is kept and the height follows; otherwise
// the widest line gives the width and the number of lines the height, an empty caption counting as
// one line of width 0. The widget is resized directly, so BoundsChanged does not run.
void TLabel::Fit() {
    if (!autoSize_) return;
    auto* l = static_cast<QLabel*>(QtWidget());
    QFontMetrics fm(l->font());
    QString text = l->text();
    int w, h;
    if (wordWrap_) {
        w = l->width();
        h = fm.boundingRect(QRect(0, 0, std::max(w, 1), 100000), Qt::TextWordWrap, text).height();
    } else {
        w = 0;
        for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
        h = fm.height() * int(std::max<qsizetype>(1, text.split('\n').size()));
    }
    // A right-justified label keeps its right edge: at x 100 and 65 wide that edge is 165, so a
    // text 40 wide moves the label to x 125. It must be read before the resize.
    int right = l->x() + l->width();
    l->resize(w, h);
    if (alignment_ == taRightJustify && !wordWrap_) l->move(right - w, l->y());
}

bool TLabel::WidgetEvent(QEvent* e) { return ClickOnRelease(e); }

// ================================================================== TPanel
TPanel::TPanel(TWinControl* parent) : TWinControl(parent, new QLabel) {
    // A QLabel serves as the panel's widget because it can draw both a frame and a centred
    // caption; child controls are placed inside it.
    auto* l = static_cast<QLabel*>(QtWidget());
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    KeepLookWhenDisabled(l);  // the library draws a disabled panel as an enabled one
    SetBounds(0, 0, 185, 41);
    TControl::SetColor(clBtnFace);
    UpdateFrame();
}

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QLabel*>(QtWidget())->setText(Q(qvn::ui::StripAccelerator(caption)));
}
void TPanel::SetAlignment(TAlignment a) {
    alignment_ = a;
    static_cast<QLabel*>(QtWidget())->setAlignment(ToQAlign(a) | Qt::AlignVCenter);
}
void TPanel::SetBevelOuter(TPanelBevel b) {
    outer_ = b;
    UpdateFrame();
}
void TPanel::SetBevelInner(TPanelBevel b) {
    inner_ = b;
    UpdateFrame();
}
void TPanel::SetBevelWidth(int w) {
    // At least 1, so that a bevel that is switched on is also seen.
    bevelWidth_ = std::max(1, w);
    UpdateFrame();
}
void TPanel::SetBorderStyle(TBorderStyle b) {
    border_ = b;
    UpdateFrame();
}

// Qt draws one frame where the panel may have two bevels, so their widths are added up and the
// outer bevel, if there is one, decides between raised and lowered. Raised outside, lowered
// inside, width 2 and a single border give a raised frame of 2 * 2 + 1 = 5 pixels.
void TPanel::UpdateFrame() {
    auto* l = static_cast<QLabel*>(QtWidget());
    int bevels = (outer_ == bvLowered || outer_ == bvRaised) + (inner_ == bvLowered || inner_ == bvRaised);
    TPanelBevel first = (outer_ == bvLowered || outer_ == bvRaised) ? outer_ : inner_;
    if (bevels > 0) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(first == bvLowered ? QFrame::Sunken : QFrame::Raised);
        l->setLineWidth(bevels * bevelWidth_ + (border_ == bsSingle ? 1 : 0));
    } else if (border_ == bsSingle) {
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        l->setLineWidth(1);
    } else {
        l->setFrameShape(QFrame::NoFrame);
    }
}

bool TPanel::WidgetEvent(QEvent* e) { return ClickOnRelease(e); }

// =============================================================== TGroupBox
TGroupBox::TGroupBox(TWinControl* parent) : TGroupBox(parent, new QGroupBox) {}
TGroupBox::TGroupBox(TWinControl* parent, QWidget* widget) : TWinControl(parent, widget) {
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    // Shown without accelerator; a literal "&" is doubled for Qt.
    static_cast<QGroupBox*>(QtWidget())->setTitle(Q(qvn::ui::StripAccelerator(caption)).replace("&", "&&"));
}

bool TGroupBox::WidgetEvent(QEvent* e) { return ClickOnRelease(e); }

// ================================================================= TButton
TButton::TButton(TWinControl* parent) : TButton(parent, new QPushButton) {}
TButton::TButton(TWinControl* parent, QWidget* widget) : TWinControl(parent, widget) { Init(); }

void TButton::Init() {
    auto* b = static_cast<QPushButton*>(QtWidget());
    // Otherwise Qt may treat a focused push button in a dialog as its default button; which button
    // Enter presses is the layer's decision.
    b->setAutoDefault(false);
    SetBounds(0, 0, 75, 25);
    // With no context object named, Qt takes the sender as the context. DisconnectHandlers relies
    // on this to find the connection, and the same holds for the other widgets connected in this
    // way.
    QObject::connect(b, &QPushButton::clicked, [this] {
        if (!destroying_) FromQt([this] { Click(); });
    });
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    SetButtonText(static_cast<QPushButton*>(QtWidget()), caption);
}
void TButton::SetDefault(bool v) {
    default_ = v;
    static_cast<QPushButton*>(QtWidget())->setDefault(v);
}
char TButton::Accelerator() const { return qvn::ui::AcceleratorOf(caption_); }
void TButton::ApplyFont() { TWinControl::ApplyFont(); }

void TButton::Click() {
    // The result is set before the handler runs, so a handler that sets another one has the last
    // word.
    if (TForm* f = ParentForm(); f && modalResult_ != mrNone) f->SetModalResult(modalResult_);
    OnClick(this);
}

// ================================================================= TBitBtn
TBitBtn::TBitBtn(TWinControl* parent) : TButton(parent), glyph_(std::make_unique<TBitmap>()) {
    // The glyph can be changed at any time through its own methods; this passes each reported
    // change on to the button.
    glyph_->OnChange = [this] { GlyphChanged(); };
}
TBitBtn::~TBitBtn() = default;

void TBitBtn::GlyphChanged() {
    auto* b = static_cast<QPushButton*>(QtWidget());
    QPixmap pm = qvn::ui::ToPixmap(*glyph_);
    b->setIcon(QIcon(pm));
    // Qt would otherwise scale a larger picture down to its standard icon size.
    b->setIconSize(pm.size());
}

void TBitBtn::SetKind(TBitBtnKind k) {
    kind_ = k;
    struct KindInfo {
        const char* caption;
        int result;
        bool isDefault, isCancel;
        const char* glyph;  // built-in picture, or none
    };
    // Indexed by the kind, so the rows must stay in the order of TBitBtnKind, and a new kind needs
    // its row at the same place.
    static const KindInfo kinds[] = {
        {nullptr, mrNone, false, false, nullptr},      {"OK", mrOk, true, false, "BBOK"},
        {"Cancel", mrCancel, false, true, "BBCANCEL"}, {"&Help", mrNone, false, false, nullptr},
        {"&Yes", mrYes, true, false, "BBOK"},          {"&No", mrNo, false, true, nullptr},
        {"&Close", mrNone, false, false, nullptr},     {"Abort", mrAbort, false, true, nullptr},
        {"&Retry", mrRetry, false, false, nullptr},    {"&Ignore", mrIgnore, false, false, nullptr},
        {"&All", mrAll, false, false, nullptr},
    };
    const KindInfo& info = kinds[k];
    // The first row is the one without a caption: it changes kind_ and leaves caption, result and
    // glyph as they were. A kind without a built-in picture likewise leaves the present glyph.
    if (!info.caption) return;
    SetCaption(info.caption);
    SetModalResult(info.result);
    SetDefault(info.isDefault);
    SetCancel(info.isCancel);
    if (info.glyph) glyph_->LoadFromResourceName(info.glyph);
}

// A close button closes its form and returns, so neither its modal result nor its OnClick is used.
// Outside a form it acts as an ordinary button.
void TBitBtn::Click() {
    if (kind_ == bkClose) {
        if (TForm* f = ParentForm()) {
            f->Close();
            return;
        }
    }
    TButton::Click();
}

// ============================================================ TSpeedButton
TSpeedButton::TSpeedButton(TWinControl* parent) : TControl(parent, new QToolButton), glyph_(std::make_unique<TBitmap>()) {
    auto* b = static_cast<QToolButton*>(QtWidget());
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetBounds(0, 0, 23, 22);
    glyph_->OnChange = [this] { GlyphChanged(); };
    QObject::connect(b, &QToolButton::clicked, [this] {
        if (!destroying_) FromQt([this] { Click(); });
    });
    StackAsGraphic();
}
TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    SetButtonText(static_cast<QToolButton*>(QtWidget()), caption);
    // The choice between picture alone and picture beside text depends on whether the caption is
    // empty, so it is made again.
    GlyphChanged();
}
void TSpeedButton::SetFlat(bool v) {
    flat_ = v;
    static_cast<QToolButton*>(QtWidget())->setAutoRaise(v);
}
void TSpeedButton::SetDown(bool v) {
    down_ = v;
    auto* b = static_cast<QToolButton*>(QtWidget());
    QSignalBlocker block(b);
    // Qt ignores setChecked on a button that is not checkable, so this comes first. A button
    // outside a group becomes checkable just for the time it is held down from code.
    b->setCheckable(groupIndex_ > 0 || v);
    b->setChecked(v);
    // Pressing one button of a group releases the others under the same parent. The inner call
    // passes false and so goes no further, and no OnClick runs for the released buttons.
    if (v && groupIndex_ > 0 && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
            if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) other->SetDown(false);
        }
    }
}
char TSpeedButton::Accelerator() const { return qvn::ui::AcceleratorOf(caption_); }

void TSpeedButton::GlyphChanged() {
    auto* b = static_cast<QToolButton*>(QtWidget());
    const QPixmap pm = qvn::ui::ToPixmap(*glyph_);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
    if (pm.isNull())
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else
        b->setToolButtonStyle(caption_.empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::Click() {
    // Qt may already have flipped the widget, so the state is set again from down_. In a group a
    // raised button goes down, and a lowered one comes up if allowAllUp_ is set and stays down
    // otherwise; outside a group the button springs back. OnClick runs in each case.
    if (groupIndex_ > 0) SetDown(down_ && allowAllUp_ ? false : true);
    else SetDown(false);
    OnClick(this);
}

// =============================================================== TCheckBox
TCheckBox::TCheckBox(TWinControl* parent) : TWinControl(parent, new WholeCheckBox) {
    auto* b = static_cast<QCheckBox*>(QtWidget());
    SetBounds(0, 0, 97, 17);
    QObject::connect(b, &QCheckBox::toggled, [this](bool on) {
        // A signal that brings no news is dropped; checked_ is set before the handler, which can
        // therefore read the new state.
        if (destroying_ || on == checked_) return;
        FromQt([this, on] {
            checked_ = on;
            OnClick(this);
        });
    });
}

void TCheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    SetButtonText(static_cast<QCheckBox*>(QtWidget()), caption);
}
void TCheckBox::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    {
        // The block ends with these braces, before OnClick, so the widget's signals are not muted
        // while the handler runs. The handler is called directly and not through FromQt, so its
        // exceptions reach whoever set the value.
        QSignalBlocker block(QtWidget());
        static_cast<QCheckBox*>(QtWidget())->setChecked(v);
    }
    OnClick(this);
}
void TCheckBox::SetAlignment(TAlignment a) {
    alignment_ = a;
    // Left-justified means that the text stands to the left of the box; reversing the layout
    // direction is how Qt swaps the two.
    QtWidget()->setLayoutDirection(a == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}
char TCheckBox::Accelerator() const { return qvn::ui::AcceleratorOf(caption_); }

// ============================================================ TRadioButton
TRadioButton::TRadioButton(TWinControl* parent) : TWinControl(parent, new WholeRadioButton) {
    auto* b = static_cast<QRadioButton*>(QtWidget());
    // Qt's own grouping would uncheck siblings without their checked_ being changed.
    b->setAutoExclusive(false);  // the layer keeps the group itself
    // Its Color fills the background: Qt would fill a button with the button face.
    b->setBackgroundRole(QPalette::Window);
    SetBounds(0, 0, 113, 17);
    QObject::connect(b, &QRadioButton::clicked, [this] {
        if (destroying_) return;
        FromQt([this] {
            // With Qt's grouping off, a click on a checked button has already unchecked the
            // widget, so the mark has to be put back.
            if (checked_) ShowState();  // a click on a checked button changes nothing
            else SetChecked(true);
        });
    });
}

void TRadioButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    SetButtonText(static_cast<QRadioButton*>(QtWidget()), caption);
}
void TRadioButton::ShowState() {
    QSignalBlocker block(QtWidget());
    static_cast<QRadioButton*>(QtWidget())->setChecked(checked_);
}
void TRadioButton::SetChecked(bool v) {
    if (v == checked_) {
        ShowState();
        return;
    }
    checked_ = v;
    ShowState();
    // Unchecking from code runs no handler and may leave the whole group without a checked button.
    if (!v) return;
    if (Parent()) {
        // The group is made up of the radio buttons directly under the same parent. They are
        // cleared silently and before OnClick, so the handler finds this button as the one
        // checked.
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
            if (other && other != this && other->checked_) {
                other->checked_ = false;
                other->ShowState();
            }
        }
    }
    OnClick(this);
}
char TRadioButton::Accelerator() const { return qvn::ui::AcceleratorOf(caption_); }

// ============================================================= TRadioGroup
TRadioGroup::TRadioGroup(TWinControl* parent) : TGroupBox(parent) {
    items_.OnChange = [this] { Rebuild(); };
}
// From here on a change of the list no longer reaches Rebuild, which would work on a group being
// destroyed.
TRadioGroup::~TRadioGroup() { items_.OnChange = nullptr; }

QWidget* TRadioGroup::ItemWidget(int index) const {
    return index >= 0 && index < int(buttons_.size()) ? buttons_[std::size_t(index)] : nullptr;
}

// Fits the buttons to the list by adding or removing at the end and reusing the rest, so the
// button just clicked survives a handler that merely changes the texts.
void TRadioGroup::Rebuild() {
    while (int(buttons_.size()) > items_.Count()) {
        QWidget* b = buttons_.back();
        buttons_.pop_back();
        DisconnectHandlers(b);
        if (qvn::ui::HandlerDepth() > 0) {  // maybe the button being clicked
            b->hide();
            b->deleteLater();
        } else {
            delete b;
        }
    }
    while (int(buttons_.size()) < items_.Count()) {
        auto* b = new WholeRadioButton(QtWidget());
        b->setAutoExclusive(false);
        // Captured by value. It stays right because buttons come and go at the end alone, so a
        // button keeps its number for life.
        int index = int(buttons_.size());
        QObject::connect(b, &QRadioButton::clicked, [this, index] {
            if (!destroying_) FromQt([this, index] { UserPicked(index); });
        });
        // Qt leaves a child hidden when it is added to a parent that is already shown.
        b->show();
        buttons_.push_back(b);
    }
    for (int i = 0; i < items_.Count(); ++i) SetButtonText(static_cast<QRadioButton*>(buttons_[std::size_t(i)]), items_[i]);
    // A selection beyond the end moves to the last item without OnClick: index 3 of four items
    // becomes 1 when two remain, and -1 when none do.
    if (itemIndex_ >= items_.Count()) itemIndex_ = items_.Count() - 1;
    ShowSelection();
    ApplyFont();
    Arrange();
}

void TRadioGroup::ApplyFont() {
    TGroupBox::ApplyFont();
    // The item buttons are bare Qt widgets and not controls, so the font chain does not reach
    // them; font and colours are copied from the box.
    for (QWidget* b : buttons_) {
        b->setFont(QtWidget()->font());
        b->setPalette(QtWidget()->palette());
    }
}

void TRadioGroup::Arrange() {
    if (buttons_.empty()) return;
    int count = int(buttons_.size());
    // Rounded up, and the columns are filled one after the other. Five items in two columns give 3
    // per column; in a box 185 by 105 with a font 13 high, each button is 87 wide and 29 high, and
    // item 3 starts the second column at x 95, y 14. SetColumns keeps the divisor at 1 or more.
    int perCol = (count + columns_ - 1) / columns_;
    int buttonWidth = (Width() - 10) / columns_;
    int fontHeight = QFontMetrics(QtWidget()->font()).height();
    int room = Height() - fontHeight - 5;
    int buttonHeight = room / perCol;
    // Half of the pixels lost in the division go above the first row: 86 pixels for 3 rows give 28
    // each and leave 2, so the rows start 1 lower.
    int topMargin = fontHeight + 1 + (room % perCol) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[std::size_t(i)]->setGeometry((i / perCol) * buttonWidth + 8, (i % perCol) * buttonHeight + topMargin,
                                              buttonWidth, buttonHeight);
}

void TRadioGroup::SetColumns(int c) {
    columns_ = std::clamp(c, 1, 16);
    Arrange();
}

void TRadioGroup::ShowSelection() {
    for (int i = 0; i < int(buttons_.size()); ++i) {
        auto* b = static_cast<QRadioButton*>(buttons_[std::size_t(i)]);
        QSignalBlocker block(b);
        b->setChecked(i == itemIndex_);
    }
}

void TRadioGroup::SetItemIndex(int index) {
    // An index out of range goes to the nearest valid one, where a combo box would take it as no
    // selection. With an empty list both limits are -1.
    index = std::clamp(index, -1, items_.Count() - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ShowSelection();
    if (index >= 0) OnClick(this);  // a button became checked
}

void TRadioGroup::UserPicked(int index) {
    if (index == itemIndex_) {
        // The click has already unchecked the chosen button in Qt, so it is marked again; OnClick
        // does not run, as nothing new was chosen.
        ShowSelection();
        return;
    }
    SetItemIndex(index);
}

// Passes over the group box's click handling: here OnClick means a new selection, so a click on
// the bare face of the box must not run it.
bool TRadioGroup::WidgetEvent(QEvent* e) { return TControl::WidgetEvent(e); }

// =============================================================== TComboBox
TComboBox::TComboBox(TWinControl* parent) : TWinControl(parent, new QComboBox) {
    auto* c = static_cast<QComboBox*>(QtWidget());
    SetBounds(0, 0, 145, 21);
    items_.OnChange = [this] { Rebuild(); };
    items_.OnReplace = [this] { itemIndex_ = -1; };
    SetStyle(csDropDown);
    // Qt emits activated for a choice by the user and not for an index set from code, so setting
    // ItemIndex runs no handler.
    QObject::connect(c, &QComboBox::activated, [this](int index) {
        if (!destroying_ && !rebuilding_) FromQt([this, index] { UserPicked(index); });
    });
}
TComboBox::~TComboBox() {
    items_.OnChange = nullptr;
    items_.OnReplace = nullptr;
}

void TComboBox::SetStyle(TComboBoxStyle s) {
    style_ = s;
    auto* c = static_cast<QComboBox*>(QtWidget());
    // Read before setEditable, which creates or deletes the edit field that holds the text.
    std::string text = Text();
    c->setEditable(s != csDropDownList);
    if (QLineEdit* e = c->lineEdit()) {
        c->setCompleter(nullptr);
        // Otherwise Qt would add a typed text to its own list on Enter, and the widget's list
        // would no longer match items_.
        c->setInsertPolicy(QComboBox::NoInsert);
        // Setting an editable style twice keeps the same edit field; without this the handler
        // would be connected twice and run twice per key.
        QObject::disconnect(e, &QLineEdit::textEdited, nullptr, nullptr);
        QObject::connect(e, &QLineEdit::textEdited, [this] {
            if (destroying_) return;
            FromQt([this] {
                // Typed text ends the selection, even when it happens to equal an item.
                itemIndex_ = -1;
                OnChange(this);
            });
        });
        QSignalBlocker block(e);
        ShowText(e, Q(text));
    }
    ApplyFont();
}

void TComboBox::SetDropDownCount(int n) {
    dropDownCount_ = n;
    static_cast<QComboBox*>(QtWidget())->setMaxVisibleItems(std::max(1, n));
}

// Carries a changed list over to the widget while keeping the text and the chosen item. With "B"
// chosen in A, B, C, removing A moves the index from 1 to 0; if "B" itself is removed, the index
// becomes -1 and the text of an editable box remains.
void TComboBox::Rebuild() {
    auto* c = static_cast<QComboBox*>(QtWidget());
    std::string text = Text();
    // The chosen item stays chosen where it moved to; gone, nothing is.
    const QString chosen = itemIndex_ >= 0 && itemIndex_ < c->count() ? c->itemText(itemIndex_) : QString();
    if (itemIndex_ >= 0 && (itemIndex_ >= items_.Count() || Q(items_[itemIndex_]) != chosen)) {
        itemIndex_ = -1;
        for (int i = 0; i < items_.Count(); ++i)
            if (Q(items_[i]) == chosen) {
                itemIndex_ = i;
                break;
            }
    }
    rebuilding_ = true;
    {
        QSignalBlocker block(c);
        // The list-only style has no edit field; QSignalBlocker accepts the null pointer and then
        // does nothing.
        QSignalBlocker blockEdit(c->lineEdit());
        c->clear();
        for (const auto& s : items_) c->addItem(Q(s));
        c->setCurrentIndex(itemIndex_);
        // Refilling the list has changed the edit field too, so the saved text is forced back,
        // even if it looks the same, to return the view to its start.
        if (c->lineEdit()) ShowText(c->lineEdit(), Q(text), true);
    }
    rebuilding_ = false;
}

void TComboBox::SetItemIndex(int index) {
    // An index out of range means no selection, which also empties an editable box.
    if (index < -1 || index >= items_.Count()) index = -1;
    itemIndex_ = index;
    auto* c = static_cast<QComboBox*>(QtWidget());
    QSignalBlocker block(c);
    QSignalBlocker blockEdit(c->lineEdit());
    c->setCurrentIndex(index);
    if (c->lineEdit()) ShowText(c->lineEdit(), index >= 0 ? Q(items_[index]) : QString(), true);
}

std::string TComboBox::Text() const {
    auto* c = static_cast<QComboBox*>(QtWidget());
    if (c->lineEdit()) return S(c->lineEdit()->text());
    return S(c->currentText());
}

void TComboBox::SetText(const std::string& text) {
    auto* c = static_cast<QComboBox*>(QtWidget());
    if (QLineEdit* e = c->lineEdit()) {
        QSignalBlocker block(e);
        ShowText(e, Q(text));
        // The text alone counts here: no item becomes chosen, even if one has this very text. In
        // the list-only style below, a text has to be an item to be shown at all.
        itemIndex_ = -1;
    } else {
        SetItemIndex(items_.IndexOf(text));
    }
}

void TComboBox::UserPicked(int index) {
    if (index < 0 || index >= items_.Count()) return;
    itemIndex_ = index;
    auto* c = static_cast<QComboBox*>(QtWidget());
    {
        QSignalBlocker block(c);
        QSignalBlocker blockEdit(c->lineEdit());
        c->setCurrentIndex(index);
        if (c->lineEdit()) ShowText(c->lineEdit(), Q(items_[index]), true);
    }
    // One choice runs both handlers, OnClick first, with the new index and text already in place
    // for either.
    OnClick(this);
    OnChange(this);
}

void TComboBox::SetColor(TColor c) {
    TControl::SetColor(c);
    // Entry fields are painted with the Base role, so the Window colour set above would not show
    // in them. The inner edit field gets the colour separately.
    SetPaletteColor(QtWidget(), QPalette::Base, qvn::ui::ToQColor(c));
    if (auto* e = static_cast<QComboBox*>(QtWidget())->lineEdit())
        SetPaletteColor(e, QPalette::Base, qvn::ui::ToQColor(c));
}

void TComboBox::ApplyFont() {
    TWinControl::ApplyFont();
    // The inner edit field is no control of the layer, so font, colour and disabled grey are
    // handed on to it here.
    if (auto* e = static_cast<QComboBox*>(QtWidget())->lineEdit()) {
        e->setFont(QtWidget()->font());
        SetTextColor(e, qvn::ui::ToQColor(Font()->Color()), !Enabled());
    }
}

// =================================================================== TEdit
TEdit::TEdit(TWinControl* parent) : TWinControl(parent, new QLineEdit) {
    auto* e = static_cast<QLineEdit*>(QtWidget());
    SetBounds(0, 0, 121, 21);
    // textChanged comes for typing and for text set from code, so OnChange runs for both. ShowText
    // leaves an equal text alone, so setting the same text again runs nothing.
    QObject::connect(e, &QLineEdit::textChanged, [this] {
        if (!destroying_) FromQt([this] { OnChange(this); });
    });
}

std::string TEdit::Text() const { return S(static_cast<QLineEdit*>(QtWidget())->text()); }
void TEdit::SetText(const std::string& text) { ShowText(static_cast<QLineEdit*>(QtWidget()), Q(text)); }
void TEdit::SetPasswordChar(char c) {
    passwordChar_ = c;
    // A zero character shows the text plainly. For the rest only the mode is passed on; the mask
    // character drawn is Qt's own.
    static_cast<QLineEdit*>(QtWidget())->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}
bool TEdit::ReadOnly() const { return static_cast<QLineEdit*>(QtWidget())->isReadOnly(); }
void TEdit::SetReadOnly(bool v) { static_cast<QLineEdit*>(QtWidget())->setReadOnly(v); }
void TEdit::SetMaxLength(int n) {
    maxLength_ = std::max(0, n);
    // 0 means no limit of the control's own; 32767 is Qt's default limit.
    static_cast<QLineEdit*>(QtWidget())->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}
// The whole text selected with the cursor at its start: typing replaces it,
// and the start stays in view.
void TEdit::SelectAll() {
    auto* e = static_cast<QLineEdit*>(QtWidget());
    // The negative length selects backwards: for "1234" the selection starts at 4 and runs -4,
    // which leaves the cursor at 0.
    e->setSelection(int(e->text().size()), -int(e->text().size()));
}
std::string TEdit::SelText() const { return S(static_cast<QLineEdit*>(QtWidget())->selectedText()); }
void TEdit::SetColor(TColor c) {
    TControl::SetColor(c);
    SetPaletteColor(QtWidget(), QPalette::Base, qvn::ui::ToQColor(c));
}
void TEdit::ApplyFont() { TWinControl::ApplyFont(); }

// =============================================================== TTrackBar
TTrackBar::TTrackBar(TWinControl* parent) : TWinControl(parent, new QSlider(Qt::Horizontal)) {
    auto* s = static_cast<QSlider*>(QtWidget());
    SetBounds(0, 0, 150, 45);
    ShowState();
    // A drag arrives here and goes through SetPosition. ShowState blocks the slider's signals, so
    // writing the value back does not call this again.
    QObject::connect(s, &QSlider::valueChanged, [this](int v) {
        if (!destroying_) FromQt([this, v] { SetPosition(v); });
    });
}

void TTrackBar::ShowState() {
    auto* s = static_cast<QSlider*>(QtWidget());
    QSignalBlocker block(s);
    s->setOrientation(orientation_ == trVertical ? Qt::Vertical : Qt::Horizontal);
    // Qt's vertical slider has its minimum at the bottom.
    s->setInvertedAppearance(orientation_ == trVertical);
    // Turned round together with the appearance, so that the arrow keys still move the thumb the
    // way they point.
    s->setInvertedControls(orientation_ == trVertical);
    // The range goes before the value, because Qt clamps a value to the range it has at that
    // moment.
    s->setRange(min_, max_);
    s->setValue(position_);
    s->setTickInterval(frequency_);
    s->setPageStep(pageSize_);
    s->setSingleStep(lineSize_);
    QSlider::TickPosition t = QSlider::NoTicks;
    if (tickStyle_ != tsNone) {
        if (tickMarks_ == tmBoth) t = QSlider::TicksBothSides;
        else if (tickMarks_ == tmTopLeft) t = QSlider::TicksAbove;
        else t = QSlider::TicksBelow;
    }
    s->setTickPosition(t);
}

void TTrackBar::SetRange(int min, int max) {
    // Since SetMin and SetMax each check against the other limit, their order matters: going from
    // 0..10 to 20..30 needs SetMax(30) first, as SetMin(20) would throw. Nothing has been changed
    // when this throws.
    if (max < min) throw Exception("TTrackBar property out of range");
    min_ = min;
    max_ = max;
    int p = std::clamp(position_, min_, max_);
    ShowState();
    // OnChange runs just when the new range pushes the position: 8 in 0..10 becomes 5 with
    // SetMax(5), while 3 stays and runs nothing.
    if (p != position_) {
        position_ = p;
        ShowState();
        OnChange(this);
    }
}
void TTrackBar::SetMin(int v) { SetRange(v, max_); }
void TTrackBar::SetMax(int v) { SetRange(min_, v); }
void TTrackBar::SetPosition(int v) {
    v = std::clamp(v, min_, max_);
    if (v == position_) {
        // The field is unchanged, but the slider may stand elsewhere after a drag, so it is drawn
        // again; OnChange does not run.
        ShowState();
        return;
    }
    position_ = v;
    ShowState();
    OnChange(this);
}
void TTrackBar::SetOrientation(TTrackBarOrientation o) {
    orientation_ = o;
    ShowState();
}
void TTrackBar::SetFrequency(int f) {
    frequency_ = f;
    ShowState();
}
void TTrackBar::SetPageSize(int p) {
    pageSize_ = p;
    ShowState();
}
void TTrackBar::SetLineSize(int l) {
    lineSize_ = l;
    ShowState();
}
void TTrackBar::SetTickMarks(TTickMark t) {
    tickMarks_ = t;
    ShowState();
}
void TTrackBar::SetTickStyle(TTickStyle t) {
    tickStyle_ = t;
    ShowState();
}

// ================================================================= TUpDown
TUpDown::TUpDown(TWinControl* parent) : TWinControl(parent, new QWidget) {
    auto* up = new QToolButton(QtWidget());
    auto* down = new QToolButton(QtWidget());
    for (QToolButton* b : {up, down}) {
        b->setFocusPolicy(Qt::NoFocus);
        // An arrow held down clicks again and again, and each of these clicks runs ArrowPressed.
        b->setAutoRepeat(true);
        b->show();
    }
    // Stored before SetOrientation is called, which reaches the buttons through these fields.
    up_ = up;
    down_ = down;
    QObject::connect(up, &QToolButton::clicked, [this] {
        if (!destroying_) FromQt([this] { ArrowPressed(btNext); });
    });
    QObject::connect(down, &QToolButton::clicked, [this] {
        if (!destroying_) FromQt([this] { ArrowPressed(btPrev); });
    });
    SetBounds(0, 0, 17, 25);
    SetOrientation(udVertical);
}

void TUpDown::SetOrientation(TUDOrientation o) {
    orientation_ = o;
    static_cast<QToolButton*>(up_)->setArrowType(o == udVertical ? Qt::UpArrow : Qt::RightArrow);
    static_cast<QToolButton*>(down_)->setArrowType(o == udVertical ? Qt::DownArrow : Qt::LeftArrow);
    Arrange();
}

void TUpDown::Arrange() {
    int w = Width(), h = Height();
    if (orientation_ == udVertical) {
        // The second button takes the odd pixel: a height of 25 gives 12 to the upper arrow and 13
        // to the lower, leaving no gap.
        up_->setGeometry(0, 0, w, h / 2);
        down_->setGeometry(0, h / 2, w, h - h / 2);
    } else {
        down_->setGeometry(0, 0, w / 2, h);
        up_->setGeometry(w / 2, 0, w - w / 2, h);
    }
}

QWidget* TUpDown::ArrowWidget(TUDBtnType which) const { return which == btNext ? up_ : down_; }

// The limits are put in order first, because Min may be larger than Max and std::clamp requires
// ordered limits.
int TUpDown::Clamp(int v) const { return std::clamp(v, std::min(min_, max_), std::max(min_, max_)); }
// A new limit does not move the present position; the next SetPosition or arrow press brings it
// into range.
void TUpDown::SetMin(int v) { min_ = v; }
void TUpDown::SetMax(int v) { max_ = v; }
void TUpDown::SetPosition(int v) { position_ = Clamp(v); }

void TUpDown::ArrowPressed(TUDBtnType which) {
    // With Min 100, Max 0 and an increment of 5, the up arrow takes 50 to 45. OnClick also runs at
    // the end of the range, where the position stays.
    int toward = max_ >= min_ ? 1 : -1;  // the up arrow moves towards Max
    int delta = increment_ * toward * (which == btNext ? 1 : -1);
    position_ = Clamp(position_ + delta);
    OnClick(this, which);
}

// ============================================================ TProgressBar
TProgressBar::TProgressBar(TWinControl* parent) : TWinControl(parent, new QProgressBar) {
    auto* p = static_cast<QProgressBar*>(QtWidget());
    p->setTextVisible(false);
    // A disabled bar only takes no input: it keeps its colours.
    KeepLookWhenDisabled(p);
    SetBounds(0, 0, 150, 16);
    ShowState();
}

void TProgressBar::ShowState() {
    auto* p = static_cast<QProgressBar*>(QtWidget());
    p->setOrientation(orientation_ == pbVertical ? Qt::Vertical : Qt::Horizontal);
    if (max_ > min_) {
        p->setRange(min_, max_);
        p->setValue(position_);
    } else {
        // Qt shows a busy animation for an empty range; show an empty bar.
        p->setRange(0, 1);
        p->setValue(0);
    }
}

void TProgressBar::SetMin(int v) {
    min_ = v;
    // The upper limit is never below the lower one here, as std::clamp requires: Min 10 with Max 5
    // gives position 10. SetMax secures its lower limit in the same way.
    position_ = std::clamp(position_, min_, std::max(min_, max_));
    ShowState();
}
void TProgressBar::SetMax(int v) {
    max_ = v;
    position_ = std::clamp(position_, std::min(min_, max_), max_);
    ShowState();
}
void TProgressBar::SetPosition(int v) {
    position_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    ShowState();
}
// Stops at the end of the range and does not start over.
void TProgressBar::StepIt() { SetPosition(position_ + step_); }
void TProgressBar::StepBy(int delta) { SetPosition(position_ + delta); }
void TProgressBar::SetOrientation(TProgressBarOrientation o) {
    orientation_ = o;
    ShowState();
}

// ================================================================== TImage
TImage::TImage(TWinControl* parent) : TControl(parent, new QLabel), picture_(std::make_unique<TBitmap>()) {
    SetBounds(0, 0, 105, 105);
    picture_->OnChange = [this] { ShowPicture(); };
    StackAsGraphic();
}
TImage::~TImage() = default;

void TImage::LoadFromFile(const std::string& fileName) {
    // Writes the image directly, past the bitmap's own methods and so without its OnChange; the
    // picture therefore has to be shown by hand.
    picture_->impl()->image = qvn::ui::LoadPicture(fileName, nullptr);
    ShowPicture();
}
void TImage::SetStretch(bool v) {
    stretch_ = v;
    ShowPicture();
}
void TImage::SetCenter(bool v) {
    center_ = v;
    ShowPicture();
}
void TImage::ShowPicture() {
    auto* l = static_cast<QLabel*>(QtWidget());
    // Stretched, the picture fills the control whatever its proportions; otherwise it keeps its
    // size and is cut off at the control's edge.
    l->setScaledContents(stretch_);
    l->setAlignment(center_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    l->setPixmap(qvn::ui::ToPixmap(*picture_));
}
TCanvas* TImage::Canvas() {
    // As the library: drawing on an image without a picture gives it a
    // white one of the image's size.
    if (picture_->Empty()) picture_->SetSize(Width(), Height());
    return picture_->Canvas();
}
bool TImage::WidgetEvent(QEvent* e) { return ClickOnRelease(e); }

// ================================================================== TChart
TChart::TChart(TWinControl* parent) : TWinControl(parent, new QWidget) { SetBounds(0, 0, 400, 250); }

TLineSeries* TChart::AddSeries() {
    // Each series is allocated on its own, so the pointer handed out stays valid when the list
    // grows. The chart owns the series, and callers must not delete it.
    series_.push_back(std::make_unique<TLineSeries>());
    return series_.back().get();
}

// ================================================================== TTimer
struct TTimer::Impl {
    QTimer timer;
};

TTimer::TTimer() : impl_(std::make_unique<Impl>()) {
    // The Qt timer is a member and its own context, so the connection ends with the TTimer and no
    // tick comes after that.
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] { FromQt([this] { Tick(); }); });
    Update();
}
TTimer::~TTimer() = default;

void TTimer::Update() {
    // Starting a running timer begins a full new period. An interval of 0 or less stops it while
    // enabled_ stays as it is, so a later positive interval sets it going again.
    if (enabled_ && interval_ > 0) impl_->timer.start(interval_);
    else impl_->timer.stop();
}
void TTimer::SetEnabled(bool v) {
    // Enabling a running timer again must not reach Update, which would restart the period and put
    // off the next tick; SetInterval does the same for an equal interval.
    if (v == enabled_) return;
    enabled_ = v;
    Update();
}
void TTimer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Update();
}
void TTimer::Tick() { OnTimer(this); }
