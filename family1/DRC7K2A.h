#pragma once
// TDRCForm7K2A: the dynamic range control window of a model-2 or model-4
// chip; its six register bytes go to subaddress 0x02. It resets and sends
// the register while it is created (DRC off, threshold 0 dB).
//
// The surface the model-2 driver relies on: creation, ResetDRC and the copy
// of the bytes last sent. The lists, threshold bar and DRC button come with
// the window's layout.
#include <cstdint>

#include "platform/components/Forms.h"

class TDRCForm7K2A : public TForm {
public:
    explicit TDRCForm7K2A(std::uint8_t address, TComponent* owner = nullptr);

    bool DrcOff = true;
    // Above-threshold ratio (bit 0: DRC off), below-threshold ratio,
    // threshold code, energy, attack and decay time constants.
    std::uint8_t Register[6] = {0x02, 0x02, 239, 0x40, 0x40, 0x40};
    std::uint8_t Address = 0;
    std::uint8_t RegisterCopy[6] = {0, 0, 0, 0, 0, 0};  // EEPROM "DRC Data"

    // Threshold bar position 0 (0 dB) .. 239 until the layout brings the bar.
    int ThresholdPosition = 0;

    void FormCreate();
    // Threshold 0 dB, DRC off, the register sent; ratios and times kept.
    void ResetDRC();
    // [0x02, six bytes]; keeps the bytes in RegisterCopy.
    bool SendI2CDRCData();
};
