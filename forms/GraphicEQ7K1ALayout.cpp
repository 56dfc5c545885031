// The graphic equaliser window: six vertical band bars with their labels
// above and a readout with an up-down below each, the all-band buttons
// between bars 3 and 4, the two selection slots and "CLOSE", all on one
// lowered silver panel.
#include <string>

#include "family1/GraphicEQ7K1A.h"

void TGraphicEQForm7K1A::BuildLayout() {
    SetCaption("ZVA7001 Graphic EQ");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetClientWidth(290);
    SetClientHeight(316);

    GraphicEQPanel = new TPanel(this);
    GraphicEQPanel->SetBounds(0, 0, 290, 316);
    GraphicEQPanel->SetBevelOuter(bvLowered);
    GraphicEQPanel->SetColor(clSilver);

    GraphicEQLabel = new TLabel(GraphicEQPanel);
    GraphicEQLabel->SetBounds(86, 6, 118, 16);
    GraphicEQLabel->Font()->SetName("Arial");
    GraphicEQLabel->Font()->SetStyle(fsBold);
    GraphicEQLabel->SetCaption("Graphic Equalizer");

    TLabel** labels[GrBandCount] = {&Band1Label, &Band2Label, &Band3Label,
                                    &Band4Label, &Band5Label, &Band6Label};
    TProgressBar** bars[GrBandCount] = {&ProgressBar1, &ProgressBar2, &ProgressBar3,
                                        &ProgressBar4, &ProgressBar5, &ProgressBar6};
    TGroupBox** boxes[GrBandCount] = {&GroupBox1, &GroupBox2, &GroupBox3,
                                      &GroupBox4, &GroupBox5, &GroupBox6};
    TLabel** readouts[GrBandCount] = {&Band1Readout, &Band2ReadOut, &Band3ReadOut,
                                      &Band4ReadOut, &Band5ReadOut, &Band6ReadOut};
    TUpDown** ups[GrBandCount] = {&UpDown1, &UpDown2, &UpDown3, &UpDown4, &UpDown5, &UpDown6};
    for (int band = 0; band < GrBandCount; ++band) {
        const int left = 14 + 48 * band;
        const std::string n = std::to_string(band + 1);

        TLabel* label = *labels[band] = new TLabel(GraphicEQPanel);
        label->SetName("Band" + n + "Label");
        label->SetBounds(left + 10, 26, 8, 13);
        label->Font()->SetColor(clNavy);
        label->Font()->SetStyle(fsBold);
        label->SetCaption("^");

        TProgressBar* bar = *bars[band] = new TProgressBar(GraphicEQPanel);
        bar->SetName("ProgressBar" + n);
        bar->SetOrientation(pbVertical);
        bar->SetBounds(left, 42, 20, 148);
        bar->SetMin(0);
        bar->SetMax(48);
        bar->SetPosition(24);
        bar->SetSmooth(true);
        bar->SetEnabled(false);
        bar->SetShowHint(true);

        TGroupBox* box = *boxes[band] = new TGroupBox(GraphicEQPanel);
        box->SetName("GroupBox" + n);
        box->SetBounds(left - 12, 192, 44, 48);

        TLabel* readout = *readouts[band] = new TLabel(box);
        readout->SetName(band == 0 ? "Band1Readout" : "Band" + n + "ReadOut");
        readout->SetAutoSize(false);
        readout->SetBounds(3, 11, 38, 13);
        readout->SetCaption("-00.0dB");

        TUpDown* upDown = *ups[band] = new TUpDown(box);
        upDown->SetName("UpDown" + n);
        upDown->SetBounds(14, 25, 17, 21);
        upDown->SetMin(0);
        upDown->SetMax(48);
        upDown->SetPosition(24);
    }

    TBitBtn** buttons[3] = {&GrEQMaxButton, &GrEQZeroButton, &GrEQMinButton};
    const char* captions[3] = {"12", "0.0", "-12"};
    const int tops[3] = {42, 106, 170};
    for (int i = 0; i < 3; ++i) {
        TBitBtn* button = *buttons[i] = new TBitBtn(GraphicEQPanel);
        button->SetBounds(132, tops[i], 24, 20);
        button->Font()->SetColor(clBlue);
        button->Font()->SetStyle(fsBold);
        button->SetCaption(captions[i]);
    }
    GrEQMaxButton->SetName("GrEQMaxButton");
    GrEQZeroButton->SetName("GrEQZeroButton");
    GrEQMinButton->SetName("GrEQMinButton");

    TPanel** panels[2] = {&GraphicEQSelectPanel, &GraphicEQSelectPanelA};
    TRadioButton** radios[2] = {&GraphicEQRadioButton, &GraphicEQRadioButtonA};
    TComboBox** combos[2] = {&GraphicEQSelectBox, &GraphicEQSelectBoxA};
    for (int slot = 0; slot < 2; ++slot) {
        const std::string suffix = slot == 0 ? "" : "A";
        TPanel* panel = *panels[slot] = new TPanel(GraphicEQPanel);
        panel->SetName("GraphicEQSelectPanel" + suffix);
        panel->SetBounds(4 + 143 * slot, 244, 139, 36);
        panel->SetColor(clSilver);

        TRadioButton* radio = *radios[slot] = new TRadioButton(panel);
        radio->SetName("GraphicEQRadioButton" + suffix);
        radio->SetBounds(4, 9, 131, 18);
        radio->SetColor(clSilver);

        // Over the radio's caption; hidden while the slot is selected.
        TComboBox* combo = *combos[slot] = new TComboBox(panel);
        combo->SetName("GraphicEQSelectBox" + suffix);
        combo->SetStyle(csDropDownList);
        combo->SetBounds(20, 7, 115, 21);
    }

    CloseButton = new TButton(GraphicEQPanel);
    CloseButton->SetBounds(105, 285, 80, 25);
    CloseButton->SetCaption("CLOSE");

    ProgressBar1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { ProgressBar1MouseUp(s, b, k, x, y); };
    ProgressBar2->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { ProgressBar2MouseUp(s, b, k, x, y); };
    ProgressBar3->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { ProgressBar3MouseUp(s, b, k, x, y); };
    ProgressBar4->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { ProgressBar4MouseUp(s, b, k, x, y); };
    ProgressBar5->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { ProgressBar5MouseUp(s, b, k, x, y); };
    ProgressBar6->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { ProgressBar6MouseUp(s, b, k, x, y); };
    UpDown1->OnClick = [this] { UpDownEQBand1Change(); };
    UpDown2->OnClick = [this] { UpDownEQBand2Change(); };
    UpDown3->OnClick = [this] { UpDownEQBand3Change(); };
    UpDown4->OnClick = [this] { UpDownEQBand4Change(); };
    UpDown5->OnClick = [this] { UpDownEQBand5Change(); };
    UpDown6->OnClick = [this] { UpDownEQBand6Change(); };
    GrEQMaxButton->OnClick = [this] { GrEQMaxButtonClick(); };
    GrEQZeroButton->OnClick = [this] { GrEQZeroButtonClick(); };
    GrEQMinButton->OnClick = [this] { GrEQMinButtonClick(); };
    // The window's own checks and unchecks select nothing.
    GraphicEQRadioButton->OnClick = [this] { if (!quiet_) SelectGraphicEQ(); };
    GraphicEQRadioButtonA->OnClick = [this] { if (!quiet_) SelectGraphicEQA(); };
    GraphicEQSelectBox->OnClick = [this] { GetGraphicEQData(); };
    GraphicEQSelectBoxA->OnClick = [this] { GetGraphicEQDataA(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
