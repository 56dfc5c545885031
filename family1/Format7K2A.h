#pragma once
// TFormatForm7K2A: the serial format window of a model-2 or model-4 chip;
// owns the first main control register (0x01, sent while the window is
// created) and the second (0x43: all-pass and bass/treble download bits).
//
// MCR1 is kept as the OR of its fields and reaches the chip as the model-1
// window's register does (button, reset, bank download). MCR2 is written by
// each of its four mode switches: all-pass from the driver, bass and treble
// download from the tone window.
#include <cstdint>

#include "family1/FormatFormBase.h"

class TFormatForm7K2A : public TFormatFormBase {
public:
    explicit TFormatForm7K2A(TZVA7000* driver, TComponent* owner = nullptr);

    // ---- components (forms/Format7K2ALayout.cpp; the shared ones:
    // TFormatFormBase) ----
    TPanel* InputSelectPanel = nullptr;
    TLabel* SerialModeLabel = nullptr;

    std::uint8_t SavedMcr1 = 0;  // MCR1 while fast load is on
    std::uint8_t WordLengthBits = 0;
    std::uint8_t FixedBits1 = 0;
    std::uint8_t FixedBits2 = 0;
    std::uint8_t SerialModeBits = 0;
    std::uint8_t FixedBits3 = 0;
    std::uint8_t FixedBits4 = 0;
    std::uint8_t Mcr1 = 0;  // also the EEPROM image's main control register byte
    std::uint8_t DownloadBits = 0;
    std::uint8_t AllpassBits = 0;
    std::uint8_t Mcr2 = 0;

    void FormCreate();
    // MCR1 fields to their defaults (18 bit, I2S: 0x61) and the lists to the
    // matching items; sends nothing.
    void InitMCR();
    // MCR2 to 0x00; sends nothing.
    void InitMCR2();
    // SetFormat ([0x01, Mcr1]), StepFormatLoad and fast load: TFormatFormBase.
    bool SetMCR2();  // [0x43, Mcr2]
    void SetToAllpassMode();
    void SetNormalMode();
    void SetToDownLoadBassAndTreb();
    void SetToNormalBassAndTreb();

    // List handlers: take the picked item's bits, send nothing.
    void WordLengthSelect();
    void SerialModeSelect();

protected:
    std::uint8_t& MainControlRegister() override { return Mcr1; }
    std::uint8_t& SavedMainControlRegister() override { return SavedMcr1; }

private:
    void BuildLayout();
    void ComposeMcr1();
    void ComposeMcr2AndSend();
};
