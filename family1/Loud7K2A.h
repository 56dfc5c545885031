#pragma once
// TLoudnessForm7K2A: the loudness window of a model-2 or model-4 chip;
// left gain in register 0x23, right gain in 0x24. The gang belongs to the
// bank. It has no activation handler: it shows and writes a bank only when
// the driver unmutes it or downloads a bank.
//
// The surface the model-2 driver relies on; the controls come with the
// window's layout.
#include <cstdint>

#include "platform/components/Forms.h"

class TLoudness;

class TLoudnessForm7K2A : public TForm {
public:
    TLoudnessForm7K2A(std::uint8_t address, TLoudness* loudnessBanks, int* bank,
                      TComponent* owner = nullptr);

    std::uint8_t ChangeEnabled = 0;
    int LeftGainCode = 0;
    int RightGainCode = 0;
    int MinPosition = 0;
    int MutePosition = 176;
    int ZeroPosition = 36;
    TLoudness* LoudnessBanks = nullptr;
    int* Bank = nullptr;
    std::uint8_t Address = 0;

    // [0x23, left code] then [0x24, right code]; the second write's result.
    bool SendI2CLoudnessData();
    int ConvertLoudnessData(float dB);
    // The driver's Mute: [0x23, 0, 0, 0] and [0x24, 0, 0, 0].
    void MuteLoudness();
    void UnMuteLoudness();
    // Run by the driver only (UnMuteLoudness, bank download).
    void FormActivate();
    void FormCreate();

private:
    TLoudness& Current();
};
