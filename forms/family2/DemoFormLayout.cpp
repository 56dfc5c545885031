// The demo panel: the master bar and the two tone bars on top; below them
// the mute and loudness boxes, the DRC cases, the equaliser and effects
// rows, the spectrum views, the balance and delay views, the demo file
// buttons and CLOSE.
#include <string>

#include "family2/DemoFormUnit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

namespace kit = qvn::kit;

namespace {

// Completes the component names of the equaliser and effects rows, which limits each group to four
// rows.
constexpr const char* kOrdinals[4] = {"1st", "2nd", "3rd", "4th"};
constexpr const char* kNoFiles = "No Files Exist";
constexpr const char* kHighAmbientNoise = "High Ambient Noise";

// The zero buttons' glyph: a small arrow pointing at the bar's 0.0 mark.
void DrawZeroGlyph(TBitmap* glyph) {
    // With the middle at y = 4, the arrow is widest there, from x = 1 to 6, and narrows to x = 5
    // and 6 at y = 0 and 8. The tip thus points left, and columns 0 and 7 stay silver as a margin.
    constexpr int kWidth = 8, kHeight = 9;
    glyph->SetSize(kWidth, kHeight);
    TCanvas* c = glyph->Canvas();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The distance from the middle row, counted upwards or downwards, which makes the two
            // halves mirror each other.
            const int fromMiddle = y < kHeight / 2 ? kHeight / 2 - y : y - kHeight / 2;
            c->SetPixels(x, y, x >= 1 + fromMiddle && x <= 6 ? clNavy : clSilver);
        }
}

TCheckBox* Check(TWinControl* parent, const std::string& name, const std::string& caption, kit::TBounds b) {
    auto* box = new TCheckBox(parent);
    box->SetName(name);
    box->SetCaption(caption);
    box->SetBounds(b.Left, b.Top, b.Width, b.Height);
    return box;
}

// Hands the three created controls back to the caller, which stores them in the form's members.
struct TPanelBar {
    TTrackBar* Bar;
    TLabel* Readout;
    TBitBtn* Zero;
};

// Callers fill this by position, so reordering the fields silently changes what their numbers
// mean. For the master bar, 48, 18, 190 are left, top and height, and 176, 10, 33, 39 are
// position, frequency and selection.
struct TPanelBarSpec {
    const char* Stem;  // "Bass": BassTrackBar, ZeroBassBitBtn
    int Left, Top, Height;
    int Position, Frequency, SelStart, SelEnd;
    const char* Texts[3];  // scale labels at the top, at 0.0 and at the bottom
    const char* ReadoutName;
    int ReadoutLeft, ReadoutWidth;
};

// A vertical bar with its scale labels to the left, the zero button beside
// its 0.0 mark and the readout below.
TPanelBar PanelBar(TWinControl* parent, const kit::TBarScale& scale, const TPanelBarSpec& s) {
    const int left = s.Left, top = s.Top, height = s.Height;
    const std::string stem = s.Stem;
    kit::TVerticalBarSpec spec;
    spec.Bar = {left, top, 30, height};
    spec.Position = s.Position;
    spec.Frequency = s.Frequency;
    spec.SelStart = s.SelStart;
    spec.SelEnd = s.SelEnd;
    spec.WithUpDown = false;
    constexpr int kMargin = 8;
    // The zero button and the scale labels use the same margin, so they agree on where a mark
    // lies. Taking 7 off centres the 14-pixel button on the mark.
    const int zeroMark = kit::MarkTop(scale, spec.Bar, kMargin, scale.Zero);
    spec.ZeroButton = {left + 31, zeroMark - 7, 14, 14};
    spec.ZeroCaption = nullptr;  // the panel's zero buttons show a glyph
    const kit::TVerticalBar bar = kit::VerticalBar(parent, scale, spec);
    bar.Bar->SetName(stem + "TrackBar");
    bar.ZeroButton->SetName("Zero" + stem + "BitBtn");
    DrawZeroGlyph(bar.ZeroButton->Glyph());

    // The order has to match Texts. The minimum position is at the top of the bar and carries the
    // highest level, so positions grow as the level falls: "18.0" belongs to Min and "-18.0" to
    // Max.
    const int positions[3] = {scale.Min, scale.Zero, scale.Max};
    // The labels are 34 wide and end where the bar begins, so a bar needs at least that much room
    // on its left; the bass bar at 38 leaves 4 pixels over.
    for (int i = 0; i < 3; ++i)
        kit::CentredText(parent, {left - 34, kit::MarkTop(scale, spec.Bar, kMargin, positions[i]) - 7, 34, 14},
                         s.Texts[i]);

    // A copy, so the smaller font stays with this readout and the shared look is unchanged.
    kit::TReadoutLook look = kit::kLevelReadout;
    look.Font.PixelSize = 12;
    TLabel* readout = kit::Readout(parent, {s.ReadoutLeft, top + height + 6, s.ReadoutWidth, 18}, look);
    readout->SetName(s.ReadoutName);
    // The order follows the fields of TPanelBar: bar, readout, zero button.
    return {bar.Bar, readout, bar.ZeroButton};
}

}  // namespace

// Builds the panel group by group and sets the starting choices, but binds no handlers. PanelBar
// makes the three bars with their labels, zero buttons and readouts; a local lambda makes the
// equaliser and effects rows.
void TDemoForm::BuildLayout() {
    SetName("DemoForm");
    kit::FixedWindow(this, "Demo", 320, 544);
    qvn::forms::MoveToDesignPlace(this);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    // ---- master bar ----
    MasterGroupBox = kit::GroupBox(this, "MasterGroupBox", {8, 4, 120, 250}, "Master");
    const TPanelBar master =
        PanelBar(MasterGroupBox, kit::kLevelScale,
                 {"Vol", 48, 18, 190, 176, 10, 33, 39, {"18.0", "0.0", " -70.0"}, "VolReadout", 8, 104});
    VolumeTrackBar = master.Bar;
    VolReadout = master.Readout;
    // PanelBar named the bar "VolTrackBar" from its stem. The stem stays "Vol" because it also
    // forms "ZeroVolBitBtn", so only the bar is renamed.
    VolumeTrackBar->SetName("VolumeTrackBar");
    ZeroVolBitBtn = master.Zero;
    kit::Text(MasterGroupBox, 78, 200, "Volume");

    // ---- bass and treble ----
    ToneGroupBox = kit::GroupBox(this, "ToneGroupBox", {136, 4, 176, 250}, "");
    kit::Text(ToneGroupBox, 40, 12, "Bass");
    kit::Text(ToneGroupBox, 124, 12, "Treble");
    // Bass and treble differ only in stem, position and readout; both start at position 36, in the
    // middle of the selection from 34 to 38.
    const TPanelBar bass = PanelBar(ToneGroupBox, kit::kToneScale,
                                    {"Bass", 38, 28, 180, 36, 3, 34, 38, {"18.0", "0.0", "-18.0"}, "BassReadout",
                                     4, 80});
    const TPanelBar treble = PanelBar(ToneGroupBox, kit::kToneScale,
                                      {"Treble", 122, 28, 180, 36, 3, 34, 38, {"18.0", "0.0", "-18.0"},
                                       "TrebleReadout", 92, 80});
    BassTrackBar = bass.Bar;
    BassReadout = bass.Readout;
    ZeroBassBitBtn = bass.Zero;
    TrebleTrackBar = treble.Bar;
    TrebleReadout = treble.Readout;
    ZeroTrebleBitBtn = treble.Zero;

    // ---- mute, loudness, DRC ----
    MuteGroupBox = kit::GroupBox(this, "MuteGroupBox", {8, 258, 60, 42}, "Master");
    MuteCheckBox = Check(MuteGroupBox, "MuteCheckBox", "Mute", {6, 18, 52, 17});
    LoudnessGroupBox = kit::GroupBox(this, "LoudnessGroupBox", {72, 258, 64, 42}, "Loudness");
    LoudnessCheckBox = Check(LoudnessGroupBox, "LoudnessCheckBox", "On", {8, 18, 48, 17});

    DRCGroupBox = kit::GroupBox(this, "DRCGroupBox", {144, 258, 168, 84}, "DRC");
    DRCoffRadioButton = kit::Radio(DRCGroupBox, "DRCoffRadioButton", {8, 16, 80, 17}, "Off");
    DRC2ndRadioButton = kit::Radio(DRCGroupBox, "DRC2ndRadioButton", {8, 37, 80, 17}, "Case 1");
    DRC3rdRadioButton = kit::Radio(DRCGroupBox, "DRC3rdRadioButton", {8, 58, 80, 17}, "Case 2");
    DRC3rdRadioButton->SetHint(kHighAmbientNoise);
    DRC3rdRadioButton->SetShowHint(true);
    DRCoffRadioButton->SetChecked(true);
    DRCAdvancedBitBtn = kit::NamedButton(DRCGroupBox, "DRCAdvancedBitBtn", {92, 34, 68, 24}, "Advanced");
    // Hidden and disabled separately, so both have to be undone before the button can be used.
    DRCAdvancedBitBtn->SetVisible(false);
    DRCAdvancedBitBtn->SetEnabled(false);

    // ---- equaliser and effects rows: each list lies over its radio's
    // caption, the radio's circle left free ----
    const auto rows = [](TGroupBox* box, const char* stem, auto& radios, auto& combos) {
        // The loop counts the radios alone, so the list of combos must be at least as long. Rows
        // are 23 apart: the fourth starts at 85 and ends at 106, which fits the effects box of
        // 112.
        for (std::size_t k = 0; k < radios.size(); ++k) {
            const int top = 16 + int(k) * 23;
            const std::string name = std::string(stem) + kOrdinals[k];
            radios[k] = kit::Radio(box, name + "RadioButton", {8, top, box->Width() - 16, 21}, kNoFiles);
            // Made after the radio so that it lies over the caption. In a box 128 wide both end at
            // 120, while the list starts at 26 and leaves the circle clickable.
            combos[k] = kit::PickList(box, name + "ComboBox", {26, top, box->Width() - 34, 21});
            // The first row's list starts hidden, so the caption "No Files Exist" can be read
            // there; in later rows the list covers it.
            combos[k]->SetVisible(k != 0);
        }
    };
    EQSelectGroupBox = kit::GroupBox(this, "EQSelectGroupBox", {8, 304, 128, 66}, "EQ Select");
    rows(EQSelectGroupBox, "EQSelect", EQSelectRadioButton, EQSelectComboBox);
    EffectsLoadGroupBox = kit::GroupBox(this, "EffectsLoadGroupBox", {8, 374, 128, 112}, "Effects Load");
    rows(EffectsLoadGroupBox, "EffectsLoad", EffectsLoadRadioButton, EffectsLoadComboBox);

    // ---- spectrum, balance, delay ----
    SpecAnalyzerGroupBox = kit::GroupBox(this, "SpecAnalyzerGroupBox", {144, 346, 168, 84}, "Spec Analyzer");
    SA10RadioButton = kit::Radio(SpecAnalyzerGroupBox, "SA10RadioButton", {8, 16, 80, 17}, "SA 10");
    SA_LR_RadioButton = kit::Radio(SpecAnalyzerGroupBox, "SA_LR_RadioButton", {8, 37, 80, 17}, "SA L&&R");
    VURadioButton = kit::Radio(SpecAnalyzerGroupBox, "VURadioButton", {8, 58, 80, 17}, "VU");
    VURadioButton->SetHint(kHighAmbientNoise);
    VURadioButton->SetShowHint(true);
    // The three views share the group box as parent, so checking this one leaves the other two
    // clear.
    SA10RadioButton->SetChecked(true);
    SpecAnalyzerBitBtn = kit::NamedButton(SpecAnalyzerGroupBox, "SpecAnalyzerBitBtn", {100, 34, 56, 24}, "View");

    BalanceGroupBox = kit::GroupBox(this, "BalanceGroupBox", {144, 434, 82, 50}, "Balance");
    BalanceBitBtn = kit::NamedButton(BalanceGroupBox, "BalanceBitBtn", {12, 18, 56, 24}, "View");
    DelayGroupBox = kit::GroupBox(this, "DelayGroupBox", {230, 434, 82, 50}, "Delay");
    DelayBitBtn = kit::NamedButton(DelayGroupBox, "DelayBitBtn", {12, 18, 56, 24}, "View");

    // ---- demo files and CLOSE ----
    DemoFileGroupBox = kit::GroupBox(this, "DemoFileGroupBox", {8, 490, 128, 50}, "Demo File");
    LoadBitBtn = kit::NamedButton(DemoFileGroupBox, "LoadBitBtn", {8, 18, 54, 24}, "Load");
    SaveBitBtn = kit::NamedButton(DemoFileGroupBox, "SaveBitBtn", {66, 18, 54, 24}, "Save");
    // Only hidden, not disabled; making it visible is enough to offer it.
    SaveBitBtn->SetVisible(false);

    CloseBitBtn = kit::CloseButton<TBitBtn>(this, {184, 500, 92, 30});
    CloseBitBtn->SetName("CloseBitBtn");

    OpenDialog2 = new TOpenDialog();
    OpenDialog2->SetName("OpenDialog2");
}
