// The spectrum analyser window: view choice, the ASA row with its
// complement, the ASA calculator, the register file choice, OK / Apply /
// Cancel.
#include <string>

#include "family2/SpectrumAnalyzerUnit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

// Lays out four group boxes in two rows, 8 apart, and stores the controls in the form's members;
// it attaches no handlers itself. The view choice starts on SA 10, and the sample rate starts at
// 48000. One loop fills the ASA bytes and the complement's bytes side by side, so the same index
// in AsaBytes and OneMinusBytes means the same byte position. Four Enter buttons are created but
// hidden, which leaves their members pointing to real controls.
void TSpectrumAnalyzerForm::BuildLayout() {
    SetName("SpectrumAnalyzerForm");
    FixedWindow(this, "Spectrum Analyzer", 442, 276);
    qvn::forms::MoveToDesignPlace(this);

    ViewsGroupBox = GroupBox(this, "ViewsGroupBox", {8, 8, 128, 130}, "Spec Analyzer Views", kBoldText);
    SA10RadioButton = Radio(ViewsGroupBox, "SA10RadioButton", {10, 18, 70, 17}, "SA 10");
    // A single ampersand would mark a shortcut letter, so it is doubled to show as "SA L&R".
    SA_LR_RadioButton = Radio(ViewsGroupBox, "SA_LR_RadioButton", {10, 40, 70, 17}, "SA L&&R");
    VURadioButton = Radio(ViewsGroupBox, "VURadioButton", {10, 62, 70, 17}, "VU");
    VURadioButton->SetHint("High Ambient Noise");
    VURadioButton->SetShowHint(true);
    SA10RadioButton->SetChecked(true);
    SpecAnalyzerBitBtn = NamedButton(ViewsGroupBox, "SpecAnalyzerBitBtn", {10, 92, 75, 25}, "View");

    AsaGroupBox = GroupBox(this, "AsaGroupBox", {144, 8, 290, 130}, "ASA INPUT", kBoldText);
    Text(AsaGroupBox, 8, 20, "ASA");
    EnergyAlpha = Edit(AsaGroupBox, "EnergyAlpha", 52, 16, 150, "0.0");
    EnergyFltBitBtn = NamedButton(AsaGroupBox, "EnergyFltBitBtn", SmallButtonAt(210, 15), "Enter");
    // Hidden, so the ASA button beside it is the one button the user sees on this line.
    EnergyFltBitBtn->SetVisible(false);
    EnergyAlphaBitBtn = NamedButton(AsaGroupBox, "EnergyAlphaBitBtn", SmallButtonAt(238, 15), "ASA");
    Text(AsaGroupBox, 8, 76, "1 - ASA");
    OneMinusEnergyAlpha = Edit(AsaGroupBox, "OneMinusEnergyAlpha", 52, 72, 150, "0.0");
    for (int b = 0; b < 4; ++b) {
        const std::string n = std::to_string(b + 1);
        const int left = 52 + 46 * b;
        Text(AsaGroupBox, left, 38, "Byte" + n);
        AsaBytes[std::size_t(b)] = Edit(AsaGroupBox, "Byte" + n + "Edit1", left, 50, 33, "00");
        // The complement's labels run on from the first four while its edit names start again at
        // 1: for b = 0 the label reads Byte5, but the edit is Byte1Edit2 and is kept in
        // OneMinusBytes[0].
        Text(AsaGroupBox, left, 94, "Byte" + std::to_string(b + 5));
        OneMinusBytes[std::size_t(b)] = Edit(AsaGroupBox, "Byte" + n + "Edit2", left, 106, 33, "00");
    }
    // The last byte edit ends at 190 + 33 = 223, so the button at 240 stands clear of it.
    EnergyHexBitBtn = NamedButton(AsaGroupBox, "EnergyHexBitBtn", SmallButtonAt(240, 49), "Enter");
    EnergyHexBitBtn->SetVisible(false);

    CalculatorGroupBox = GroupBox(this, "CalculatorGroupBox", {8, 144, 260, 124}, "ASA CALCULATOR", kBoldText);
    Text(CalculatorGroupBox, 8, 20, "Time Constant (ms)");
    TimeConstantEdit = Edit(CalculatorGroupBox, "TimeConstantEdit", 120, 16, 80, "0");
    TimeConstantEnterBitBtn =
        NamedButton(CalculatorGroupBox, "TimeConstantEnterBitBtn", SmallButtonAt(206, 15), "Enter");
    TimeConstantEnterBitBtn->SetVisible(false);
    Text(CalculatorGroupBox, 8, 52, "Sample Rate (Hz)");
    SampleRateEdit = Edit(CalculatorGroupBox, "SampleRateEdit", 120, 48, 80, "48000");
    SampleRateEnterBitBtn = NamedButton(CalculatorGroupBox, "SampleRateEnterBitBtn", SmallButtonAt(206, 47), "Enter");
    SampleRateEnterBitBtn->SetVisible(false);
    Text(CalculatorGroupBox, 8, 84, "ASA");
    AlphaEdit = Edit(CalculatorGroupBox, "AlphaEdit", 120, 80, 130, "0");

    CurveGroupBox = GroupBox(this, "CurveGroupBox", {276, 144, 158, 124}, "SA CURVE PARAMETERS", kBoldText);
    ComboBox1 = FileList(CurveGroupBox, "ComboBox1", {8, 18, 90, 21}, "Filter Set 1");
    FilterEnterBitBtn = NamedButton(CurveGroupBox, "FilterEnterBitBtn", SmallButtonAt(104, 17), "Enter");
    // OK, Apply and Cancel are children of this group box, so their places count from its corner.
    // Cancel is centred under the other two: they span 8 to 147, and it spans 45 to 110.
    AOKBitBtn = NamedButton(CurveGroupBox, "AOKBitBtn", {8, 56, 65, 25}, "&OK");
    AOKBitBtn->SetDefault(true);
    ApplyBitBtn = NamedButton(CurveGroupBox, "ApplyBitBtn", {82, 56, 65, 25}, "&Apply");
    CancelBitBtn = NamedButton(CurveGroupBox, "CancelBitBtn", {45, 90, 65, 25}, "&Cancel");
}
