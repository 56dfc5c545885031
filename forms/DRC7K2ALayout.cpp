// The dynamic range control window of a model-2 or model-4 chip.
#include <cstddef>

#include "family1/DRC7K2A.h"
#include "family1/DrcTables.h"

namespace {

TLabel* MakeLabel(TWinControl* parent, int left, int top, const std::string& caption) {
    auto* label = new TLabel(parent);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
}

template <std::size_t N>
TComboBox* MakeList(TWinControl* parent, int left, int top, int width, const std::array<const char*, N>& items,
                    const std::string& text) {
    auto* list = new TComboBox(parent);
    list->SetBounds(left, top, width, 21);
    list->SetDropDownCount(static_cast<int>(N));
    for (const char* item : items) list->Items()->Add(item);
    // A display text only: no row is chosen until the user picks one.
    list->SetText(text);
    return list;
}

TPanel* MakePanel(TWinControl* parent, int left, int top, int width, int height) {
    auto* panel = new TPanel(parent);
    panel->SetBounds(left, top, width, height);
    panel->SetBevelOuter(bvLowered);
    panel->SetColor(clSilver);
    return panel;
}

void MakeTitle(TLabel* label) {
    label->Font()->SetName("Arial");
    label->Font()->SetStyle(fsBold);
    label->Font()->SetColor(clNavy);
}

}  // namespace

void TDRCForm7K2A::BuildLayout() {
    SetCaption("ZVA7002 DRC");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(200);
    SetTop(100);
    SetClientWidth(350);
    SetClientHeight(388);
    SetColor(clSilver);

    DRCLabel = MakeLabel(this, 8, 6, "Dynamic Range Compression");
    DRCLabel->Font()->SetName("Arial");
    DRCLabel->Font()->SetStyle(fsBold);
    DRCLabel->Font()->SetPixelSize(16);
    DRCLabel->Font()->SetColor(clMaroon);

    // Ratio groups: the compression and the expansion list of a group write
    // the same byte.
    ATPanel = MakePanel(this, 8, 32, 208, 76);
    ATTitleLabel = MakeLabel(ATPanel, 8, 4, "ABOVE THRESHOLD");
    MakeTitle(ATTitleLabel);
    ATCompLabel = MakeLabel(ATPanel, 8, 27, "Compression");
    ATCompComboBox = MakeList(ATPanel, 96, 24, 104, Above_Threshold_Ratio_for_Compression_Items, "1.00 : 1");
    ATExpLabel = MakeLabel(ATPanel, 8, 51, "Expansion");
    ATExpansionComboBox = MakeList(ATPanel, 96, 48, 104, Above_Threshold_Ratio_for_Expansion_Items, "1 : 1.00");

    BTPanel = MakePanel(this, 8, 112, 208, 76);
    BTTitleLabel = MakeLabel(BTPanel, 8, 4, "BELOW THRESHOLD");
    MakeTitle(BTTitleLabel);
    BTCompLabel = MakeLabel(BTPanel, 8, 27, "Compression");
    BTCompComboBox = MakeList(BTPanel, 96, 24, 104, Below_Threshold_Ratio_for_Compression_Items, "1.00 : 1");
    BTExpLabel = MakeLabel(BTPanel, 8, 51, "Expansion");
    BTExpansionComboBox = MakeList(BTPanel, 96, 48, 104, Below_Threshold_Ratio_for_Expansion_Items, "1 : 1.00");

    // Time constants.
    EnergyLevelPanel = MakePanel(this, 8, 192, 208, 48);
    EnergyLevelLabel = MakeLabel(EnergyLevelPanel, 8, 4, "Energy Level Detection Time");
    MakeTitle(EnergyLevelLabel);
    EnergyLevelComboBox = MakeList(EnergyLevelPanel, 96, 21, 104, Time_Constants_Items, "1.7 ms");
    AttackPanel = MakePanel(this, 8, 244, 208, 48);
    AttackLabel = MakeLabel(AttackPanel, 8, 4, "Attack Time");
    MakeTitle(AttackLabel);
    AttackComboBox = MakeList(AttackPanel, 96, 21, 104, Time_Constants_Items, "1.7 ms");
    DecayPanel = MakePanel(this, 8, 296, 208, 48);
    DecayLabel = MakeLabel(DecayPanel, 8, 4, "Decay Time");
    MakeTitle(DecayLabel);
    decayComboBox = MakeList(DecayPanel, 96, 21, 104, Time_Constants_Items, "1.7 ms");

    // Threshold: position 0 at the top is 0 dB, each step 0.375 dB lower.
    ThresholdPanel = MakePanel(this, 224, 32, 118, 312);
    ThresholdLabel = MakeLabel(ThresholdPanel, 8, 4, "Threshold");
    MakeTitle(ThresholdLabel);
    ThresholdTrackBar = new TTrackBar(ThresholdPanel);
    ThresholdTrackBar->SetOrientation(trVertical);
    ThresholdTrackBar->SetBounds(4, 24, 30, 256);
    ThresholdTrackBar->SetRange(0, Drc7K2AThresholdMax);
    ThresholdTrackBar->SetFrequency(32);
    ThresholdTrackBar->SetLineSize(1);
    ThresholdTrackBar->SetPageSize(8);
    ThresholdTrackBar->SetPosition(0);
    const char* scale[9] = {"   0 dB", "-12 dB", "-24 dB", "-36 dB", "-48 dB", "-60 dB", "-72 dB", "-84 dB", "-89 dB"};
    const int scalePositions[9] = {0, 32, 64, 96, 128, 160, 192, 224, 239};
    for (int i = 0; i < 9; ++i) {
        // The thumb travels over the bar's length less its own height.
        const int y = 24 + 8 + scalePositions[i] * (256 - 16) / Drc7K2AThresholdMax - 6;
        ScaleLabels[i] = MakeLabel(ThresholdPanel, 36, y, scale[i]);
        ScaleLabels[i]->Font()->SetPixelSize(10);
    }
    ThresholdUpDown = new TUpDown(ThresholdPanel);
    ThresholdUpDown->SetBounds(84, 136, 17, 25);
    ThresholdUpDown->SetMin(0);
    ThresholdUpDown->SetMax(Drc7K2AThresholdMax);
    ThresholdUpDown->SetIncrement(-1);  // the up arrow moves towards 0 dB
    ThresholdUpDown->SetPosition(0);
    ThresholdReadout = new TLabel(ThresholdPanel);
    ThresholdReadout->SetAutoSize(false);
    ThresholdReadout->SetBounds(8, 284, 102, 20);
    ThresholdReadout->SetAlignment(taRightJustify);
    ThresholdReadout->SetLayout(tlCenter);
    ThresholdReadout->SetColor(clBlack);
    ThresholdReadout->Font()->SetName("Arial");
    ThresholdReadout->Font()->SetStyle(fsBold);
    ThresholdReadout->Font()->SetColor(clLime);
    ThresholdReadout->SetCaption(" 0.00 dB");

    DRCStatusPanel = MakePanel(this, 8, 348, 208, 34);
    DRCStatusLabel = MakeLabel(DRCStatusPanel, 8, 10, "DRC Status");
    MakeTitle(DRCStatusLabel);
    DRCButton = new TBitBtn(DRCStatusPanel);
    DRCButton->SetBounds(112, 5, 88, 25);
    DRCButton->SetCaption(" OFF ");
    DRCButton->Font()->SetName("Arial");
    DRCButton->Font()->SetStyle(fsBold);
    DRCButton->Font()->SetColor(clBlack);

    CloseButton = new TButton(this);
    CloseButton->SetBounds(244, 352, 80, 25);
    CloseButton->SetCaption("CLOSE");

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
    ATCompComboBox->OnClick = [this] { ATCompComboBoxClick(); };
    ATExpansionComboBox->OnClick = [this] { ATExpansionComboBoxClick(); };
    BTCompComboBox->OnClick = [this] { BTCompComboBoxClick(); };
    BTExpansionComboBox->OnClick = [this] { BTExpansionComboBoxClick(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
