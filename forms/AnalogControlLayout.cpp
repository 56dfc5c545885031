// The analog control register window of a model-2 or model-4 chip.
#include "family1/AnalogControlUnit.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

// Builds the window from the top down: a heading, three radio groups and a close button, each kept
// in a field of the form. The OnClick handlers bound at the end hand the clicks to the form's own
// methods. The groups are 161 wide at left 8, which leaves a margin of 8 on both sides of the 177
// wide window.
void TAnalogControl::BuildLayout() {
    FixedWindow(this, "Analog Control", 560, 100, 177, 390);
    SetColor(clSilver);

    AnalogControlRegisterLabel =
        Text(this, {12, 8, 153, 16}, "Analog Control Register", {"Arial", true, clNavy, 13});

    SelectAnalogInputRadioGroup =
        ChoiceGroup(this, {8, 32, 161, 121}, "Select Analog Input",
                    {"A Stereo", "B Stereo", "B Left Monaural", "B Right Monaural"}, kArialBold);
    SelectAnalogInputRadioGroup->SetName("SelectAnalogInputRadioGroup");
    SelectPowerDownRadioGroup = ChoiceGroup(this, {8, 161, 161, 73}, "Select Power Down",
                                            {"Normal Operation", "Analog Power Down"}, kArialBold);
    SelectPowerDownRadioGroup->SetName("SelectPowerDownRadioGroup");
    SelectDeEmphasisRadioGroup = ChoiceGroup(this, {8, 242, 161, 97}, "Select De-emphasis",
                                             {"Off", "48 KHz", "44.1 KHz"}, kArialBold);
    SelectDeEmphasisRadioGroup->SetName("SelectDeEmphasisRadioGroup");

    // The qualified name is needed: inside this method plain CloseButton finds the form's field
    // first, which hides the kit function of that name.
    CloseButton = qvn::kit::CloseButton(this, {48, 353, 81, 25});

    // Handlers last: the first items above were selected without them.
    SelectAnalogInputRadioGroup->OnClick = [this] { SelectAnalogInputRadioGroupClick(); };
    SelectPowerDownRadioGroup->OnClick = [this] { SelectPowerDown(); };
    SelectDeEmphasisRadioGroup->OnClick = [this] { SelectDeEmphasisRadioGroupClick(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
