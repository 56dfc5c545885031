// The DRC window: energy and attack/decay coefficients with their
// complements, the alpha calculator, the curve file choice, the block choice
// and OK / Apply / Cancel.
#include <string>

#include "family2/DRCE7100Unit.h"

namespace {

TGroupBox* TitledBox(TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                     int height) {
    TGroupBox* box = new TGroupBox(parent);
    box->SetName(name);
    box->SetCaption(caption);
    box->SetBounds(left, top, width, height);
    box->Font()->SetStyle(fsBold);
    return box;
}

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
                int width = 45, int height = 23) {
    TBitBtn* button = new TBitBtn(parent);
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, width, height);
    return button;
}

TRadioButton* Radio(TWinControl* parent, const char* name, const char* caption, int left) {
    TRadioButton* radio = new TRadioButton(parent);
    radio->SetName(name);
    radio->SetCaption(caption);
    radio->SetBounds(left, 20, 70, 17);
    return radio;
}

}  // namespace

void TDRCE7100Form::BuildLayout() {
    SetName("DRCE7100Form");
    SetCaption("DRC Selections");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetClientWidth(476);
    SetClientHeight(468);

    EnergyGroupBox = TitledBox(this, "EnergyGroupBox", "ENERGY", 8, 4, 460, 100);
    AttackDecayGroupBox = TitledBox(this, "AttackDecayGroupBox", "ATTACK && DECAY", 8, 108, 460, 180);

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
    const RowSpec specs[kRowCount] = {
        {"Energy", "Alpha e", "(ENERGY)", "1 - Alpha e", EnergyGroupBox, 16, &EnergyAlpha, &OneMinusEnergyAlpha,
         &EnergyFltBitBtn, &EnergyHexBitBtn, &EnergyAlphaBitBtn},
        {"Attack", "Alpha a", "(ATTACK)", "1 - Alpha a", AttackDecayGroupBox, 16, &AttackAlpha, &OneMinusAttackAlpha,
         &AttackFltBitBtn, &AttackHexBitBtn, &AttackAlphaBitBtn},
        {"Decay", "Alpha d", "(DECAY)", "1 - Alpha d", AttackDecayGroupBox, 96, &DecayAlpha, &OneMinusDecayAlpha,
         &DecayFltBitBtn, &DecayHexBitBtn, &DecayAlphaBitBtn}};
    for (int r = 0; r < kRowCount; ++r) {
        const RowSpec& s = specs[r];
        const std::string name = s.name;
        Label(s.parent, s.label, 8, s.top + 4);
        Label(s.parent, s.kind, 8, s.top + 18);
        *s.decimal = Edit(s.parent, name + "Alpha", "0.0", 80, s.top, 160);
        *s.floatEnter = Button(s.parent, name + "FltBitBtn", "Enter", 246, s.top - 1);
        *s.alpha = Button(s.parent, name + "AlphaBitBtn", "Alpha", 296, s.top - 1);
        Label(s.parent, s.complementLabel, 8, s.top + 48);
        *s.complement = Edit(s.parent, "OneMinus" + name + "Alpha", "0.0", 80, s.top + 44, 160);
        (*s.complement)->SetEnabled(false);
        for (int half = 0; half < 2; ++half) {
            const int k = 2 * r + half;
            for (int b = 0; b < 4; ++b) {
                const int left = 250 + 50 * b;
                const int top = s.top + 24 + 20 * half;
                if (half == 0) Label(s.parent, "Byte" + std::to_string(b + 1), left, s.top + 8 - 8);
                TEdit* e = Edit(s.parent, "Byte" + std::to_string(b + 1) + "Edit" + std::to_string(k + 1), "00",
                                left, top + 6 * half, 33);
                ByteEdits[std::size_t(k)][std::size_t(b)] = e;
            }
        }
        *s.hexEnter = Button(s.parent, name + "HexBitBtn", "Enter", 408, s.top + 23);
    }

    CalculatorGroupBox = TitledBox(this, "CalculatorGroupBox", "ALPHA CALCULATOR", 8, 292, 460, 72);
    Label(CalculatorGroupBox, "Time Constant (ms)", 8, 20);
    TimeConstantEdit = Edit(CalculatorGroupBox, "TimeConstantEdit", "0", 120, 16, 80);
    TimeConstantEnterBitBtn = Button(CalculatorGroupBox, "TimeConstantEnterBitBtn", "Enter", 206, 15);
    Label(CalculatorGroupBox, "Sample Rate (Hz)", 8, 46);
    SampleRateEdit = Edit(CalculatorGroupBox, "SampleRateEdit", "48000", 120, 42, 80);
    SampleRateEnterBitBtn = Button(CalculatorGroupBox, "SampleRateEnterBitBtn", "Enter", 206, 41);
    Label(CalculatorGroupBox, "Alpha", 262, 20);
    AlphaEdit = Edit(CalculatorGroupBox, "AlphaEdit", "0", 300, 16, 150);

    CurveGroupBox = TitledBox(this, "CurveGroupBox", "DRC CURVE PARAMETERS", 8, 368, 228, 52);
    ComboBox1 = new TComboBox(CurveGroupBox);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetBounds(8, 20, 160, 21);
    ComboBox1->SetText("Filter Set 1");
    FilterEnterBitBtn = Button(CurveGroupBox, "FilterEnterBitBtn", "Enter", 174, 19);

    ChannelGroupBox = TitledBox(this, "ChannelGroupBox", "CHANNEL SELECTION", 244, 368, 224, 52);
    Ch1and2RadioButton = Radio(ChannelGroupBox, "Ch1and2RadioButton", "Ch 1, 2", 16);
    Ch3RadioButton = Radio(ChannelGroupBox, "Ch3RadioButton", "Ch 3", 120);

    AOKBitBtn = Button(this, "AOKBitBtn", "&OK", 60, 432, 75, 25);
    AOKBitBtn->SetDefault(true);
    ApplyBitBtn = Button(this, "ApplyBitBtn", "&Apply", 200, 432, 75, 25);
    CancelBitBtn = Button(this, "CancelBitBtn", "&Cancel", 340, 432, 75, 25);

    // The rows bind the decimal and byte edits and their Enter buttons, the
    // calculator its edits and buttons.
    EnergyAlphaBitBtn->OnClick = [this] { AlphaBitBtnClick(Energy); };
    AttackAlphaBitBtn->OnClick = [this] { AlphaBitBtnClick(Attack); };
    DecayAlphaBitBtn->OnClick = [this] { AlphaBitBtnClick(Decay); };
    for (TRadioButton* r : {Ch1and2RadioButton, Ch3RadioButton})
        r->OnClick = [this] { ChannelRadioButtonClick(); };
    FilterEnterBitBtn->OnClick = [this] { FilterEnterBitBtnClick(FilterEnterBitBtn); };
    ApplyBitBtn->OnClick = [this] { ApplyBitBtnClick(); };
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
    CancelBitBtn->OnClick = [this] { CancelBitBtnClick(); };
}
