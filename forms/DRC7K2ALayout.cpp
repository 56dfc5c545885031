// The dynamic range control window of a model-2 or model-4 chip.
#include <span>

#include "family1/DRC7K2A.h"
#include "family1/DrcTables.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

namespace {
// Builds the window in two columns: ratio groups, time constants and status on the left, the
// threshold controls on the right. RatioGroup makes the two similar ratio panels and returns their
// controls in a TRatioGroup, which BuildLayout copies into the form's fields. Every list, the
// track bar and the readout get their starting values first. The event handlers are bound at the
// very end and pass changes to the form's methods.
const TTextLook kGroupTitle{"Arial", true, clNavy, 0};

// A ratio group: its compression and its expansion list write the same byte.
struct TRatioGroup {
    // The struct only carries these pointers from RatioGroup to BuildLayout; it has no destructor
    // and frees nothing.
    TPanel* Panel = nullptr;
    TLabel* Title = nullptr;
    TLabel* CompLabel = nullptr;
    TComboBox* Comp = nullptr;
    TLabel* ExpLabel = nullptr;
    TComboBox* Exp = nullptr;
};

// Makes one ratio panel with its two lists. Left edge, width and height are fixed, so the caller
// places the group by top alone. The lists come in as spans, so each may have its own length. Both
// lists start on a ratio of one to one, which neither compresses nor expands.
TRatioGroup RatioGroup(TWinControl* parent, int top, const char* title,
                       std::span<const char* const> compression, std::span<const char* const> expansion) {
    TRatioGroup g;
    g.Panel = Panel(parent, {8, top, 208, 76});
    g.Title = Text(g.Panel, 8, 4, title, kGroupTitle);
    g.CompLabel = Text(g.Panel, 8, 27, "Compression");
    g.Comp = ShownTextList(g.Panel, {96, 24, 104, 21}, compression, "1.00 : 1");
    g.ExpLabel = Text(g.Panel, 8, 51, "Expansion");
    g.Exp = ShownTextList(g.Panel, {96, 48, 104, 21}, expansion, "1 : 1.00");
    return g;
}

}  // namespace

void TDRCForm7K2A::BuildLayout() {
    FixedWindow(this, "ZVA7002 DRC", 200, 100, 350, 388);
    SetColor(clSilver);

    DRCLabel = Text(this, 8, 6, "Dynamic Range Compression", {"Arial", true, clMaroon, 16});

    // The left column is stacked with gaps of 4: this group ends at 32 + 76 = 108 and the next
    // starts at 112. A change of one panel's height or top means moving those below it.
    const TRatioGroup above =
        RatioGroup(this, 32, "ABOVE THRESHOLD", Above_Threshold_Ratio_for_Compression_Items,
                   Above_Threshold_Ratio_for_Expansion_Items);
    ATPanel = above.Panel;
    ATTitleLabel = above.Title;
    ATCompLabel = above.CompLabel;
    ATCompComboBox = above.Comp;
    ATExpLabel = above.ExpLabel;
    ATExpansionComboBox = above.Exp;
    const TRatioGroup below =
        RatioGroup(this, 112, "BELOW THRESHOLD", Below_Threshold_Ratio_for_Compression_Items,
                   Below_Threshold_Ratio_for_Expansion_Items);
    BTPanel = below.Panel;
    BTTitleLabel = below.Title;
    BTCompLabel = below.CompLabel;
    BTCompComboBox = below.Comp;
    BTExpLabel = below.ExpLabel;
    BTExpansionComboBox = below.Exp;

    // Time constants.
    EnergyLevelPanel = Panel(this, {8, 192, 208, 48});
    EnergyLevelLabel = Text(EnergyLevelPanel, 8, 4, "Energy Level Detection Time", kGroupTitle);
    // The energy, attack and decay lists share Time_Constants_Items and the same starting text, so
    // an edit to that table changes all three.
    EnergyLevelComboBox = ShownTextList(EnergyLevelPanel, {96, 21, 104, 21}, Time_Constants_Items, "1.7 ms");
    AttackPanel = Panel(this, {8, 244, 208, 48});
    AttackLabel = Text(AttackPanel, 8, 4, "Attack Time", kGroupTitle);
    AttackComboBox = ShownTextList(AttackPanel, {96, 21, 104, 21}, Time_Constants_Items, "1.7 ms");
    DecayPanel = Panel(this, {8, 296, 208, 48});
    DecayLabel = Text(DecayPanel, 8, 4, "Decay Time", kGroupTitle);
    decayComboBox = ShownTextList(DecayPanel, {96, 21, 104, 21}, Time_Constants_Items, "1.7 ms");

    // Threshold: position 0 at the top is 0 dB, each step 0.375 dB lower.
    ThresholdPanel = Panel(this, {224, 32, 118, 312});
    ThresholdLabel = Text(ThresholdPanel, 8, 4, "Threshold", kGroupTitle);
    ThresholdTrackBar = new TTrackBar(ThresholdPanel);
    ThresholdTrackBar->SetOrientation(trVertical);
    ThresholdTrackBar->SetBounds(4, 24, 30, 256);
    // The up-down below takes the same limits; both must keep them, or one control could reach a
    // position the other cannot show.
    ThresholdTrackBar->SetRange(0, Drc7K2AThresholdMax);
    // At 0.375 dB a step, 32 steps put a tick every 12 dB, and the page size of 8 below moves 3
    // dB.
    ThresholdTrackBar->SetFrequency(32);
    ThresholdTrackBar->SetLineSize(1);
    ThresholdTrackBar->SetPageSize(8);
    ThresholdTrackBar->SetPosition(0);
    const char* scale[9] = {"   0 dB", "-12 dB", "-24 dB", "-36 dB", "-48 dB", "-60 dB", "-72 dB", "-84 dB", "-89 dB"};
    // Positions are the captions divided by the step: 12 / 0.375 = 32. The last does not follow
    // the spacing of 32, hence a table: position 239 is 239 * 0.375 = 89.625 dB down, shown as
    // -89. Entries pair with scale by index.
    const int scalePositions[9] = {0, 32, 64, 96, 128, 160, 192, 224, 239};
    // In y, 24 is the bar's top, 8 half the thumb's 16 pixels, and 6 lifts the text so that its
    // middle meets the mark. Position 0 gives 24 + 8 - 6 = 26.
    for (int i = 0; i < 9; ++i) {
        // The thumb travels over the bar's length less its own height.
        const int y = 24 + 8 + scalePositions[i] * (256 - 16) / Drc7K2AThresholdMax - 6;
        ScaleLabels[i] = Text(ThresholdPanel, 36, y, scale[i], {nullptr, false, std::nullopt, 10});
    }
    ThresholdUpDown = new TUpDown(ThresholdPanel);
    ThresholdUpDown->SetBounds(84, 136, 17, 25);
    ThresholdUpDown->SetMin(0);
    ThresholdUpDown->SetMax(Drc7K2AThresholdMax);
    ThresholdUpDown->SetIncrement(-1);  // the up arrow moves towards 0 dB
    ThresholdUpDown->SetPosition(0);
    ThresholdReadout = Readout(ThresholdPanel, {8, 284, 102, 20},
                               {taRightJustify, tlCenter, clBlack, {"Arial", true, clLime, 0}, " 0.00 dB"});

    DRCStatusPanel = Panel(this, {8, 348, 208, 34});
    DRCStatusLabel = Text(DRCStatusPanel, 8, 10, "DRC Status", kGroupTitle);
    DRCButton = Button<TBitBtn>(DRCStatusPanel, {112, 5, 88, 25}, " OFF ", {"Arial", true, clBlack, 0});

    CloseButton = qvn::kit::CloseButton(this, {244, 352, 80, 25});

    // Handlers last: the layout values above run none of them.
    ThresholdTrackBar->OnChange = [this] { ChangeThreshold(); };
    ThresholdUpDown->OnClick = [this] { ThresholdUpDownClick(); };
    DRCButton->OnClick = [this] { ToggleDRC(); };
    ATCompComboBox->OnChange = [this] { ATCompComboBoxChange(); };
    ATExpansionComboBox->OnChange = [this] { ATExpansionComboBoxChange(); };
    BTCompComboBox->OnChange = [this] { BTCompComboBoxChange(); };
    BTExpansionComboBox->OnChange = [this] { BTExpansionComboBoxChange(); };
    EnergyLevelComboBox->OnChange = [this] { EnergyLevelComboBoxChange(); };
    AttackComboBox->OnChange = [this] { AttackComboBoxChange(); };
    decayComboBox->OnChange = [this] { decayComboBoxChange(); };
    // The four ratio lists handle clicks as well as changes; the three time lists bind OnChange
    // alone.
    ATCompComboBox->OnClick = [this] { ATCompComboBoxClick(); };
    ATExpansionComboBox->OnClick = [this] { ATExpansionComboBoxClick(); };
    BTCompComboBox->OnClick = [this] { BTCompComboBoxClick(); };
    BTExpansionComboBox->OnClick = [this] { BTExpansionComboBoxClick(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
