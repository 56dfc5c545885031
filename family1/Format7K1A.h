#pragma once
// TFormatForm7K1A: the serial format window of a model-1 chip; owns the main
// control register (subaddress 0x01), which it sends while it is created.
//
// The register is kept as the OR of its fields, each taken from the list
// item the user picked. A pick only marks the choice as pending (status line
// and the button's "Set"); the chip gets it with the button, with a device
// reset or with the next bank download, which all send the held register.
#include <cstdint>

#include "family1/FormatFormBase.h"

class TFormatForm7K1A : public TFormatFormBase {
public:
    // Asks the driver for the chip address (TZVA7000::GetAddress).
    explicit TFormatForm7K1A(TZVA7000* driver, TComponent* owner = nullptr);

    // ---- components (forms/Format7K1ALayout.cpp; the shared ones:
    // TFormatFormBase) ----
    TPanel* OutputSelectPanel = nullptr;
    TLabel* OutputLabel = nullptr;
    TLabel* InputLabel = nullptr;
    TComboBox* OutputFormatComboBox = nullptr;

    std::uint8_t SavedMcr = 0;  // the register while fast load is on
    std::uint8_t WordLengthBits = 0;
    std::uint8_t InputFormatBits = 0;
    std::uint8_t OutputFormatBits = 0;
    std::uint8_t FixedBits1 = 0;
    std::uint8_t FixedBits2 = 0;
    std::uint8_t Mcr = 0;  // also the EEPROM image's main control register byte

    void FormCreate();
    // Every field to its default (18 bit, I2S in and out: 0x69) and the lists
    // to the matching items; sends nothing.
    void InitMCR();
    // SetFormat ([0x01, Mcr]), StepFormatLoad and fast load: TFormatFormBase.

    // List handlers: take the picked item's bits, send nothing.
    void WordLengthSelect();
    void I2SInputSelect();
    void I2SOutputSelect();

protected:
    std::uint8_t& MainControlRegister() override { return Mcr; }
    std::uint8_t& SavedMainControlRegister() override { return SavedMcr; }

private:
    void BuildLayout();
    void ComposeMcr();
};
