// The dynamic range control window of a model-1 chip.
#include "family1/DRC7K1A.h"
#include "family1/DrcTables.h"

void TDRCForm7K1A::BuildLayout() {
    SetCaption("ZVA7001 DRC");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(200);
    SetTop(100);
    SetClientWidth(164);
    SetClientHeight(277);
    SetColor(clSilver);

    DRCLabel = new TLabel(this);
    DRCLabel->SetBounds(40, 4, 84, 19);
    DRCLabel->SetCaption("   DRC   ");
    DRCLabel->SetColor(clBlack);
    DRCLabel->Font()->SetName("Arial");
    DRCLabel->Font()->SetStyle(fsBold);
    DRCLabel->Font()->SetPixelSize(16);
    DRCLabel->Font()->SetColor(clWhite);

    CRPanel = new TPanel(this);
    CRPanel->SetBounds(4, 28, 64, 96);
    CRPanel->SetBevelOuter(bvLowered);
    CRPanel->SetColor(clSilver);
    CRLabel = new TLabel(CRPanel);
    CRLabel->SetBounds(4, 4, 56, 13);
    CRLabel->SetCaption("Comp Ratio");
    CR3Button = new TRadioButton(CRPanel);
    CR3Button->SetBounds(8, 24, 48, 17);
    CR3Button->SetCaption("1:3");
    CR3Button->SetChecked(true);
    CR4Button = new TRadioButton(CRPanel);
    CR4Button->SetBounds(8, 48, 48, 17);
    CR4Button->SetCaption("1:4");
    CR5Button = new TRadioButton(CRPanel);
    CR5Button->SetBounds(8, 72, 48, 17);
    CR5Button->SetCaption("1:5");

    // Threshold: position 0 at the top is 0 dB, each step 0.25 dB lower.
    ThresholdPanel = new TPanel(this);
    ThresholdPanel->SetBounds(72, 28, 88, 200);
    ThresholdPanel->SetBevelOuter(bvLowered);
    ThresholdPanel->SetColor(clSilver);
    ThresholdLabel = new TLabel(ThresholdPanel);
    ThresholdLabel->SetBounds(4, 4, 48, 13);
    ThresholdLabel->SetCaption("Threshold");
    ThresholdTrackBar = new TTrackBar(ThresholdPanel);
    ThresholdTrackBar->SetOrientation(trVertical);
    ThresholdTrackBar->SetBounds(2, 20, 30, 150);
    ThresholdTrackBar->SetRange(0, Drc7K1AThresholdMax);
    ThresholdTrackBar->SetFrequency(24);
    ThresholdTrackBar->SetPageSize(6);
    ThresholdTrackBar->SetPosition(0);
    const char* scale[4] = {"   0 dB", "-12 dB", "-24 dB", "-36 dB"};
    for (int i = 0; i < 4; ++i) {
        const int y = 20 + 8 + (i * 48) * (150 - 16) / Drc7K1AThresholdMax - 6;
        ScaleLabels[i] = new TLabel(ThresholdPanel);
        ScaleLabels[i]->SetLeft(34);
        ScaleLabels[i]->SetTop(y);
        ScaleLabels[i]->SetCaption(scale[i]);
        ScaleLabels[i]->Font()->SetPixelSize(10);
    }
    ThresholdUpDown = new TUpDown(ThresholdPanel);
    ThresholdUpDown->SetBounds(67, 80, 17, 25);
    ThresholdUpDown->SetMin(0);
    ThresholdUpDown->SetMax(Drc7K1AThresholdMax);
    ThresholdUpDown->SetIncrement(-1);  // the up arrow moves towards 0 dB
    ThresholdUpDown->SetPosition(0);
    ThresholdReadout = new TLabel(ThresholdPanel);
    ThresholdReadout->SetAutoSize(false);
    ThresholdReadout->SetBounds(4, 176, 80, 18);
    ThresholdReadout->SetAlignment(taRightJustify);
    ThresholdReadout->SetLayout(tlCenter);
    ThresholdReadout->SetColor(clBlack);
    ThresholdReadout->Font()->SetColor(clLime);
    ThresholdReadout->SetCaption(" 0.00 dB");

    DRCButtonPanel = new TPanel(this);
    DRCButtonPanel->SetBounds(4, 232, 100, 40);
    DRCButtonPanel->SetBevelOuter(bvLowered);
    DRCButtonPanel->SetColor(clGray);
    DRCButtonLabel = new TLabel(DRCButtonPanel);
    DRCButtonLabel->SetBounds(4, 14, 60, 13);
    DRCButtonLabel->SetCaption("DRC is OFF");
    DRCButtonLabel->Font()->SetColor(clWhite);
    DRCButton = new TBitBtn(DRCButtonPanel);
    DRCButton->SetBounds(68, 8, 26, 25);
    DRCButton->SetCaption("0");
    DRCButton->Font()->SetStyle(fsBold);

    CloseButton = new TButton(this);
    CloseButton->SetBounds(108, 240, 52, 25);
    CloseButton->SetCaption("CLOSE");

    // Handlers last: the layout values above run none of them. "1:4" and
    // "1:5" take effect at the next threshold change.
    CR3Button->OnClick = [this] { ChangeThreshold(); };
    ThresholdTrackBar->OnChange = [this] { ChangeThreshold(); };
    ThresholdUpDown->OnClick = [this] { ThresholdUpDownClick(); };
    DRCButton->OnClick = [this] { ToggleDRC(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
    OnActivate = [this] { FormActivate(); };
}
