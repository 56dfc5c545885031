// The loudness window: channel choice, filter file choice, the LG, G, LO and
// O rows (decimal edit and Enter, byte edits and Enter), OK / Apply / Cancel.
#include <string>

#include "family2/Loudness7100Unit.h"
#include "windowkit/Layout.h"

using qvn::kit::GroupBox;
using qvn::kit::kBoldText;

namespace {

TEdit* Edit(TWinControl* parent, const std::string& name, int left, int top, int width) {
    TEdit* edit = new TEdit(parent);
    edit->SetName(name);
    edit->SetBounds(left, top, width, 21);
    return edit;
}

TLabel* RowLabel(TWinControl* parent, const std::string& caption, int left, int top) {
    TLabel* label = new TLabel(parent);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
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
    radio->SetBounds(left, 20, 50, 17);
    return radio;
}

}  // namespace

void TLoudness7100Form::BuildLayout() {
    SetName("Loudness7100Form");
    SetCaption("Loudness7100Form");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetClientWidth(415);
    SetClientHeight(394);

    TitleLabel = new TLabel(this);
    TitleLabel->SetCaption("LOUDNESS");
    TitleLabel->SetBounds(170, 4, 80, 16);
    TitleLabel->Font()->SetStyle(fsBold);

    ChannelGroupBox = GroupBox(this, "ChannelGroupBox", {8, 24, 190, 48}, "CHANNEL SELECTION", kBoldText);
    Ch1RadioButton = Radio(ChannelGroupBox, "Ch1RadioButton", "Ch1", 10);
    Ch2RadioButton = Radio(ChannelGroupBox, "Ch2RadioButton", "Ch2", 70);
    Ch3RadioButton = Radio(ChannelGroupBox, "Ch3RadioButton", "Ch3", 130);
    Ch1RadioButton->SetChecked(true);

    FilterGroupBox = GroupBox(this, "FilterGroupBox", {206, 24, 201, 48}, "LOUDNESS FILTER", kBoldText);
    ComboBox1 = new TComboBox(FilterGroupBox);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetBounds(8, 18, 130, 21);
    ComboBox1->SetText("Filter Set 1");
    FilterEnterBitBtn = Button(FilterGroupBox, "FilterEnterBitBtn", "Enter", 146, 17);

    ParametersGroupBox = GroupBox(this, "ParametersGroupBox", {8, 78, 399, 276}, "LOUDNESS PARAMETERS", kBoldText);
    struct RowSpec {
        const char* label;
        TEdit** decimal;
        TBitBtn** floatEnter;
        TBitBtn** hexEnter;
        int top;
    };
    const RowSpec specs[kRowCount] = {{"LG", &LGEdit, &LGFltBitBtn, &LGHexBitBtn, 16},
                                      {"G", &GEdit, &GFltBitBtn, &GHexBitBtn, 72},
                                      {"LO", &LOEdit, &LOFltBitBtn, &LOHexBitBtn, 128},
                                      {"O", &OEdit, &OFltBitBtn, &OHexBitBtn, 200}};
    // Edit names: LG's bytes are Byte<n>Edit1, G's Byte<n>Edit2; each offset
    // takes two suffixes, bytes 1-4 and then bytes 5-8.
    const int firstSuffix[kRowCount] = {1, 2, 3, 5};
    for (int r = 0; r < kRowCount; ++r) {
        const RowSpec& s = specs[r];
        const std::string label = s.label;
        RowLabel(ParametersGroupBox, label, 8, s.top + 4);
        *s.decimal = Edit(ParametersGroupBox, label + "Edit", 28, s.top, 300);
        (*s.decimal)->SetText("0.0");
        *s.floatEnter = Button(ParametersGroupBox, label + "FltBitBtn", "Enter", 340, s.top - 1);
        const int count = r == LO || r == O ? 8 : 4;
        for (int b = 0; b < count; ++b) {
            const int line = b / 4;
            const int left = 28 + 46 * (b % 4) + 184 * line;
            const std::string n = std::to_string(b + 1);
            RowLabel(ParametersGroupBox, "Byte" + n, left, s.top + 24);
            TEdit* e = Edit(ParametersGroupBox, "Byte" + std::to_string(b % 4 + 1) + "Edit" +
                                                    std::to_string(firstSuffix[r] + line),
                            left, s.top + 38, 33);
            e->SetText("00");
            ByteEdits[std::size_t(r)][std::size_t(b)] = e;
        }
        *s.hexEnter = Button(ParametersGroupBox, label + "HexBitBtn", "Enter", 340, s.top + 37);
    }

    AOKBitBtn = Button(this, "AOKBitBtn", "&OK", 40, 362, 75, 25);
    AOKBitBtn->SetDefault(true);
    ApplyBitBtn = Button(this, "ApplyBitBtn", "&Apply", 170, 362, 75, 25);
    CancelBitBtn = Button(this, "CancelBitBtn", "&Cancel", 300, 362, 75, 25);

    // The edits' exits and the row Enter buttons are bound by the rows.
    for (TRadioButton* r : {Ch1RadioButton, Ch2RadioButton, Ch3RadioButton})
        r->OnClick = [this] { ChannelRadioButtonClick(); };
    FilterEnterBitBtn->OnClick = [this] { FilterEnterBitBtnClick(FilterEnterBitBtn); };
    ApplyBitBtn->OnClick = [this] { ApplyBitBtnClick(); };
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
    CancelBitBtn->OnClick = [this] { CancelBitBtnClick(); };
}
