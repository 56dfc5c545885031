#pragma once
// TMixerForm7K1A: the two-channel mixer window of a model-1 chip; channel 1
// in register 0x07, channel 2 in 0x08, each a 24-bit code from the mixer
// gain table written on every change. No gang.
#include <cstdint>

#include "forms/LevelPanelLayout.h"
#include "windowkit/BarChannel.h"

class TMixer;

class TMixerForm7K1A : public TForm {
public:
    // Also clears the gang flag of bank 0's record.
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
    // Re-shows the current bank and writes both channels (also the
    // activation handler).
    void FormActivate();
    void FormCreate();

    void MuteMix1();
    void MuteMix2();
    void UnMuteMix1();
    void UnMuteMix2();
    void ChangeMix1GUI();
    void ChangeMix2GUI();

    // Handlers of the layout.
    void ChangeMix1Position();
    void ChangeMix2Position();
    void Mix1UpDownChange();
    void Mix2UpDownChange();
    void ZeroMixer1();
    void ZeroMixer2();
    void ToggleMuteCH1Mix();
    void ToggleMuteCH2Mix();
    void closeButtonClick() { Hide(); }

    TPanel* MixerPanel = nullptr;
    TLabel* MixerLabel = nullptr;
    TLabel* CH1Label = nullptr;
    TLabel* CH2Label = nullptr;
    TLabel* MixerVUText1 = nullptr;
    TLabel* MixerVUText2 = nullptr;
    TLabel* MixerVUText3 = nullptr;
    TTrackBar* Mix1TrackBar = nullptr;
    TTrackBar* Mix2TrackBar = nullptr;
    TUpDown* Mix1UpDown = nullptr;
    TUpDown* Mix2UpDown = nullptr;
    TLabel* Mix1Readout = nullptr;
    TLabel* Mix2Readout = nullptr;
    TButton* MuteCH1MixerButton = nullptr;
    TButton* MuteCH2MixerButton = nullptr;
    TBitBtn* ZeroCH1Button = nullptr;
    TBitBtn* ZeroCH2Button = nullptr;
    TButton* closeButton = nullptr;

private:
    void BuildLayout();  // forms/Mix7K1ALayout.cpp
    void ConnectChannels();
    void PositionChanged(TBarChannel& ch, int channel);
    void UpDownClicked(TBarChannel& ch);
    void ZeroClicked(TBarChannel& ch);
    void ToggleMute(TBarChannel& ch, int channel);
    TMixer& Current();
    TLevelPanel Group;  // the panel as the layout built it
    TBarChannel Ch1, Ch2;
};
