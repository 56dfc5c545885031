// The serial format window of a model-1 chip.
#include <initializer_list>

#include "family1/Format7K1A.h"

namespace {

TComboBox* FormatList(TWinControl* parent, int left, int top, int width,
                      std::initializer_list<const char*> items, const char* text) {
    auto* combo = new TComboBox(parent);
    combo->SetStyle(csDropDownList);
    combo->SetBounds(left, top, width, 21);
    for (const char* item : items) combo->Items()->Add(item);
    combo->SetItemIndex(combo->Items()->IndexOf(text));
    return combo;
}

TLabel* PanelLabel(TWinControl* parent, int left, int top, const char* caption) {
    auto* label = new TLabel(parent);
    label->SetBounds(left, top, 40, 14);
    label->SetCaption(caption);
    label->Font()->SetName("Arial");
    label->Font()->SetStyle(fsBold);
    label->Font()->SetColor(clMaroon);
    return label;
}

}  // namespace

void TFormatForm7K1A::BuildLayout() {
    SetCaption("ZVA7001 Format");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(560);
    SetTop(2);
    SetClientWidth(150);
    SetClientHeight(254);

    InitPanel = new TPanel(this);
    InitPanel->SetBounds(0, 0, 150, 254);
    InitPanel->SetColor(clNavy);

    SetFormatButton = new TBitBtn(InitPanel);
    SetFormatButton->SetBounds(16, 12, 118, 33);
    SetFormatButton->SetCaption("Format");
    SetFormatButton->Font()->SetName("Arial");
    SetFormatButton->Font()->SetStyle(fsBold);
    SetFormatButton->Font()->SetColor(clBlack);
    SetFormatButton->OnClick = [this] { StepFormatLoad(); };

    OutputSelectPanel = new TPanel(InitPanel);
    OutputSelectPanel->SetBounds(8, 56, 134, 110);
    OutputSelectPanel->SetColor(clSilver);
    OutputLabel = PanelLabel(OutputSelectPanel, 8, 6, "Output");
    OutputFormatComboBox =
        FormatList(OutputSelectPanel, 8, 22, 118, {"I2S", "Left Justified", "Right Justified"}, "I2S");
    OutputFormatComboBox->OnClick = [this] { I2SOutputSelect(); };
    InputLabel = PanelLabel(OutputSelectPanel, 8, 54, "Input");
    InputFormatComboBox =
        FormatList(OutputSelectPanel, 8, 70, 118, {"I2S", "Left Justified", "Right Justified"}, "I2S");
    InputFormatComboBox->OnClick = [this] { I2SInputSelect(); };

    WordLengthSelectPanel = new TPanel(InitPanel);
    WordLengthSelectPanel->SetBounds(8, 174, 134, 40);
    WordLengthSelectPanel->SetColor(clSilver);
    BitsLabel = PanelLabel(WordLengthSelectPanel, 8, 13, "Bits");
    WordLengthComboBox = FormatList(WordLengthSelectPanel, 48, 9, 78, {"16", "18", "20"}, "18");
    WordLengthComboBox->OnClick = [this] { WordLengthSelect(); };

    CloseButton = new TButton(InitPanel);
    CloseButton->SetBounds(37, 222, 75, 25);
    CloseButton->SetCaption("CLOSE");
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
