// The serial format window of a model-2 or model-4 chip.
#include <initializer_list>

#include "family1/Format7K2A.h"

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

TLabel* PanelLabel(TWinControl* parent, int left, int top, int width, const char* caption) {
    auto* label = new TLabel(parent);
    label->SetBounds(left, top, width, 14);
    label->SetCaption(caption);
    label->Font()->SetName("Arial");
    label->Font()->SetStyle(fsBold);
    label->Font()->SetColor(clMaroon);
    return label;
}

}  // namespace

void TFormatForm7K2A::BuildLayout() {
    SetCaption("ZVA7002 Format");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(560);
    SetTop(2);
    SetClientWidth(150);
    SetClientHeight(205);

    InitPanel = new TPanel(this);
    InitPanel->SetBounds(0, 0, 150, 205);
    InitPanel->SetColor(clNavy);

    SetFormatButton = new TBitBtn(InitPanel);
    SetFormatButton->SetBounds(16, 12, 118, 33);
    SetFormatButton->SetCaption("Format");
    SetFormatButton->Font()->SetName("Arial");
    SetFormatButton->Font()->SetStyle(fsBold);
    SetFormatButton->Font()->SetColor(clBlack);
    SetFormatButton->OnClick = [this] { StepFormatLoad(); };

    InputSelectPanel = new TPanel(InitPanel);
    InputSelectPanel->SetBounds(8, 56, 134, 60);
    InputSelectPanel->SetColor(clSilver);
    SerialModeLabel = PanelLabel(InputSelectPanel, 8, 6, 118, "Serial Port Mode");
    InputFormatComboBox =
        FormatList(InputSelectPanel, 8, 26, 118, {"I2S", "Left Justified", "Right Justified"}, "I2S");
    InputFormatComboBox->OnClick = [this] { SerialModeSelect(); };

    WordLengthSelectPanel = new TPanel(InitPanel);
    WordLengthSelectPanel->SetBounds(8, 124, 134, 40);
    WordLengthSelectPanel->SetColor(clSilver);
    BitsLabel = PanelLabel(WordLengthSelectPanel, 8, 13, 36, "Bits");
    WordLengthComboBox = FormatList(WordLengthSelectPanel, 48, 9, 78, {"16", "18", "20", "24"}, "18");
    WordLengthComboBox->OnClick = [this] { WordLengthSelect(); };

    CloseButton = new TButton(InitPanel);
    CloseButton->SetBounds(37, 172, 75, 25);
    CloseButton->SetCaption("CLOSE");
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
