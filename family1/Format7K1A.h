#pragma once
// TFormatForm7K1A: the serial format window of a model-1 chip; owns the main
// control register (subaddress 0x01), which it sends while it is created.
//
// The surface the model-1 driver relies on: creation, InitMCR, SetFormat,
// StepFormatLoad and the fast-load switch, and the register value that the
// EEPROM image reads. The format lists come with the window's layout.
#include <cstdint>

#include "platform/components/Forms.h"

class TZVA7000;

class TFormatForm7K1A : public TForm {
public:
    // Asks the driver for the chip address (TZVA7000::GetAddress).
    explicit TFormatForm7K1A(TZVA7000* driver, TComponent* owner = nullptr);

    TZVA7000* Driver = nullptr;  // not owned
    std::uint8_t SavedMcr = 0;   // the register while fast load is on
    std::uint8_t Address = 0;
    std::uint8_t WordLengthBits = 0;
    std::uint8_t InputFormatBits = 0;
    std::uint8_t OutputFormatBits = 0;
    std::uint8_t FixedBits1 = 0;
    std::uint8_t FixedBits2 = 0;
    std::uint8_t Mcr = 0;

    void FormCreate();
    // Every field to its default (18 bit, I2S in and out: 0x69); sends nothing.
    void InitMCR();
    // [0x01, Mcr].
    bool SetFormat();
    // The Format button: mute, send, unmute, with the status line.
    void StepFormatLoad();
    void SetToFastLoadMode();
    void ResetToNormalAfterFastLoad();

private:
    void ComposeMcr();
};
