#pragma once
// TMixerForm7K1A: the two-channel mixer window of a model-1 chip; channel 1
// in register 0x07, channel 2 in 0x08.
//
// The surface the model-1 driver relies on: creation, the mute and unmute
// entry points, activation and the copies of the bytes last sent. Track
// bars, readouts and buttons come with the window's layout.
#include <cstdint>

#include "platform/components/Forms.h"

class TMixer;

class TMixerForm7K1A : public TForm {
public:
    TMixerForm7K1A(std::uint8_t address, TMixer* mixerBanks, int* bank, TComponent* owner = nullptr);

    std::uint8_t ChangeEnabled = 0;
    int Mix1GainCode = 0;  // 0 while the channel is shown muted
    int Mix2GainCode = 0;
    TMixer* MixerBanks = nullptr;
    int* Bank = nullptr;
    std::uint8_t Address = 0;
    // Data bytes last written to 0x07 and 0x08 (EEPROM "Mixer Left/Right Gain").
    std::uint8_t MixerLeftGain[3] = {0, 0, 0};
    std::uint8_t MixerRightGain[3] = {0, 0, 0};

    // [0x07 or 0x08, code 3 bytes]; keeps the data bytes; the write's result.
    bool SendI2CMixerData(int gainCode, int channel);
    int ConvertMixerData(float dB);
    // The driver's Mute: gain 0 on both channels through SendI2CMixerData.
    void MuteMixers();
    void UnMuteMixers();
    void FormActivate();
    void FormCreate();

    void MuteMix1();
    void MuteMix2();
    void UnMuteMix1();
    void UnMuteMix2();

private:
    TMixer& Current();
};
