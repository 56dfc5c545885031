// The loudness window: channel choice, filter file choice, the LG, G, LO and
// O rows (decimal edit and Enter, byte edits and Enter), OK / Apply / Cancel.
#include <string>

#include "family2/Loudness7100Unit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

void TLoudness7100Form::BuildLayout() {
    SetName("Loudness7100Form");
    FixedWindow(this, "Loudness7100Form", 415, 394);
    qvn::forms::MoveToDesignPlace(this);

    TitleLabel = new TLabel(this);
    TitleLabel->SetCaption("LOUDNESS");
    TitleLabel->SetBounds(170, 4, 80, 16);
    TitleLabel->Font()->SetStyle(fsBold);

    ChannelGroupBox = GroupBox(this, "ChannelGroupBox", {8, 24, 190, 48}, "CHANNEL SELECTION", kBoldText);
    Ch1RadioButton = Radio(ChannelGroupBox, "Ch1RadioButton", {10, 20, 50, 17}, "Ch1");
    Ch2RadioButton = Radio(ChannelGroupBox, "Ch2RadioButton", {70, 20, 50, 17}, "Ch2");
    Ch3RadioButton = Radio(ChannelGroupBox, "Ch3RadioButton", {130, 20, 50, 17}, "Ch3");
    Ch1RadioButton->SetChecked(true);

    FilterGroupBox = GroupBox(this, "FilterGroupBox", {206, 24, 201, 48}, "LOUDNESS FILTER", kBoldText);
    ComboBox1 = FileList(FilterGroupBox, "ComboBox1", {8, 18, 130, 21}, "Filter Set 1");
    FilterEnterBitBtn = NamedButton(FilterGroupBox, "FilterEnterBitBtn", SmallButtonAt(146, 17), "Enter");

    ParametersGroupBox = GroupBox(this, "ParametersGroupBox", {8, 78, 399, 276}, "LOUDNESS PARAMETERS", kBoldText);
    struct RowSpec {
        const char* label;
        TEdit** decimal;
        TBitBtn** floatEnter;
        TBitBtn** hexEnter;
        int top;
    };
    // Each row: the decimal edit on its first line, then the byte edits in
    // lines of four, each byte's label left of its edit (LO and O: bytes 5-8
    // on a second line); the hex Enter ends the last line.
    constexpr int kLine = 24;
    constexpr int kPairPitch = 72;
    constexpr int kEditOffset = 38;
    const RowSpec specs[kRowCount] = {{"LG", &LGEdit, &LGFltBitBtn, &LGHexBitBtn, 16},
                                      {"G", &GEdit, &GFltBitBtn, &GHexBitBtn, 66},
                                      {"LO", &LOEdit, &LOFltBitBtn, &LOHexBitBtn, 116},
                                      {"O", &OEdit, &OFltBitBtn, &OHexBitBtn, 190}};
    // Edit names: LG's bytes are Byte<n>Edit1, G's Byte<n>Edit2; each offset
    // takes two suffixes, bytes 1-4 and then bytes 5-8.
    const int firstSuffix[kRowCount] = {1, 2, 3, 5};
    for (int r = 0; r < kRowCount; ++r) {
        const RowSpec& s = specs[r];
        const std::string label = s.label;
        Text(ParametersGroupBox, 8, s.top + 4, label);
        *s.decimal = Edit(ParametersGroupBox, label + "Edit", 28, s.top, 300, "0.0");
        *s.floatEnter = NamedButton(ParametersGroupBox, label + "FltBitBtn", SmallButtonAt(340, s.top - 1), "Enter");
        const int count = r == LO || r == O ? 8 : 4;
        for (int b = 0; b < count; ++b) {
            const int line = b / 4;
            const int top = s.top + kLine * (line + 1);
            const int left = 28 + kPairPitch * (b % 4);
            const std::string n = std::to_string(b + 1);
            Text(ParametersGroupBox, left, top + 4, "Byte" + n);
            const std::string name =
                "Byte" + std::to_string(b % 4 + 1) + "Edit" + std::to_string(firstSuffix[r] + line);
            TEdit* e = Edit(ParametersGroupBox, name, left + kEditOffset, top, 30, "00");
            ByteEdits[std::size_t(r)][std::size_t(b)] = e;
        }
        const int lastLine = s.top + kLine * (count / 4);
        *s.hexEnter = NamedButton(ParametersGroupBox, label + "HexBitBtn", SmallButtonAt(340, lastLine - 1), "Enter");
    }

    AOKBitBtn = NamedButton(this, "AOKBitBtn", {40, 362, 75, 25}, "&OK");
    AOKBitBtn->SetDefault(true);
    ApplyBitBtn = NamedButton(this, "ApplyBitBtn", {170, 362, 75, 25}, "&Apply");
    CancelBitBtn = NamedButton(this, "CancelBitBtn", {300, 362, 75, 25}, "&Cancel");

    // The edits' exits and the row Enter buttons are bound by the rows.
    for (TRadioButton* r : {Ch1RadioButton, Ch2RadioButton, Ch3RadioButton})
        r->OnClick = [this] { ChannelRadioButtonClick(); };
    FilterEnterBitBtn->OnClick = [this] { FilterEnterBitBtnClick(FilterEnterBitBtn); };
    ApplyBitBtn->OnClick = [this] { ApplyBitBtnClick(); };
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
    CancelBitBtn->OnClick = [this] { CancelBitBtnClick(); };
}
