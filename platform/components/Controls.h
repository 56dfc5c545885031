#pragma once
// The controls of the component layer. Each control owns one Qt widget; a
// windowed control (TWinControl) owns its child controls and deletes them
// with itself. No Qt type but the opaque QWidget appears here.
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/components/Core.h"
#include "platform/components/Graphics.h"

class QWidget;
class QEvent;
class TWinControl;
class TForm;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;
// OnMouseUp(Sender, Button, Shift, X, Y): X and Y in the control's client pixels.
using TMouseEvent = TEvent<TMouseButton, TShiftState, int, int>;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// Non-visual parts of a window (timer, dialogs) and the base of the controls.
class TComponent : public TObject {
public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

private:
    std::string name_;
    int tag_ = 0;
};

class TControl : public TComponent {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    TForm* ParentForm() const;  // the form the control sits on (itself for a form)

    // Geometry in pixels of the parent's client area.
    virtual int Left() const;
    virtual int Top() const;
    virtual int Width() const;
    virtual int Height() const;
    virtual void SetLeft(int v);
    virtual void SetTop(int v);
    virtual void SetWidth(int v);
    virtual void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);

    // The control's own flag; Showing() tells whether it can be seen (its
    // form and all parents visible too).
    virtual bool Visible() const;
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Showing() const;
    // The control's own flag; a disabled parent disables its children too.
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    TColor Color() const { return color_; }
    virtual void SetColor(TColor c);
    // The control's font; it follows the parent's font until changed.
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);

    void BringToFront();
    void SendToBack();
    void Invalidate();
    // Paints the control at once, not with the next pass of the event loop.
    void Repaint();
    void Refresh() { Invalidate(); }

    TNotifyEvent OnClick;
    TMouseEvent OnMouseUp;

    // For the layer and its test helpers only; windows never touch it.
    QWidget* QtWidget() const { return widget_; }
    // Runs the event handling of the control for an event on its widget
    // (called by the layer's dispatcher); true consumes the event.
    virtual bool WidgetEvent(QEvent* e);
    // Keyboard focus in the library's sense: the form's active control.
    virtual bool TakesFocus() const { return false; }
    // Accepts typed characters (so a plain key is not an accelerator).
    virtual bool AcceptsText() const { return false; }
    // The caption's accelerator character in lower case, or 0.
    virtual char Accelerator() const { return 0; }
    // Runs what the accelerator key does (click, check...).
    virtual void AcceleratorPressed() {}
    // Draws its text grey while disabled (all but panels, as the library).
    virtual bool GreysWhenDisabled() const { return true; }

protected:
    TControl(TWinControl* parent, QWidget* widget);
    virtual void ApplyFont();
    // Event handling of controls without a click of their own (labels,
    // panels, group boxes, images): a left release inside runs OnClick.
    bool ClickOnRelease(QEvent* e);
    virtual void ApplyColor();
    void SetOpaque(bool opaque);
    // Runs after every change of the geometry.
    virtual void BoundsChanged() {}
    // Graphic controls (labels, images, speed buttons) lie under every
    // windowed sibling, as the library drew them on the parent itself.
    void StackAsGraphic();
    bool opaque_ = false;
    bool destroying_ = false;

private:
    friend class TWinControl;
    void ParentFontChanged(const TFont& f);
    void LoseFocus();
    QWidget* widget_;
    TWinControl* parent_ = nullptr;
    TFont font_;
    bool parentFont_ = true;
    bool inParentFont_ = false;
    bool inConstructor_ = false;
    TColor color_ = clBtnFace;
    bool enabled_ = true;
    bool visible_ = true;
    std::string hint_;
    bool showHint_ = false;
};

class TWinControl : public TControl {
public:
    ~TWinControl() override;
    int ControlCount() const { return int(children_.size()); }
    TControl* Controls(int index) const { return children_.at(std::size_t(index)); }

    // Makes this control the form's active control: OnExit of the one that
    // had the focus runs first, then OnEnter of this one.
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;
    bool TakesFocus() const override { return true; }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    TWinControl(TWinControl* parent, QWidget* widget);
    void ApplyFont() override;

private:
    friend class TControl;
    std::vector<TControl*> children_;
};

// ------------------------------------------------------------------ label
class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout l);
    // AutoSize (on by default) fits the label to its caption; a
    // right-justified label keeps its right edge.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    // Transparent: the parent shows through (the default until a colour is set).
    bool Transparent() const { return !opaque_; }
    void SetTransparent(bool v);
    void SetColor(TColor c) override;
    bool WidgetEvent(QEvent* e) override;

protected:
    void ApplyFont() override;

private:
    void UpdateText();
    void Fit();
    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

// ------------------------------------------------------------------ panel
enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TPanelBevel BevelOuter() const { return outer_; }
    void SetBevelOuter(TPanelBevel b);
    TPanelBevel BevelInner() const { return inner_; }
    void SetBevelInner(TPanelBevel b);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w);
    TBorderStyle BorderStyle() const { return border_; }
    void SetBorderStyle(TBorderStyle b);
    bool TakesFocus() const override { return false; }
    bool GreysWhenDisabled() const override { return false; }
    bool WidgetEvent(QEvent* e) override;

private:
    void UpdateFrame();
    std::string caption_;
    TAlignment alignment_ = taCenter;
    TPanelBevel outer_ = bvRaised;
    TPanelBevel inner_ = bvNone;
    int bevelWidth_ = 1;
    TBorderStyle border_ = bsNone;
};

// -------------------------------------------------------------- group box
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool TakesFocus() const override { return false; }
    bool WidgetEvent(QEvent* e) override;

protected:
    TGroupBox(TWinControl* parent, QWidget* widget);

private:
    std::string caption_;
};

// ---------------------------------------------------------------- buttons
enum TModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
    mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

class TButton : public TWinControl {
public:
    explicit TButton(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // Enter on the form presses the default button, Escape the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r) { modalResult_ = r; }
    // What a press does: the form's ModalResult takes the button's, then OnClick.
    virtual void Click();
    char Accelerator() const override;
    void AcceleratorPressed() override { Click(); }

protected:
    TButton(TWinControl* parent, QWidget* widget);
    void ApplyFont() override;

private:
    void Init();
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = mrNone;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TWinControl* parent);
    ~TBitBtn() override;
    TBitBtnKind Kind() const { return kind_; }
    // Sets caption, modal result and default/cancel as the library's kinds
    // do; OK and Yes show a check mark, Cancel a cross.
    void SetKind(TBitBtnKind k);
    TBitmap* Glyph() { return glyph_.get(); }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout l) { layout_ = l; }
    // A close-kind button closes its form instead of running OnClick.
    void Click() override;

private:
    void GlyphChanged();
    TBitBtnKind kind_ = bkCustom;
    std::unique_ptr<TBitmap> glyph_;
    TButtonLayout layout_ = blGlyphLeft;
};

// Flat, never takes the focus; a press does not move the form's focus.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TWinControl* parent);
    ~TSpeedButton() override;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TBitmap* Glyph() { return glyph_.get(); }
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    bool Down() const { return down_; }
    void SetDown(bool v);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int g) { groupIndex_ = g; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    void Click();
    char Accelerator() const override;
    void AcceleratorPressed() override { Click(); }

private:
    void GlyphChanged();
    std::string caption_;
    std::unique_ptr<TBitmap> glyph_;
    bool flat_ = true;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

// -------------------------------------------------------------- check box
// OnClick runs whenever Checked changes, by the user or from code.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    char Accelerator() const override;
    void AcceleratorPressed() override { SetChecked(!checked_); }

private:
    std::string caption_;
    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};

// Setting Checked true on an unchecked button unchecks the other radio
// buttons of the same parent and runs OnClick; a click on a checked button
// and setting it false run nothing.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TWinControl* parent);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    char Accelerator() const override;
    void AcceleratorPressed() override { SetChecked(true); }

private:
    void ShowState();
    std::string caption_;
    bool checked_ = false;
};

// Items may change at run time; ItemIndex -1 is no selection; OnClick runs
// when the selection changes, by the user or from code.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TWinControl* parent);
    ~TRadioGroup() override;
    TStringList* Items() { return &items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int c);
    // A click on an item moves the focus to the group.
    bool TakesFocus() const override { return true; }
    // The button widget of an item (test helpers click it).
    QWidget* ItemWidget(int index) const;
    bool WidgetEvent(QEvent* e) override;

protected:
    void BoundsChanged() override { Arrange(); }
    void ApplyFont() override;

private:
    void Rebuild();
    void Arrange();
    void UserPicked(int index);
    void ShowSelection();
    TStringList items_;
    std::vector<QWidget*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

// -------------------------------------------------------------- combo box
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

// Setting ItemIndex or Text from code runs nothing; a user's pick runs
// OnClick then OnChange; each keystroke runs OnChange and leaves ItemIndex -1.
// Replacing the items (Clear, Assign, SetText) makes ItemIndex -1 and keeps
// the text; other changes keep the chosen item where it moved to.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TWinControl* parent);
    ~TComboBox() override;
    TStringList* Items() { return &items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    std::string Text() const;
    void SetText(const std::string& text);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle s);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int n);
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool v) { items_.SetSorted(v); }
    void SetColor(TColor c) override;
    bool AcceptsText() const override { return style_ != csDropDownList; }
    // The user picks an item from the list (test helpers call this).
    void UserPicked(int index);

    TNotifyEvent OnChange;

protected:
    void ApplyFont() override;

private:
    void Rebuild();
    TStringList items_;
    int itemIndex_ = -1;
    TComboBoxStyle style_ = csDropDown;
    int dropDownCount_ = 8;
    bool rebuilding_ = false;
};

// ------------------------------------------------------------------- edit
// OnChange on every change of the text, typed or set from code (not when set
// to the same text); OnExit when the focus moves to another control of the form.
class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl* parent);
    std::string Text() const;
    void SetText(const std::string& text);
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    void SelectAll();
    std::string SelText() const;
    void SetColor(TColor c) override;
    bool AcceptsText() const override { return true; }

    TNotifyEvent OnChange;

protected:
    void ApplyFont() override;

private:
    char passwordChar_ = 0;
    int maxLength_ = 0;
};

// -------------------------------------------------------------- track bar
enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

// Setting Position clamps it to Min..Max and, only when it changed, runs
// OnChange before the setter returns (also while disabled or hidden).
// Vertical bars have Min at the top.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TWinControl* parent);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetRange(int min, int max);
    void SetPosition(int v);
    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation o);
    // Cosmetic.
    int Frequency() const { return frequency_; }
    void SetFrequency(int f);
    int PageSize() const { return pageSize_; }
    void SetPageSize(int p);
    int LineSize() const { return lineSize_; }
    void SetLineSize(int l);
    int SelStart() const { return selStart_; }
    void SetSelStart(int v) { selStart_ = v; }
    int SelEnd() const { return selEnd_; }
    void SetSelEnd(int v) { selEnd_ = v; }
    TTickMark TickMarks() const { return tickMarks_; }
    void SetTickMarks(TTickMark t);
    TTickStyle TickStyle() const { return tickStyle_; }
    void SetTickStyle(TTickStyle t);

    TNotifyEvent OnChange;

private:
    void ShowState();
    int min_ = 0, max_ = 10, position_ = 0;
    TTrackBarOrientation orientation_ = trHorizontal;
    int frequency_ = 1, pageSize_ = 2, lineSize_ = 1, selStart_ = 0, selEnd_ = 0;
    TTickMark tickMarks_ = tmBottomRight;
    TTickStyle tickStyle_ = tsAuto;
};

// ---------------------------------------------------------------- up-down
enum TUDBtnType { btNext, btPrev };  // btNext: the up (or right) arrow
enum TUDOrientation { udVertical, udHorizontal };
using TUDClickEvent = TEvent<TUDBtnType>;

// Min may exceed Max (the up arrow then lowers the number) and Increment may
// be negative. A user's arrow press moves Position by the increment towards
// Max (up) or Min (down), holds it within the range (no wrap), then runs
// OnClick with the arrow, also when the position stood at the end already.
// Setting Position from code holds it within the range and runs nothing.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TWinControl* parent);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetPosition(int v);
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    bool Wrap() const { return false; }
    TUDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TUDOrientation o);
    bool TakesFocus() const override { return false; }
    // The arrow buttons (test helpers press them).
    QWidget* ArrowWidget(TUDBtnType which) const;
    // What a user's press of an arrow does.
    void ArrowPressed(TUDBtnType which);

    TUDClickEvent OnClick;

protected:
    void BoundsChanged() override { Arrange(); }

private:
    void Arrange();
    int Clamp(int v) const;
    int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
    TUDOrientation orientation_ = udVertical;
    QWidget* up_ = nullptr;
    QWidget* down_ = nullptr;
};

// ----------------------------------------------------------- progress bar
enum TProgressBarOrientation { pbHorizontal, pbVertical };

// No text; Min = Max shows an empty bar. Like every control, a disabled bar
// takes no mouse input, so OnMouseUp runs only while it is enabled.
class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TWinControl* parent);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetPosition(int v);
    int Step() const { return step_; }
    void SetStep(int v) { step_ = v; }
    void StepIt();
    void StepBy(int delta);
    TProgressBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TProgressBarOrientation o);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v) { smooth_ = v; }
    bool TakesFocus() const override { return false; }

private:
    void ShowState();
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
    TProgressBarOrientation orientation_ = pbHorizontal;
    bool smooth_ = false;
};

// ------------------------------------------------------------------ image
// A picture on a window. LoadFromFile reads Windows bitmaps and JPEG files;
// Picture() takes a drawn or built-in picture (Assign, LoadFromResourceName).
class TImage : public TControl {
public:
    explicit TImage(TWinControl* parent);
    ~TImage() override;
    void LoadFromFile(const std::string& fileName);
    TBitmap* Picture() { return picture_.get(); }
    // Draws on the picture (an empty one first becomes white, of the image's size).
    TCanvas* Canvas();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Center() const { return center_; }
    void SetCenter(bool v);
    bool WidgetEvent(QEvent* e) override;

private:
    void ShowPicture();
    std::unique_ptr<TBitmap> picture_;
    bool stretch_ = false;
    bool center_ = false;
};

// ---------------------------------------------------------------- chart
// Stands in for a line chart that is created but never shown or filled: it
// keeps its series' points and draws nothing.
class TLineSeries {
public:
    void Clear() { points_.clear(); }
    void AddXY(double x, double y) { points_.push_back({x, y}); }
    int Count() const { return int(points_.size()); }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }

private:
    std::vector<std::pair<double, double>> points_;
    std::string title_;
};

class TChart : public TWinControl {
public:
    explicit TChart(TWinControl* parent);
    bool TakesFocus() const override { return false; }
    TLineSeries* AddSeries();  // owned by the chart
    int SeriesCount() const { return int(series_.size()); }
    TLineSeries* Series(int index) const { return series_.at(std::size_t(index)).get(); }

private:
    std::vector<std::unique_ptr<TLineSeries>> series_;
};

// ------------------------------------------------------------------ timer
// Enabled by default with an interval of 1000 ms, as the library's timer.
// It runs only while enabled with a positive interval; changing the
// interval restarts it.
class TTimer : public TComponent {
public:
    TTimer();
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    TNotifyEvent OnTimer;
    // Runs what one tick does (test helpers call this).
    void Tick();

private:
    void Update();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool enabled_ = true;
    int interval_ = 1000;
};
