// The spectrum analyser window: view choice, the ASA row with its
// complement, the ASA calculator, the register file choice, OK / Apply /
// Cancel.
#include <string>

#include "family2/SpectrumAnalyzerUnit.h"
#include "windowkit/Layout.h"

using qvn::kit::GroupBox;
using qvn::kit::kBoldText;

namespace {

TEdit* Edit(TWinControl* parent, const std::string& name, const char* text, int left, int top, int width) {
    TEdit* edit = new TEdit(parent);
    edit->SetName(name);
    edit->SetBounds(left, top, width, 21);
    edit->SetText(text);
    return edit;
}

void Label(TWinControl* parent, const std::string& caption, int left, int top) {
    TLabel* label = new TLabel(parent);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
}

TBitBtn* Button(TWinControl* parent, const std::string& name, const char* caption, int left, int top,
                int width = 45, int height = 23, bool visible = true) {
    TBitBtn* button = new TBitBtn(parent);
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, width, height);
    button->SetVisible(visible);
    return button;
}

TRadioButton* Radio(TWinControl* parent, const char* name, const char* caption, int top) {
    TRadioButton* radio = new TRadioButton(parent);
    radio->SetName(name);
    radio->SetCaption(caption);
    radio->SetBounds(10, top, 70, 17);
    return radio;
}

}  // namespace

void TSpectrumAnalyzerForm::BuildLayout() {
    SetName("SpectrumAnalyzerForm");
    SetCaption("Spectrum Analyzer");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetClientWidth(442);
    SetClientHeight(276);

    ViewsGroupBox = GroupBox(this, "ViewsGroupBox", {8, 8, 100, 130}, "Spec Analyzer Views", kBoldText);
    SA10RadioButton = Radio(ViewsGroupBox, "SA10RadioButton", "SA 10", 18);
    SA_LR_RadioButton = Radio(ViewsGroupBox, "SA_LR_RadioButton", "SA L&&R", 40);
    VURadioButton = Radio(ViewsGroupBox, "VURadioButton", "VU", 62);
    VURadioButton->SetHint("High Ambient Noise");
    VURadioButton->SetShowHint(true);
    SA10RadioButton->SetChecked(true);
    SpecAnalyzerBitBtn = Button(ViewsGroupBox, "SpecAnalyzerBitBtn", "View", 10, 92, 75, 25);

    AsaGroupBox = GroupBox(this, "AsaGroupBox", {116, 8, 318, 130}, "ASA INPUT", kBoldText);
    Label(AsaGroupBox, "ASA", 8, 20);
    EnergyAlpha = Edit(AsaGroupBox, "EnergyAlpha", "0.0", 52, 16, 150);
    EnergyFltBitBtn = Button(AsaGroupBox, "EnergyFltBitBtn", "Enter", 210, 15, 45, 23, false);
    EnergyAlphaBitBtn = Button(AsaGroupBox, "EnergyAlphaBitBtn", "ASA", 262, 15);
    Label(AsaGroupBox, "1 - ASA", 8, 76);
    OneMinusEnergyAlpha = Edit(AsaGroupBox, "OneMinusEnergyAlpha", "0.0", 52, 72, 150);
    for (int b = 0; b < 4; ++b) {
        const std::string n = std::to_string(b + 1);
        const int left = 52 + 46 * b;
        Label(AsaGroupBox, "Byte" + n, left, 38);
        AsaBytes[std::size_t(b)] = Edit(AsaGroupBox, "Byte" + n + "Edit1", "00", left, 50, 33);
        Label(AsaGroupBox, "Byte" + std::to_string(b + 5), left, 94);
        OneMinusBytes[std::size_t(b)] = Edit(AsaGroupBox, "Byte" + n + "Edit2", "00", left, 106, 33);
    }
    EnergyHexBitBtn = Button(AsaGroupBox, "EnergyHexBitBtn", "Enter", 240, 49, 45, 23, false);

    CalculatorGroupBox = GroupBox(this, "CalculatorGroupBox", {8, 144, 260, 124}, "ASA CALCULATOR", kBoldText);
    Label(CalculatorGroupBox, "Time Constant (ms)", 8, 20);
    TimeConstantEdit = Edit(CalculatorGroupBox, "TimeConstantEdit", "0", 120, 16, 80);
    TimeConstantEnterBitBtn = Button(CalculatorGroupBox, "TimeConstantEnterBitBtn", "Enter", 206, 15, 45, 23, false);
    Label(CalculatorGroupBox, "Sample Rate (Hz)", 8, 52);
    SampleRateEdit = Edit(CalculatorGroupBox, "SampleRateEdit", "48000", 120, 48, 80);
    SampleRateEnterBitBtn = Button(CalculatorGroupBox, "SampleRateEnterBitBtn", "Enter", 206, 47, 45, 23, false);
    Label(CalculatorGroupBox, "ASA", 8, 84);
    AlphaEdit = Edit(CalculatorGroupBox, "AlphaEdit", "0", 120, 80, 130);

    CurveGroupBox = GroupBox(this, "CurveGroupBox", {276, 144, 158, 124}, "SA CURVE PARAMETERS", kBoldText);
    ComboBox1 = new TComboBox(CurveGroupBox);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetBounds(8, 18, 90, 21);
    ComboBox1->SetText("Filter Set 1");
    FilterEnterBitBtn = Button(CurveGroupBox, "FilterEnterBitBtn", "Enter", 104, 17);
    AOKBitBtn = Button(CurveGroupBox, "AOKBitBtn", "&OK", 8, 56, 65, 25);
    AOKBitBtn->SetDefault(true);
    ApplyBitBtn = Button(CurveGroupBox, "ApplyBitBtn", "&Apply", 82, 56, 65, 25);
    CancelBitBtn = Button(CurveGroupBox, "CancelBitBtn", "&Cancel", 45, 90, 65, 25);
}
