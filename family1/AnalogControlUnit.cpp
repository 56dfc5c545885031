/*
 * Packs the choices of three radio groups into one register byte and writes it over I2C behind
 * subaddress 0x40. The byte is rebuilt from the groups at each send, so no partial value is kept
 * between clicks. The click handlers send only while SendEnabled is set, which lets a reset move
 * all three groups first and then write once.
 */
#include "family1/AnalogControlUnit.h"

#include <string>

#include "bus/I2CForm.h"
#include "platform/system/Trace.h"

namespace {

// An empty text comes back when no item is chosen; it matches none of the captions compared below,
// so that group adds no bits.
std::string SelectedText(TRadioGroup* group) {
    const int i = group->ItemIndex();
    if (i < 0 || i >= group->Items()->Count()) return std::string();
    return group->Items()->Strings(i);
}

int IndexOfText(TRadioGroup* group, const char* text) { return group->Items()->IndexOf(text); }

}  // namespace

TAnalogControl::TAnalogControl(std::uint8_t address, TComponent*) : Address(address) {
    // The layout comes first because creation runs FormCreate, which already reads the radio
    // groups.
    BuildLayout();
    OnCreate = [this] { FormCreate(); };
    Create();
}

TAnalogControl::~TAnalogControl() = default;

void TAnalogControl::FormCreate() {
    SendEnabled = true;
    SetAnalogControlRegister();
}

bool TAnalogControl::SetAnalogControlRegister() {
    qvn::sys::Trace("TAnalogControlRegister::SetAnalogControlRegister()");
    std::uint8_t value = 0;
    const std::string input = SelectedText(SelectAnalogInputRadioGroup);
    const char* inputs[4] = {"A Stereo", "B Stereo", "B Left Monaural", "B Right Monaural"};
    // Captions are compared instead of indexes, so removing items cannot shift the codes. For
    // example, "B Left Monaural", "Normal Operation" and "44.1 KHz" give 0x82 | 0x00 | 0x08 =
    // 0x8A.
    for (int i = 0; i < 4; ++i) {
        if (input == inputs[i]) {
            value = static_cast<std::uint8_t>(value | InputCode[i]);
            break;
        }
    }
    const std::string power = SelectedText(SelectPowerDownRadioGroup);
    if (power == "Normal Operation") value = static_cast<std::uint8_t>(value | PowerCode[0]);
    else if (power == "Analog Power Down") value = static_cast<std::uint8_t>(value | PowerCode[1]);
    const std::string deEmphasis = SelectedText(SelectDeEmphasisRadioGroup);
    if (deEmphasis == "Off") value = static_cast<std::uint8_t>(value | DeEmphasisCode[0]);
    else if (deEmphasis == "48 KHz") value = static_cast<std::uint8_t>(value | DeEmphasisCode[1]);
    else if (deEmphasis == "44.1 KHz") value = static_cast<std::uint8_t>(value | DeEmphasisCode[2]);
    const std::uint8_t bytes[2] = {0x40, value};
    return I2CForm->I2CWrite(Address, bytes);
}

void TAnalogControl::ResetAnalogControlRegister() {
    // Selecting an item can run its click handler, which would otherwise send a half-reset
    // register.
    SendEnabled = false;
    SelectAnalogInputRadioGroup->SetItemIndex(IndexOfText(SelectAnalogInputRadioGroup, "A Stereo"));
    SelectPowerDownRadioGroup->SetItemIndex(IndexOfText(SelectPowerDownRadioGroup, "Normal Operation"));
    SelectDeEmphasisRadioGroup->SetItemIndex(IndexOfText(SelectDeEmphasisRadioGroup, "Off"));
    SendEnabled = true;
    SetAnalogControlRegister();
}

void TAnalogControl::SelectAnalogInputRadioGroupClick() {
    if (SendEnabled) SetAnalogControlRegister();
}

void TAnalogControl::SelectPowerDown() {
    if (SendEnabled) SetAnalogControlRegister();
}

void TAnalogControl::SelectDeEmphasisRadioGroupClick() {
    if (SendEnabled) SetAnalogControlRegister();
}

void TAnalogControl::CloseButtonClick() { Hide(); }
