// The graphic equaliser window: six vertical band bars with their labels
// above and a readout with an up-down below each, the all-band buttons
// between bars 3 and 4, the two selection slots and "CLOSE", all on one
// lowered silver panel.
#include <string>

#include "family1/GraphicEQ7K1A.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

void TGraphicEQForm7K1A::BuildLayout() {
    FixedWindow(this, "ZVA7001 Graphic EQ", 290, 316);
    GraphicEQPanel = Panel(this, {0, 0, 290, 316});
    GraphicEQLabel = Text(GraphicEQPanel, {86, 6, 118, 16}, "Graphic Equalizer", kArialBold);

    for (int band = 0; band < GrBandCount; ++band) {
        TBandColumn& c = Columns_[static_cast<std::size_t>(band)];
        const int left = 14 + 48 * band;
        const std::string n = std::to_string(band + 1);

        c.Label = Text(GraphicEQPanel, {left + 10, 26, 8, 13}, "^", {nullptr, true, clNavy, 0});
        c.Label->SetName("Band" + n + "Label");

        c.Bar = new TProgressBar(GraphicEQPanel);
        c.Bar->SetName("ProgressBar" + n);
        c.Bar->SetOrientation(pbVertical);
        c.Bar->SetBounds(left, 42, 20, 148);
        c.Bar->SetMin(0);
        c.Bar->SetMax(48);
        c.Bar->SetPosition(24);
        c.Bar->SetSmooth(true);
        c.Bar->SetEnabled(false);
        c.Bar->SetShowHint(true);

        c.Box = new TGroupBox(GraphicEQPanel);
        c.Box->SetName("GroupBox" + n);
        c.Box->SetBounds(left - 12, 192, 44, 48);

        c.Readout = new TLabel(c.Box);
        c.Readout->SetName(band == 0 ? "Band1Readout" : "Band" + n + "ReadOut");
        c.Readout->SetAutoSize(false);
        c.Readout->SetBounds(3, 11, 38, 13);
        c.Readout->SetCaption("-00.0dB");

        c.UpDown = new TUpDown(c.Box);
        c.UpDown->SetName("UpDown" + n);
        c.UpDown->SetBounds(14, 25, 17, 21);
        c.UpDown->SetMin(0);
        c.UpDown->SetMax(48);
        c.UpDown->SetPosition(24);
    }
    auto name = [this](int b, TLabel*& label, TProgressBar*& bar, TGroupBox*& box, TLabel*& readout,
                       TUpDown*& upDown) {
        const TBandColumn& c = Columns_[static_cast<std::size_t>(b)];
        label = c.Label;
        bar = c.Bar;
        box = c.Box;
        readout = c.Readout;
        upDown = c.UpDown;
    };
    name(0, Band1Label, ProgressBar1, GroupBox1, Band1Readout, UpDown1);
    name(1, Band2Label, ProgressBar2, GroupBox2, Band2ReadOut, UpDown2);
    name(2, Band3Label, ProgressBar3, GroupBox3, Band3ReadOut, UpDown3);
    name(3, Band4Label, ProgressBar4, GroupBox4, Band4ReadOut, UpDown4);
    name(4, Band5Label, ProgressBar5, GroupBox5, Band5ReadOut, UpDown5);
    name(5, Band6Label, ProgressBar6, GroupBox6, Band6ReadOut, UpDown6);

    const TTextLook buttonLook{nullptr, true, clBlue, 0};
    GrEQMaxButton = Button<TBitBtn>(GraphicEQPanel, {132, 42, 24, 20}, "12", buttonLook);
    GrEQMaxButton->SetName("GrEQMaxButton");
    GrEQZeroButton = Button<TBitBtn>(GraphicEQPanel, {132, 106, 24, 20}, "0.0", buttonLook);
    GrEQZeroButton->SetName("GrEQZeroButton");
    GrEQMinButton = Button<TBitBtn>(GraphicEQPanel, {132, 170, 24, 20}, "-12", buttonLook);
    GrEQMinButton->SetName("GrEQMinButton");

    for (int slot = 0; slot < 2; ++slot) {
        const std::string suffix = slot == 0 ? "" : "A";
        // The list lies over the radio's caption; hidden while the slot is selected.
        TChoiceSlot& s = Slots_[static_cast<std::size_t>(slot)] =
            ChoiceSlot(GraphicEQPanel, {4 + 143 * slot, 244, 139, 36}, {4, 9, 131, 18}, {20, 7, 115, 21});
        s.Panel->SetName("GraphicEQSelectPanel" + suffix);
        s.Radio->SetName("GraphicEQRadioButton" + suffix);
        s.List->SetName("GraphicEQSelectBox" + suffix);
    }
    GraphicEQSelectPanel = SlotPanel(0);
    GraphicEQRadioButton = SlotRadio(0);
    GraphicEQSelectBox = SlotBox(0);
    GraphicEQSelectPanelA = SlotPanel(1);
    GraphicEQRadioButtonA = SlotRadio(1);
    GraphicEQSelectBoxA = SlotBox(1);

    CloseButton = qvn::kit::CloseButton(GraphicEQPanel, {105, 285, 80, 25});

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
