// The dynamic range control window of a model-1 chip.
#include "family1/DRC7K1A.h"
#include "family1/DrcTables.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

void TDRCForm7K1A::BuildLayout() {
    FixedWindow(this, "ZVA7001 DRC", 200, 100, 164, 277);
    SetColor(clSilver);

    DRCLabel = Text(this, {40, 4, 84, 19}, "   DRC   ", {"Arial", true, clWhite, 16});
    DRCLabel->SetColor(clBlack);

    CRPanel = Panel(this, {4, 28, 64, 96});
    CRLabel = Text(CRPanel, {4, 4, 56, 13}, "Comp Ratio");
    // Addresses of the form's fields, so that the loop can store each new button in its field; the
    // order must match ratioCaptions.
    TRadioButton** ratios[3] = {&CR3Button, &CR4Button, &CR5Button};
    const char* ratioCaptions[3] = {"1:3", "1:4", "1:5"};
    for (int i = 0; i < 3; ++i) {
        TRadioButton* r = *ratios[i] = new TRadioButton(CRPanel);
        r->SetBounds(8, 24 + 24 * i, 48, 17);
        r->SetCaption(ratioCaptions[i]);
    }
    CR3Button->SetChecked(true);

    // Threshold: position 0 at the top is 0 dB, each step 0.25 dB lower.
    ThresholdPanel = Panel(this, {72, 28, 88, 200});
    ThresholdLabel = Text(ThresholdPanel, {4, 4, 48, 13}, "Threshold");
    ThresholdTrackBar = new TTrackBar(ThresholdPanel);
    ThresholdTrackBar->SetOrientation(trVertical);
    ThresholdTrackBar->SetBounds(2, 20, 30, 150);
    ThresholdTrackBar->SetRange(0, Drc7K1AThresholdMax);
    // At 0.25 dB a step, 24 steps put a tick every 6 dB, and a page of 6 steps moves 1.5 dB.
    ThresholdTrackBar->SetFrequency(24);
    ThresholdTrackBar->SetPageSize(6);
    ThresholdTrackBar->SetPosition(0);
    const char* scale[4] = {"   0 dB", "-12 dB", "-24 dB", "-36 dB"};
    for (int i = 0; i < 4; ++i) {
        // Sets each caption beside its thumb position: 20 is the bar's top, 8 half of a 16 pixel
        // thumb, 150 - 16 the thumb's travel, and 6 lifts the text to centre it. Captions are 48
        // steps apart, 48 * 0.25 = 12 dB. The product comes before the integer division, which
        // would otherwise drop the fraction.
        const int y = 20 + 8 + (i * 48) * (150 - 16) / Drc7K1AThresholdMax - 6;
        ScaleLabels[i] = Text(ThresholdPanel, 34, y, scale[i], {nullptr, false, std::nullopt, 10});
    }
    ThresholdUpDown = new TUpDown(ThresholdPanel);
    ThresholdUpDown->SetBounds(67, 80, 17, 25);
    ThresholdUpDown->SetMin(0);
    ThresholdUpDown->SetMax(Drc7K1AThresholdMax);
    ThresholdUpDown->SetIncrement(-1);  // the up arrow moves towards 0 dB
    ThresholdUpDown->SetPosition(0);
    ThresholdReadout = Readout(ThresholdPanel, {4, 176, 80, 18},
                               {taRightJustify, tlCenter, clBlack, {nullptr, false, clLime, 0}, " 0.00 dB"});

    DRCButtonPanel = Panel(this, {4, 232, 100, 40}, clGray);
    DRCButtonLabel = Text(DRCButtonPanel, {4, 14, 60, 13}, "DRC is OFF", {nullptr, false, clWhite, 0});
    DRCButton = Button<TBitBtn>(DRCButtonPanel, {68, 8, 26, 25}, "0", kBoldText);

    CloseButton = qvn::kit::CloseButton(this, {108, 240, 52, 25});

    // Handlers last: the layout values above run none of them. "1:4" and
    // "1:5" take effect at the next threshold change.
    CR3Button->OnClick = [this] { ChangeThreshold(); };
    ThresholdTrackBar->OnChange = [this] { ChangeThreshold(); };
    ThresholdUpDown->OnClick = [this] { ThresholdUpDownClick(); };
    DRCButton->OnClick = [this] { ToggleDRC(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
    OnActivate = [this] { FormActivate(); };
}
