// The dither window: the two mix rows and the three gain rows, each a
// decimal edit and four byte edits with their Enter buttons; the seeds; the
// density and sample-size buttons; OK, Apply and Cancel.
#include <string>

#include "family2/Dither7100Unit.h"
#include "windowkit/Layout.h"

using qvn::kit::GroupBox;

namespace {

const qvn::kit::TTextLook kBoxTitle{nullptr, true, clMaroon, 0};

TEdit* Edit(TWinControl* parent, const std::string& name, const char* text, int left, int top, int width) {
    TEdit* edit = new TEdit(parent);
    edit->SetName(name);
    edit->SetBounds(left, top, width, 21);
    edit->Font()->SetStyle(0);
    edit->Font()->SetColor(clBlack);
    edit->SetText(text);
    return edit;
}

void AddLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top) {
    TLabel* label = new TLabel(parent);
    label->SetName(name);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    label->Font()->SetStyle(0);
    label->Font()->SetColor(clBlack);
}

TBitBtn* Button(TWinControl* parent, const std::string& name, const char* caption, int left, int top,
                int width) {
    TBitBtn* button = new TBitBtn(parent);
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, width, 23);
    button->Font()->SetStyle(0);
    button->Font()->SetColor(clBlack);
    return button;
}

TRadioButton* Radio(TWinControl* parent, const char* name, const char* caption, int top) {
    TRadioButton* radio = new TRadioButton(parent);
    radio->SetName(name);
    radio->SetCaption(caption);
    radio->SetBounds(10, top, 150, 17);
    radio->Font()->SetStyle(0);
    radio->Font()->SetColor(clBlack);
    return radio;
}

}  // namespace

void TDither7100Form::BuildLayout() {
    SetName("Dither7100Form");
    SetCaption("DITHER");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(200);
    SetTop(120);
    SetClientWidth(414);
    SetClientHeight(465);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    AddLabel(this, "TitleLabel", "DITHER Selections", 150, 4);

    static const char* const kRowNames[kRows] = {"LFSR1", "LFSR2", "Dither1too", "Dither2top", "Dither3toq"};
    static const char* const kRowLabels[kRows] = {"LFSR1 Mix", "LFSR2 Mix", "Dither1 to o", "Dither2 to p",
                                                  "Dither3 to q"};
    TGroupBox* mixer = GroupBox(this, "LFSRGroupBox", {8, 22, 398, 110}, "LFSR MIXER PARAMETERS", kBoxTitle);
    TGroupBox* gains = GroupBox(this, "MixerGainGroupBox", {8, 136, 398, 160}, "MIXER GAIN VALUES", kBoxTitle);
    for (int i = 0; i < kRows; ++i) {
        TGroupBox* box = i < 2 ? mixer : gains;
        const int top = 30 + 48 * (i < 2 ? i : i - 2);
        const std::string n = kRowNames[i];
        const std::string k = std::to_string(i + 1);
        AddLabel(box, n + "Label", kRowLabels[i], 8, top - 14);
        DecimalEdits[std::size_t(i)] = Edit(box, n + "Edit", "0.0", 8, top, 130);
        FltBitBtns[std::size_t(i)] = Button(box, n + "FltBitBtn", "Enter", 142, top, 45);
        for (int b = 0; b < 4; ++b) {
            const std::string byte = "Byte" + std::to_string(b + 1);
            AddLabel(box, byte + "Label" + k, byte, 196 + 36 * b, top - 14);
            ByteEdits[std::size_t(i)][std::size_t(b)] = Edit(box, byte + "Edit" + k, "00", 196 + 36 * b, top, 30);
        }
        HexBitBtns[std::size_t(i)] = Button(box, n + "HexBitBtn", "Enter", 342, top, 45);
    }

    TGroupBox* seeds = GroupBox(this, "SeedGroupBox", {8, 300, 130, 120}, "DITHER SEEDS", kBoxTitle);
    AddLabel(seeds, "LFSR1seedLabel", "LFSR1 (hex)", 8, 18);
    LFSR1seed = Edit(seeds, "LFSR1seed", "00", 8, 32, 40);
    AddLabel(seeds, "LFSR2seedLabel", "LFSR2 (hex)", 8, 62);
    LFSR2seed = Edit(seeds, "LFSR2seed", "00", 8, 76, 40);

    TGroupBox* pdf = GroupBox(this, "PDFModeGroupBox", {144, 300, 110, 120}, "PDF MODES", kBoxTitle);
    PDFModeQuadratureRadioButton = Radio(pdf, "PDFModeQuadratureRadioButton", "Quadratic", 20);
    PDFModeTriangularRadioButton = Radio(pdf, "PDFModeTriangularRadioButton", "Triangular", 44);
    PDFModeOffRadioButton = Radio(pdf, "PDFModeOffRadioButton", "OFF", 68);

    TGroupBox* lsb = GroupBox(this, "LSBGroupBox", {260, 300, 146, 120}, "LSB INSERTION TOOL", kBoxTitle);
    static const char* const kSizes[5] = {"16 bit Sample Size", "18 bit Sample Size", "20 bit Sample Size",
                                          "24 bit Sample Size", "32 bit Sample Size"};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "RadioButton" + std::to_string(i + 1);
        SampleSizeRadioButtons[std::size_t(i)] = Radio(lsb, name.c_str(), kSizes[i], 18 + 20 * i);
    }

    AOKBitBtn = Button(this, "AOKBitBtn", "&OK", 60, 432, 80);
    ApplyBitBtn = Button(this, "ApplyBitBtn", "&Apply", 166, 432, 80);
    CancelBitBtn = Button(this, "CancelBitBtn", "&Cancel", 272, 432, 80);
}
