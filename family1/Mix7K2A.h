#pragma once
// TMixerForm7K2A: the three stereo mixers (SDIN 1, SDIN 2, ADC) of a model-2
// or model-4 chip; the left gains in register 0x07, the right gains in 0x08.
//
// The surface the model-2 driver relies on: creation, the mute and unmute
// entry points, activation and the copies of the bytes last sent. Track
// bars, readouts and buttons come with the window's layout.
#include <cstdint>

#include "platform/components/Forms.h"

class TMixer;

class TMixerForm7K2A : public TForm {
public:
    TMixerForm7K2A(std::uint8_t address, TMixer* mixer1Banks, TMixer* mixer2Banks,
                   TMixer* mixer3Banks, int* bank, TComponent* owner = nullptr);

    std::uint8_t ChangeEnabled = 0;
    std::uint8_t Mixer1Gang = 0;
    std::uint8_t Mixer2Gang = 0;
    std::uint8_t Mixer3Gang = 0;
    int M1Ch1Code = 0, M1Ch2Code = 0;
    int M2Ch1Code = 0, M2Ch2Code = 0;
    int M3Ch1Code = 0, M3Ch2Code = 0;
    TMixer* Mixer1Banks = nullptr;
    TMixer* Mixer2Banks = nullptr;
    TMixer* Mixer3Banks = nullptr;
    int* Bank = nullptr;
    std::uint8_t Address = 0;
    // Data bytes last written to 0x07 and 0x08 (EEPROM "Mixer Left/Right Gain").
    std::uint8_t MixerLeftGain[9] = {};
    std::uint8_t MixerRightGain[9] = {};

    // [0x07 (channel 1) or 0x08 (channel 2), three codes of 3 bytes].
    bool SendI2CMixerData(int mixer1Code, int mixer2Code, int mixer3Code, int channel);
    int ConvertMixerData(float dB);
    void MuteMixers();
    void UnMuteMixers();
    void FormActivate();
    void FormCreate();

private:
    void WriteLeft();
    void WriteRight();
};
