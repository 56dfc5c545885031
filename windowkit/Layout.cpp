/*
 * Builds the labels, edits, lists, panels and level bars of the windows from bounds, captions and
 * look records. A typical builder creates the control under the given parent, places it, applies
 * the look and returns the bare pointer; nothing here keeps or deletes a control. Binding events
 * is left to the caller. The bar builder and the scale marks take their positions from the same
 * TBarScale, so a bar and the texts beside it agree as long as both get the same scale and bounds.
 */
#include "windowkit/Layout.h"

namespace qvn::kit {

namespace {
void Place(TControl* c, TBounds b) { c->SetBounds(b.Left, b.Top, b.Width, b.Height); }

}  // namespace

// Changes just what the look states; a null name, an unset style or colour and a pixel size of 0
// leave the font as it is. Bold has three cases: unset keeps the style, true sets bold, and false
// sets an empty style.
void ApplyTextLook(TControl* c, const TTextLook& look) {
    if (look.FontName) c->Font()->SetName(look.FontName);
    if (look.Bold) c->Font()->SetStyle(*look.Bold ? TFontStyles(fsBold) : TFontStyles(0));
    if (look.PixelSize) c->Font()->SetPixelSize(look.PixelSize);
    if (look.Colour) c->Font()->SetColor(*look.Colour);
}

TGroupBox* GroupBox(TWinControl* parent, const std::string& name, TBounds bounds, const std::string& caption,
                    const TTextLook& look) {
    auto* box = new TGroupBox(parent);
    box->SetName(name);
    box->SetCaption(caption);
    box->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    ApplyTextLook(box, look);
    return box;
}

TEdit* Edit(TWinControl* parent, const std::string& name, int left, int top, int width, const std::string& text,
            const TTextLook& look) {
    auto* e = new TEdit(parent);
    e->SetName(name);
    // Edits share a fixed height of 21, which is why the caller passes a width but no height.
    Place(e, {left, top, width, 21});
    ApplyTextLook(e, look);
    e->SetText(text);
    return e;
}

TRadioButton* Radio(TWinControl* parent, const std::string& name, TBounds bounds, const std::string& caption,
                    const TTextLook& look) {
    auto* r = new TRadioButton(parent);
    r->SetName(name);
    r->SetCaption(caption);
    Place(r, bounds);
    ApplyTextLook(r, look);
    return r;
}

// Unlike PickList this sets no drop-down style, so the list can show a text that is not among its
// items.
TComboBox* FileList(TWinControl* parent, const std::string& name, TBounds bounds, const std::string& text) {
    auto* list = new TComboBox(parent);
    list->SetName(name);
    Place(list, bounds);
    list->SetText(text);
    return list;
}

// The size is that of the client area, with the frame added outside it. The single border and the
// missing maximize icon keep the user from resizing the window, so controls can stand at fixed
// places.
void FixedWindow(TForm* form, const std::string& caption, int clientWidth, int clientHeight) {
    form->SetCaption(caption);
    form->SetBorderStyle(bsSingle);
    form->SetBorderIcons(biSystemMenu | biMinimize);
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
}

void FixedWindow(TForm* form, const std::string& caption, int left, int top, int clientWidth,
                 int clientHeight) {
    FixedWindow(form, caption, clientWidth, clientHeight);
    form->SetLeft(left);
    form->SetTop(top);
}

TPanel* Panel(TWinControl* parent, TBounds bounds, TColor colour, TPanelBevel outer) {
    auto* p = new TPanel(parent);
    Place(p, bounds);
    p->SetBevelOuter(outer);
    p->SetColor(colour);
    return p;
}

TPanel* CommandPanel(TWinControl* parent, TBounds bounds) {
    auto* p = new TPanel(parent);
    Place(p, bounds);
    p->SetBevelInner(bvLowered);
    p->SetBorderStyle(bsSingle);
    p->SetColor(cl3DLight);
    return p;
}

// Autosize is left as the component has it, so a label that must keep its full bounds belongs in
// CentredText.
TLabel* Text(TWinControl* parent, TBounds bounds, const std::string& caption, const TTextLook& look) {
    auto* l = new TLabel(parent);
    Place(l, bounds);
    l->SetCaption(caption);
    ApplyTextLook(l, look);
    return l;
}

TLabel* Text(TWinControl* parent, int left, int top, const std::string& caption, const TTextLook& look) {
    auto* l = new TLabel(parent);
    l->SetLeft(left);
    l->SetTop(top);
    l->SetCaption(caption);
    ApplyTextLook(l, look);
    return l;
}

TLabel* CentredText(TWinControl* parent, TBounds bounds, const std::string& caption,
                    const TTextLook& look) {
    auto* l = new TLabel(parent);
    // Autosize goes off before the bounds are set; a label shrunk to its caption would have no
    // spare width to centre the text in.
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    Place(l, bounds);
    l->SetCaption(caption);
    ApplyTextLook(l, look);
    return l;
}

TLabel* Title(TWinControl* parent, TBounds bounds, const std::string& caption, const TTextLook& look) {
    return CentredText(parent, bounds, caption, look);
}

// The size of 0 keeps the label's own font size, whereas the level looks below set 16 pixels.
const TReadoutLook kMutedReadout{taCenter, tlCenter, clYellow, {"Arial", true, clRed, 0}, "MUTE"};
// The two trailing spaces hold the right-justified text off the right edge. The vertical layout is
// unset, so Readout leaves the label's own.
const TReadoutLook kLevelReadout{taRightJustify, std::nullopt, clBlack, {"Arial", true, clLime, 16},
                                 "0.0 dB  "};
const TReadoutLook kGreenLevelReadout{taRightJustify, std::nullopt, clBlack, {"Arial", true, clGreen, 16},
                                      "0.0 dB  "};

TLabel* Readout(TWinControl* parent, TBounds bounds, const TReadoutLook& look) {
    auto* r = new TLabel(parent);
    r->SetAutoSize(false);
    Place(r, bounds);
    if (look.Layout) r->SetLayout(*look.Layout);
    r->SetAlignment(look.Alignment);
    r->SetColor(look.Background);
    ApplyTextLook(r, look.Font);
    r->SetCaption(look.Caption);
    return r;
}

// Parts the spec does not ask for are not created, and their fields in the result keep the
// defaults of TVerticalBar, so callers should look at the same flags before using them.
TVerticalBar VerticalBar(TWinControl* parent, const TBarScale& scale, const TVerticalBarSpec& spec) {
    TVerticalBar v;
    v.Bar = new TTrackBar(parent);
    v.Bar->SetOrientation(trVertical);
    Place(v.Bar, spec.Bar);
    // The range precedes the position so that the position is set against the ends of this scale.
    v.Bar->SetRange(scale.Min, scale.Max);
    // Without a given position the bar starts at the quiet end: 176 on kLevelScale, which is -70
    // dB.
    v.Bar->SetPosition(spec.Position.value_or(scale.Max));
    v.Bar->SetPageSize(spec.PageSize);
    v.Bar->SetFrequency(spec.Frequency);
    if (spec.TickMarks) v.Bar->SetTickMarks(*spec.TickMarks);
    if (spec.SelStart) v.Bar->SetSelStart(*spec.SelStart);
    if (spec.SelEnd) v.Bar->SetSelEnd(*spec.SelEnd);

    if (spec.WithZeroButton) {
        v.ZeroButton = new TBitBtn(parent);
        Place(v.ZeroButton, spec.ZeroButton);
        if (spec.ZeroCaption) v.ZeroButton->SetCaption(spec.ZeroCaption);
    }
    if (spec.WithUpDown) {
        // Min at the bottom, Max at the top: the up arrow moves towards the loud end.
        v.UpDown = new TUpDown(parent);
        Place(v.UpDown, spec.UpDown);
        // The ends are swapped on purpose, because positions grow towards the quiet end. On
        // kLevelScale Min is 176 and Max 0, so one position up from 36 gives 35, or +0.5 dB.
        v.UpDown->SetMin(spec.UpDownBottom.value_or(scale.Max));
        v.UpDown->SetMax(scale.Min);
        // The default is read back from the bar, so both controls start in step even when the spec
        // moved the bar.
        v.UpDown->SetPosition(spec.UpDownPosition.value_or(v.Bar->Position()));
    }
    return v;
}

// Gives the y of a position in the parent's coordinates, taking the travel as the bar's height
// less a margin at either end. With kLevelScale, top 10, height 200 and margin 12 the travel is
// 176: position 0 lands at 22, 36 at 58 and 176 at 198. Multiplying before the integer division
// keeps the fraction until the end, and the scale's range must not be zero, as it is the divisor.
int MarkTop(const TBarScale& scale, TBounds bar, int margin, int position) {
    return bar.Top + margin + ((position - scale.Min) * (bar.Height - 2 * margin)) / scale.Range();
}

TScaleTicks ScaleTicks(TWinControl* parent, const TBarScale& scale, TBounds bar, int margin,
                       int centreX, int width, const TTextLook& look) {
    TScaleTicks t;
    const int positions[3] = {scale.Min, scale.Zero, scale.Max};
    const char* texts[3] = {scale.MinText, scale.ZeroText, scale.MaxText};
    // Taking off 7, half the label height of 14, centres each text on its mark: a mark at 58 gives
    // a label from 51 to 65.
    for (int i = 0; i < 3; ++i)
        t.Label[i] = CentredText(parent, {centreX - width / 2, MarkTop(scale, bar, margin, positions[i]) - 7,
                                          width, 14},
                                 texts[i], look);
    return t;
}

TComboBox* PickList(TWinControl* parent, const std::string& name, TBounds bounds) {
    auto* list = new TComboBox(parent);
    list->SetName(name);
    list->SetStyle(csDropDownList);
    Place(list, bounds);
    return list;
}

TComboBox* ChoiceList(TWinControl* parent, TBounds bounds, std::initializer_list<const char*> items,
                      const char* selected) {
    auto* combo = new TComboBox(parent);
    combo->SetStyle(csDropDownList);
    Place(combo, bounds);
    for (const char* item : items) combo->Items()->Add(item);
    // The index is looked up in the filled list, so this has to follow the adding, and the text
    // must match an item. A null selection leaves the index untouched.
    if (selected) combo->SetItemIndex(combo->Items()->IndexOf(selected));
    return combo;
}

TComboBox* ShownTextList(TWinControl* parent, TBounds bounds, std::span<const char* const> items,
                         const std::string& text) {
    auto* list = new TComboBox(parent);
    Place(list, bounds);
    // The drop-down is as long as the list, so every item shows without scrolling.
    list->SetDropDownCount(static_cast<int>(items.size()));
    for (const char* item : items) list->Items()->Add(item);
    list->SetText(text);
    return list;
}

TRadioGroup* ChoiceGroup(TWinControl* parent, TBounds bounds, const std::string& caption,
                         std::initializer_list<const char*> items, const TTextLook& look) {
    auto* group = new TRadioGroup(parent);
    Place(group, bounds);
    group->SetCaption(caption);
    ApplyTextLook(group, look);
    for (const char* item : items) group->Items()->Add(item);
    // The first item starts selected; the index is set after the items exist, so the list should
    // not be empty.
    group->SetItemIndex(0);
    return group;
}

// The radio button and the list are children of the new panel, so their bounds count from the
// panel's corner and not from the parent's. Moving the panel therefore moves the whole slot.
TChoiceSlot ChoiceSlot(TWinControl* parent, TBounds panel, TBounds radio, TBounds list) {
    TChoiceSlot s;
    s.Panel = new TPanel(parent);
    Place(s.Panel, panel);
    s.Panel->SetColor(clSilver);
    s.Radio = new TRadioButton(s.Panel);
    Place(s.Radio, radio);
    s.Radio->SetColor(clSilver);
    s.List = PickList(s.Panel, "", list);
    return s;
}

}  // namespace qvn::kit
