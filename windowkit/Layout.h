#pragma once
// The layout kit: the pieces the windows' layouts (forms/) are made of, each
// with its look written once.
//
//   FixedWindow(this, "7001 Volume", 381, 2, 169, 331);
//   TPanel* p = Panel(this, {0, 0, 169, 331});
//   Title(p, {4, 4, 161, 14}, "VOLUME");
//   TVerticalBar bar = VerticalBar(p, kLevelScale, spec);     // bar, up-down, zero button
//   TScaleTicks ticks = ScaleTicks(p, kLevelScale, spec.Bar, 10, 84, 36);
//   TLabel* r = Readout(p, {12, 38, 70, 20}, kMutedReadout);
//   TComboBox* list = ChoiceList(p, {8, 22, 118, 21}, {"I2S", "Left Justified"}, "I2S");
//   TButton* close = CloseButton(p, {47, 302, 75, 22});
//
// A window's layout function builds its controls from these and returns a
// group struct of them (forms/LevelPanelLayout.h is one); the window keeps
// the group, and repeated rows are arrays of it. Handlers are bound last, so
// that no layout value runs one. Geometry is in pixels of the parent.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "platform/components/Components.h"
#include "windowkit/BarScale.h"

namespace qvn::kit {

struct TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Single border, system menu and minimise box only, fixed client size.
void FixedWindow(TForm* form, const std::string& caption, int clientWidth, int clientHeight);
void FixedWindow(TForm* form, const std::string& caption, int left, int top, int clientWidth,
                 int clientHeight);

TPanel* Panel(TWinControl* parent, TBounds bounds, TColor colour = clSilver,
              TPanelBevel outer = bvLowered);
// The block windows' command panel (LOAD, SAVE, CLOSE): a light, sunken,
// framed panel.
TPanel* CommandPanel(TWinControl* parent, TBounds bounds);

// What a label sets of its font; what is not given stays the parent's.
struct TTextLook {
    const char* FontName = nullptr;
    // true: bold; false: no style at all, whatever the parent's font has.
    std::optional<bool> Bold;
    std::optional<TColor> Colour;
    int PixelSize = 0;  // 0: the font's size
};
// Sets what the look gives on the control's font.
void ApplyTextLook(TControl* control, const TTextLook& look);

inline const TTextLook kBoldText{nullptr, true, std::nullopt, 0};
inline const TTextLook kArialBold{"Arial", true, std::nullopt, 0};
// Plain black: for controls in a group box whose caption font they would
// otherwise take.
inline const TTextLook kPlainText{nullptr, false, clBlack, 0};
// Bold maroon: the block windows' command buttons and the second family's
// group captions.
inline const TTextLook kMaroonBold{nullptr, true, clMaroon, 0};

// A label sized to its text, placed at the bounds' corner.
TLabel* Text(TWinControl* parent, TBounds bounds, const std::string& caption,
             const TTextLook& look = {});
// A label sized to its text at (left, top).
TLabel* Text(TWinControl* parent, int left, int top, const std::string& caption,
             const TTextLook& look = {});
// A label of fixed size with its text centred.
TLabel* CentredText(TWinControl* parent, TBounds bounds, const std::string& caption,
                    const TTextLook& look = {});
// A window's or a panel's heading: bold, centred.
TLabel* Title(TWinControl* parent, TBounds bounds, const std::string& caption,
              const TTextLook& look = kBoldText);

// A named group box with its caption; the look sets the caption's font.
TGroupBox* GroupBox(TWinControl* parent, const std::string& name, TBounds bounds, const std::string& caption,
                    const TTextLook& look = {});

// ---- controls the window's code finds by name

// A one-line edit (21 pixels high) with its text.
TEdit* Edit(TWinControl* parent, const std::string& name, int left, int top, int width, const std::string& text,
            const TTextLook& look = {});
TRadioButton* Radio(TWinControl* parent, const std::string& name, TBounds bounds, const std::string& caption,
                    const TTextLook& look = {});
// An editable list of the working folder's files, showing `text` until the
// window fills it.
TComboBox* FileList(TWinControl* parent, const std::string& name, TBounds bounds, const std::string& text);

// The look of a level readout as the layout leaves it.
struct TReadoutLook {
    TAlignment Alignment = taRightJustify;
    std::optional<TTextLayout> Layout;
    TColor Background = clBlack;
    TTextLook Font;
    std::string Caption;
};
// "MUTE", red on yellow, centred: a channel that starts muted.
extern const TReadoutLook kMutedReadout;
// "0.0 dB  ", lime on black, right-justified, large.
extern const TReadoutLook kLevelReadout;
// The same in green on black (the second family's volume and tone windows).
extern const TReadoutLook kGreenLevelReadout;
TLabel* Readout(TWinControl* parent, TBounds bounds, const TReadoutLook& look);

// A vertical bar on a scale with its up-down and zero button. The bar runs
// over the scale (top: Min); the up-down's up arrow moves towards Min.
struct TVerticalBarSpec {
    TBounds Bar;
    std::optional<int> Position;  // the bar's first position; absent: the scale's Max
    int PageSize = 6;
    int Frequency = 10;
    std::optional<TTickMark> TickMarks;
    std::optional<int> SelStart, SelEnd;  // the band around 0 dB
    bool WithUpDown = true;
    TBounds UpDown;
    std::optional<int> UpDownBottom;  // the up-down's far end; absent: the scale's Max
    std::optional<int> UpDownPosition;  // absent: the bar's position
    bool WithZeroButton = true;
    TBounds ZeroButton;
    // "0", as on every zero button; null for a button that draws a glyph instead.
    const char* ZeroCaption = "0";
};
struct TVerticalBar {
    TTrackBar* Bar = nullptr;
    TUpDown* UpDown = nullptr;
    TBitBtn* ZeroButton = nullptr;
};
TVerticalBar VerticalBar(TWinControl* parent, const TBarScale& scale, const TVerticalBarSpec& spec);

// Where the thumb of a vertical bar stands at `position`: `margin` pixels
// inside each end of the bar.
int MarkTop(const TBarScale& scale, TBounds bar, int margin, int position);

// The scale labels beside a bar: at Min, Zero and Max, centred on centreX.
struct TScaleTicks {
    TLabel* Label[3] = {nullptr, nullptr, nullptr};
};
TScaleTicks ScaleTicks(TWinControl* parent, const TBarScale& scale, TBounds bar, int margin,
                       int centreX, int width, const TTextLook& look = {});

// A list of names to pick from: the user picks a row and cannot type, since
// a typed name would be taken as a file to load.
TComboBox* PickList(TWinControl* parent, const std::string& name, TBounds bounds);
// A drop-down list to choose from, `selected` chosen (none when absent).
TComboBox* ChoiceList(TWinControl* parent, TBounds bounds, std::initializer_list<const char*> items,
                      const char* selected);
// A list that drops down all its rows and shows `text` without choosing a
// row until the user picks one.
TComboBox* ShownTextList(TWinControl* parent, TBounds bounds, std::span<const char* const> items,
                         const std::string& text);
// A captioned group of radio buttons, the first one chosen.
TRadioGroup* ChoiceGroup(TWinControl* parent, TBounds bounds, const std::string& caption,
                         std::initializer_list<const char*> items, const TTextLook& look = {});

// A slot to choose a file for: a silver panel with a radio button whose
// caption a list covers, the radio's circle left free. The window marks the
// chosen slot by the colours of panel and radio.
struct TChoiceSlot {
    TPanel* Panel = nullptr;
    TRadioButton* Radio = nullptr;
    TComboBox* List = nullptr;
};
TChoiceSlot ChoiceSlot(TWinControl* parent, TBounds panel, TBounds radio, TBounds list);

// A push button (or bit button) with its caption.
template <class B = TButton>
B* Button(TWinControl* parent, TBounds bounds, const std::string& caption, const TTextLook& look = {}) {
    auto* b = new B(parent);
    b->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    b->SetCaption(caption);
    ApplyTextLook(b, look);
    return b;
}

// Where a small button (45 x 23: the coefficient editors' Enter buttons)
// stands.
constexpr TBounds SmallButtonAt(int left, int top) { return {left, top, 45, 23}; }

// A named push button (or bit button) with its caption.
template <class B = TBitBtn>
B* NamedButton(TWinControl* parent, const std::string& name, TBounds bounds, const std::string& caption,
               const TTextLook& look = {}) {
    B* b = Button<B>(parent, bounds, caption, look);
    b->SetName(name);
    return b;
}

// "CLOSE".
template <class B = TButton>
B* CloseButton(TWinControl* parent, TBounds bounds) {
    return Button<B>(parent, bounds, "CLOSE");
}

}  // namespace qvn::kit
