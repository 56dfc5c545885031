#pragma once
// TAnalogControl: the analog control register window (subaddress 0x40) of a
// model-2 or model-4 chip: analog input, power down and de-emphasis. It
// sends the register while it is created.
//
// The surface the model-2 driver relies on: the three choices (the driver
// removes the two monaural inputs on a model-2 chip) and the reset. The
// window's layout arranges them.
#include <cstdint>

#include "platform/components/Forms.h"

class TAnalogControl : public TForm {
public:
    explicit TAnalogControl(std::uint8_t address, TComponent* owner = nullptr);
    ~TAnalogControl() override;

    TRadioGroup* SelectAnalogInputRadioGroup = nullptr;  // "A Stereo" ... "B Right Monaural"
    TRadioGroup* SelectPowerDownRadioGroup = nullptr;    // "Normal Operation", "Analog Power Down"
    TRadioGroup* SelectDeEmphasisRadioGroup = nullptr;   // "Off", "48 KHz", "44.1 KHz"

    // Codes of the items, in the order of the items.
    std::uint8_t InputCode[4] = {0x00, 0x02, 0x82, 0xC2};
    std::uint8_t PowerCode[2] = {0x00, 0x01};
    std::uint8_t DeEmphasisCode[3] = {0x00, 0x04, 0x08};
    bool SendEnabled = true;
    std::uint8_t Address = 0;

    void FormCreate();
    // Builds the register from the selected items' texts and sends [0x40, value].
    bool SetAnalogControlRegister();
    // "A Stereo", "Normal Operation", "Off", then exactly one write.
    void ResetAnalogControlRegister();
    // A selection changed: sends unless a reset is selecting.
    void SelectAnalogInputRadioGroupClick();
    void SelectPowerDown();
    void SelectDeEmphasisRadioGroupClick();
};
