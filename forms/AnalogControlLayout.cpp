// The analog control register window of a model-2 or model-4 chip.
#include "family1/AnalogControlUnit.h"

namespace {

TRadioGroup* MakeGroup(TWinControl* parent, int top, int height, const std::string& caption,
                       std::initializer_list<const char*> items) {
    auto* group = new TRadioGroup(parent);
    group->SetBounds(8, top, 161, height);
    group->SetCaption(caption);
    group->Font()->SetName("Arial");
    group->Font()->SetStyle(fsBold);
    for (const char* item : items) group->Items()->Add(item);
    group->SetItemIndex(0);
    return group;
}

}  // namespace

void TAnalogControl::BuildLayout() {
    SetCaption("Analog Control");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(560);
    SetTop(100);
    SetClientWidth(177);
    SetClientHeight(390);
    SetColor(clSilver);

    AnalogControlRegisterLabel = new TLabel(this);
    AnalogControlRegisterLabel->SetBounds(12, 8, 153, 16);
    AnalogControlRegisterLabel->SetCaption("Analog Control Register");
    AnalogControlRegisterLabel->Font()->SetName("Arial");
    AnalogControlRegisterLabel->Font()->SetStyle(fsBold);
    AnalogControlRegisterLabel->Font()->SetPixelSize(13);
    AnalogControlRegisterLabel->Font()->SetColor(clNavy);

    SelectAnalogInputRadioGroup =
        MakeGroup(this, 32, 121, "Select Analog Input", {"A Stereo", "B Stereo", "B Left Monaural", "B Right Monaural"});
    SelectAnalogInputRadioGroup->SetName("SelectAnalogInputRadioGroup");
    SelectPowerDownRadioGroup = MakeGroup(this, 161, 73, "Select Power Down", {"Normal Operation", "Analog Power Down"});
    SelectPowerDownRadioGroup->SetName("SelectPowerDownRadioGroup");
    SelectDeEmphasisRadioGroup = MakeGroup(this, 242, 97, "Select De-emphasis", {"Off", "48 KHz", "44.1 KHz"});
    SelectDeEmphasisRadioGroup->SetName("SelectDeEmphasisRadioGroup");

    CloseButton = new TButton(this);
    CloseButton->SetBounds(48, 353, 81, 25);
    CloseButton->SetCaption("CLOSE");

    // Handlers last: the first items above were selected without them.
    SelectAnalogInputRadioGroup->OnClick = [this] { SelectAnalogInputRadioGroupClick(); };
    SelectPowerDownRadioGroup->OnClick = [this] { SelectPowerDown(); };
    SelectDeEmphasisRadioGroup->OnClick = [this] { SelectDeEmphasisRadioGroupClick(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
