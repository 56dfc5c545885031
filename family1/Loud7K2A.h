#pragma once
// TLoudnessForm7K2A: the loudness window of a model-2 or model-4 chip; left
// gain in register 0x23, right gain in 0x24. A twin of the volume window
// with the mixer gain table, whose gang belongs to the bank. It has no
// activation handler: it shows and writes a bank only when the driver
// unmutes it or downloads a bank. It keeps no copy of the bytes it sent.
#include <cstdint>

#include "family1/StereoLevelForm.h"

class TLoudness;

class TLoudnessForm7K2A : public TStereoLevelForm {
public:
    TLoudnessForm7K2A(std::uint8_t address, TLoudness* loudnessBanks, int* bank,
                      TComponent* owner = nullptr);

    TLoudness* LoudnessBanks = nullptr;

    // [0x23, left code] then [0x24, right code]; the second write's result.
    bool SendI2CLoudnessData();
    int ConvertLoudnessData(float dB);
    // The driver's Mute: [0x23, 0, 0, 0] and [0x24, 0, 0, 0]; window and
    // records untouched.
    void MuteLoudness();
    void UnMuteLoudness();
    // Run by the driver only (UnMuteLoudness, bank download): shows the
    // bank's gang, then both channels, and writes them.
    void FormActivate();
    void FormCreate();

    void MuteLeftLoudness() { MuteLeft(); }
    void MuteRightLoudness() { MuteRight(); }
    void UnMuteLeftLoudness() { UnMuteLeft(); }
    void UnMuteRightLoudness() { UnMuteRight(); }
    void ChangeLeftLoudness() { ChangeLeft(); }
    void ChangeRightLoudness() { ChangeRight(); }

    // Handlers of the layout.
    void ChangeLoudnessLPosition() { LeftPositionChanged(); }
    void ChangeLoudnessRPosition() { RightPositionChanged(); }
    void LeftUpDownLoudnessChange() { LeftUpDownClicked(); }
    void RightUpDownLoudnessChange() { RightUpDownClicked(); }
    void ToggleLoudnessLMute() { ToggleLeftMute(); }
    void ToggleLoudnessRMute() { ToggleRightMute(); }
    void ToggleLoudnessGang() { ToggleGang(); }
    void ZeroLoudnessLeft() { ZeroLeftClicked(); }
    void ZeroLoudnessRight() { ZeroRightClicked(); }
    void CloseButtonClick() { Hide(); }

    TPanel* LoudnessPanel = nullptr;
    TLabel* LoudnessLabel = nullptr;
    TLabel* LoudnessLLabel = nullptr;
    TLabel* LoudnessRLabel = nullptr;
    TLabel* LoudnessVUText1 = nullptr;
    TLabel* LoudnessVUText2 = nullptr;
    TLabel* LoudnessVUText3 = nullptr;
    TTrackBar* LoudnessLTrackBar = nullptr;
    TTrackBar* LoudnessRTrackBar = nullptr;
    TUpDown* LeftLoudnessUpDown = nullptr;
    TUpDown* RightLoudnessUpDown = nullptr;
    TLabel* LoudnessLReadout = nullptr;
    TLabel* LoudnessRReadout = nullptr;
    TButton* MuteLoudnessLButton = nullptr;
    TButton* MuteLoudnessRButton = nullptr;
    TButton* LoudnessLinkButton = nullptr;
    TBitBtn* ZeroLoudnessLeftButton = nullptr;
    TBitBtn* ZeroLoudnessRightButton = nullptr;
    TButton* CloseButton = nullptr;

protected:
    std::uint8_t Ganged() override;
    void SetGanged(std::uint8_t gang) override;
    bool SendLevels() override { return SendI2CLoudnessData(); }

private:
    void BuildLayout();  // forms/Loud7K2ALayout.cpp
    void ConnectChannels();
    TLoudness& Current();
};
