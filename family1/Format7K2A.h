#pragma once
// TFormatForm7K2A: the serial format window of a model-2 or model-4 chip;
// owns the first main control register (0x01, sent while the window is
// created) and the second (0x43: all-pass and bass/treble download bits).
//
// The surface the model-2 driver and the model-2 tone window rely on. The
// format lists come with the window's layout.
#include <cstdint>

#include "platform/components/Forms.h"

class TZVA7000;

class TFormatForm7K2A : public TForm {
public:
    explicit TFormatForm7K2A(TZVA7000* driver, TComponent* owner = nullptr);

    TZVA7000* Driver = nullptr;  // not owned
    std::uint8_t SavedMcr1 = 0;
    std::uint8_t Address = 0;
    std::uint8_t WordLengthBits = 0;
    std::uint8_t FixedBits1 = 0;
    std::uint8_t FixedBits2 = 0;
    std::uint8_t SerialModeBits = 0;
    std::uint8_t FixedBits3 = 0;
    std::uint8_t FixedBits4 = 0;
    std::uint8_t Mcr1 = 0;
    std::uint8_t DownloadBits = 0;
    std::uint8_t AllpassBits = 0;
    std::uint8_t Mcr2 = 0;

    void FormCreate();
    // MCR1 fields to their defaults (18 bit, I2S: 0x61); sends nothing.
    void InitMCR();
    void InitMCR2();
    bool SetFormat();  // [0x01, Mcr1]
    bool SetMCR2();    // [0x43, Mcr2]
    void StepFormatLoad();
    void SetToFastLoadMode();
    void ResetToNormalAfterFastLoad();
    void SetToAllpassMode();
    void SetNormalMode();
    void SetToDownLoadBassAndTreb();
    void SetToNormalBassAndTreb();

private:
    void ComposeMcr1();
};
