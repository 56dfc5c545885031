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

#include "platform/components/Forms.h"

class TZVA7000;

class TFormatForm7K2A : public TForm {
public:
    explicit TFormatForm7K2A(TZVA7000* driver, TComponent* owner = nullptr);

    // ---- components (forms/Format7K2ALayout.cpp) ----
    TPanel* InitPanel = nullptr;
    TBitBtn* SetFormatButton = nullptr;
    TPanel* InputSelectPanel = nullptr;
    TLabel* SerialModeLabel = nullptr;
    TComboBox* InputFormatComboBox = nullptr;
    TPanel* WordLengthSelectPanel = nullptr;
    TLabel* BitsLabel = nullptr;
    TComboBox* WordLengthComboBox = nullptr;
    TButton* CloseButton = nullptr;

    TZVA7000* Driver = nullptr;  // not owned
    std::uint8_t SavedMcr1 = 0;
    std::uint8_t Address = 0;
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
    bool SetFormat();  // [0x01, Mcr1]
    bool SetMCR2();    // [0x43, Mcr2]
    void StepFormatLoad();
    void SetToFastLoadMode();
    void ResetToNormalAfterFastLoad();
    void SetToAllpassMode();
    void SetNormalMode();
    void SetToDownLoadBassAndTreb();
    void SetToNormalBassAndTreb();

    // List handlers: take the picked item's bits, send nothing.
    void WordLengthSelect();
    void SerialModeSelect();
    void CloseButtonClick();

private:
    void BuildLayout();
    void ComposeMcr1();
    void ComposeMcr2AndSend();
    void ShowChoicePending();
};
