// The DRC window: energy and attack/decay coefficients with their
// complements, the alpha calculator, the curve file choice, the block choice
// and OK / Apply / Cancel.
#include <string>

#include "family2/DRCE7100Unit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

// Creates the controls and stores them in the form's members, then binds button handlers once the
// controls exist. The three coefficient rows come from one table and one loop, so a change to the
// loop moves all three alike.
void TDRCE7100Form::BuildLayout() {
    SetName("DRCE7100Form");
    FixedWindow(this, "DRC Selections", 476, 468);
    qvn::forms::MoveToDesignPlace(this);

    EnergyGroupBox = GroupBox(this, "EnergyGroupBox", {8, 4, 460, 104}, "ENERGY", kBoldText);
    // A doubled ampersand shows as a single one; one alone would mark the next character as an
    // accelerator key.
    AttackDecayGroupBox = GroupBox(this, "AttackDecayGroupBox", {8, 111, 460, 192}, "ATTACK && DECAY", kBoldText);

    // Describes one coefficient row. The double pointers are addresses of form members, so the
    // loop can create a control and store it in the right member. The top is measured inside the
    // parent box, not the window.
    struct RowSpec {
        const char* name;
        const char* label;
        const char* kind;
        const char* complementLabel;
        TWinControl* parent;
        int top;
        TEdit** decimal;
        TEdit** complement;
        TBitBtn** floatEnter;
        TBitBtn** hexEnter;
        TBitBtn** alpha;
    };
    // Both group boxes have to exist by now, because their pointers are copied into the table,
    // while the edits and buttons are passed by address and filled in later. The position in the
    // table selects the row's entries in ByteEdits, so the order matters. Attack and Decay share a
    // box, 88 pixels apart.
    const RowSpec specs[kRowCount] = {
        {"Energy", "Alpha e", "(ENERGY)", "1 - Alpha e", EnergyGroupBox, 16, &EnergyAlpha, &OneMinusEnergyAlpha,
         &EnergyFltBitBtn, &EnergyHexBitBtn, &EnergyAlphaBitBtn},
        {"Attack", "Alpha a", "(ATTACK)", "1 - Alpha a", AttackDecayGroupBox, 16, &AttackAlpha, &OneMinusAttackAlpha,
         &AttackFltBitBtn, &AttackHexBitBtn, &AttackAlphaBitBtn},
        {"Decay", "Alpha d", "(DECAY)", "1 - Alpha d", AttackDecayGroupBox, 104, &DecayAlpha, &OneMinusDecayAlpha,
         &DecayFltBitBtn, &DecayHexBitBtn, &DecayAlphaBitBtn}};
    // Each row: the word's decimal edit and its byte edits on one line under
    // the labels "Byte1" to "Byte4", the hex Enter at its end; the float
    // Enter and Alpha under the decimal edit; the complement's edit and
    // bytes on the line below under "Byte5" to "Byte8".
    for (int r = 0; r < kRowCount; ++r) {
        const RowSpec& s = specs[r];
        const std::string name = s.name;
        Text(s.parent, 8, s.top + 18, s.label);
        Text(s.parent, 8, s.top + 32, s.kind);
        *s.decimal = Edit(s.parent, name + "Alpha", 80, s.top + 14, 160, "0.0");
        *s.floatEnter = NamedButton(s.parent, name + "FltBitBtn", SmallButtonAt(80, s.top + 36), "Enter");
        *s.alpha = NamedButton(s.parent, name + "AlphaBitBtn", SmallButtonAt(130, s.top + 36), "Alpha");
        Text(s.parent, 8, s.top + 65, s.complementLabel);
        *s.complement = Edit(s.parent, "OneMinus" + name + "Alpha", 80, s.top + 61, 160, "0.0");
        (*s.complement)->SetEnabled(false);
        // Half 0 is the word itself, half 1 its complement 47 pixels lower. Each row thus takes
        // two consecutive entries of ByteEdits: for Decay r is 2, so its word is k = 4 and its
        // complement k = 5.
        for (int half = 0; half < 2; ++half) {
            const int k = 2 * r + half;
            const int labelTop = s.top + 47 * half;
            for (int b = 0; b < 4; ++b) {
                // The edits start at 250, 290, 330 and 370. The last is 33 wide and ends at 403,
                // just short of the hex Enter at 410.
                const int left = 250 + 40 * b;
                Text(s.parent, left, labelTop, "Byte" + std::to_string(4 * half + b + 1));
                // Labels and component names count differently: labels run from 1 to 8 across both
                // halves, while names restart at 1 and add the number of the word. The third byte
                // of Energy's complement is labelled "Byte7" but named "Byte3Edit2".
                const std::string n = "Byte" + std::to_string(b + 1) + "Edit" + std::to_string(k + 1);
                TEdit* e = Edit(s.parent, n, left, labelTop + 14, 33, "00");
                ByteEdits[std::size_t(k)][std::size_t(b)] = e;
            }
        }
        *s.hexEnter = NamedButton(s.parent, name + "HexBitBtn", SmallButtonAt(410, s.top + 13), "Enter");
    }

    CalculatorGroupBox = GroupBox(this, "CalculatorGroupBox", {8, 306, 460, 72}, "ALPHA CALCULATOR", kBoldText);
    Text(CalculatorGroupBox, 8, 20, "Time Constant (ms)");
    TimeConstantEdit = Edit(CalculatorGroupBox, "TimeConstantEdit", 120, 16, 80, "0");
    TimeConstantEnterBitBtn =
        NamedButton(CalculatorGroupBox, "TimeConstantEnterBitBtn", SmallButtonAt(206, 15), "Enter");
    Text(CalculatorGroupBox, 8, 46, "Sample Rate (Hz)");
    SampleRateEdit = Edit(CalculatorGroupBox, "SampleRateEdit", 120, 42, 80, "48000");
    SampleRateEnterBitBtn = NamedButton(CalculatorGroupBox, "SampleRateEnterBitBtn", SmallButtonAt(206, 41), "Enter");
    Text(CalculatorGroupBox, 262, 20, "Alpha");
    AlphaEdit = Edit(CalculatorGroupBox, "AlphaEdit", 300, 16, 150, "0");

    CurveGroupBox = GroupBox(this, "CurveGroupBox", {8, 381, 228, 52}, "DRC CURVE PARAMETERS", kBoldText);
    ComboBox1 = FileList(CurveGroupBox, "ComboBox1", {8, 20, 160, 21}, "Filter Set 1");
    FilterEnterBitBtn = NamedButton(CurveGroupBox, "FilterEnterBitBtn", SmallButtonAt(174, 19), "Enter");

    ChannelGroupBox = GroupBox(this, "ChannelGroupBox", {244, 381, 224, 52}, "CHANNEL SELECTION", kBoldText);
    // The two radio buttons exclude each other because they share the group box as parent. Neither
    // is checked here.
    Ch1and2RadioButton = Radio(ChannelGroupBox, "Ch1and2RadioButton", {16, 20, 70, 17}, "Ch 1, 2");
    Ch3RadioButton = Radio(ChannelGroupBox, "Ch3RadioButton", {120, 20, 70, 17}, "Ch 3");

    AOKBitBtn = NamedButton(this, "AOKBitBtn", {60, 439, 75, 25}, "&OK");
    AOKBitBtn->SetDefault(true);
    ApplyBitBtn = NamedButton(this, "ApplyBitBtn", {200, 439, 75, 25}, "&Apply");
    CancelBitBtn = NamedButton(this, "CancelBitBtn", {340, 439, 75, 25}, "&Cancel");

    // The rows bind the decimal and byte edits and their Enter buttons, the
    // calculator its edits and buttons.
    EnergyAlphaBitBtn->OnClick = [this] { AlphaBitBtnClick(Energy); };
    AttackAlphaBitBtn->OnClick = [this] { AlphaBitBtnClick(Attack); };
    DecayAlphaBitBtn->OnClick = [this] { AlphaBitBtnClick(Decay); };
    // Both choices share one handler that is not told which was clicked, so it has to work from
    // the state of the form.
    for (TRadioButton* r : {Ch1and2RadioButton, Ch3RadioButton})
        r->OnClick = [this] { ChannelRadioButtonClick(); };
    FilterEnterBitBtn->OnClick = [this] { FilterEnterBitBtnClick(FilterEnterBitBtn); };
    ApplyBitBtn->OnClick = [this] { ApplyBitBtnClick(); };
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
    CancelBitBtn->OnClick = [this] { CancelBitBtnClick(); };
}
