#pragma once
// TMixerForm7K2A: the three stereo mixers (SDIN 1, SDIN 2, ADC) of a model-2
// or model-4 chip; the three left gains in register 0x07, the three right
// gains in 0x08, each written as one 10-byte transfer. Each mixer has a
// mute per channel and a gang of its own, kept by the window (off after
// creation); ganging copies the left gains into the right ones in all five
// banks of that mixer.
#include <cstdint>

#include "forms/LevelPanelLayout.h"
#include "windowkit/BarChannel.h"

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
    // Re-shows the current bank and writes both registers (also the
    // activation handler; the driver's bank download calls it as well).
    void FormActivate();
    void FormCreate();

    // Channel operations: mixer m (1..3), channel 1 (left) or 2 (right).
    void MuteCh1Mixer1() { InternalMute(0, 0); }
    void MuteCh2Mixer1() { InternalMute(0, 1); }
    void MuteCh1Mixer2() { InternalMute(1, 0); }
    void MuteCh2Mixer2() { InternalMute(1, 1); }
    void MuteCh1Mixer3() { InternalMute(2, 0); }
    void MuteCh2Mixer3() { InternalMute(2, 1); }
    void UnMuteCh1Mixer1() { InternalUnMute(0, 0); }
    void UnMuteCh2Mixer1() { InternalUnMute(0, 1); }
    void UnMuteCh1Mixer2() { InternalUnMute(1, 0); }
    void UnMuteCh2Mixer2() { InternalUnMute(1, 1); }
    void UnMuteCh1Mixer3() { InternalUnMute(2, 0); }
    void UnMuteCh2Mixer3() { InternalUnMute(2, 1); }
    void ChangeMixer1Ch1GUI() { ChangeUpdate(0, 0); }
    void ChangeMixer1Ch2GUI() { ChangeUpdate(0, 1); }
    void ChangeMixer2Ch1GUI() { ChangeUpdate(1, 0); }
    void ChangeMixer2Ch2GUI() { ChangeUpdate(1, 1); }
    void ChangeMixer3Ch1GUI() { ChangeUpdate(2, 0); }
    void ChangeMixer3Ch2GUI() { ChangeUpdate(2, 1); }
    // Wrappers: the channel operation with change events off (the unmute
    // wrapper also writes that channel's register).
    void MuteCH1Mixer1() { MuteWrapper(0, 0); }
    void MuteCH2Mixer1() { MuteWrapper(0, 1); }
    void MuteCH1Mixer2() { MuteWrapper(1, 0); }
    void MuteCH2Mixer2() { MuteWrapper(1, 1); }
    void MuteCH1Mixer3() { MuteWrapper(2, 0); }
    void MuteCH2Mixer3() { MuteWrapper(2, 1); }
    void UnMuteCH1Mixer1() { UnMuteWrapper(0, 0); }
    void UnMuteCH2Mixer1() { UnMuteWrapper(0, 1); }
    void UnMuteCH1Mixer2() { UnMuteWrapper(1, 0); }
    void UnMuteCH2Mixer2() { UnMuteWrapper(1, 1); }
    void UnMuteCH1Mixer3() { UnMuteWrapper(2, 0); }
    void UnMuteCH2Mixer3() { UnMuteWrapper(2, 1); }

    // Handlers of the layout. The shared ones find their control by the sender.
    void ChangeMixPosition(TObject* Sender);
    void MixUpDownChange(TObject* Sender);
    void ZeroMixer(TObject* Sender);
    void ToggleMixerGang(TObject* Sender);
    void ToggleMuteCH1Mixer1() { ToggleLeftMute(0); }
    void ToggleMuteCH2Mixer1() { ToggleRightMute(0); }
    void ToggleMuteCH1Mixer2() { ToggleLeftMute(1); }
    void ToggleMuteCH2Mixer2() { ToggleRightMute(1); }
    void ToggleMuteCH1Mixer3() { ToggleLeftMute(2); }
    void ToggleMuteCH2Mixer3() { ToggleRightMute(2); }
    void CheckMix1gang() { ToggleGang(0); }
    void CheckMix2gang() { ToggleGang(1); }
    void CheckMix3gang() { ToggleGang(2); }
    void closeButtonClick() { Hide(); }

    TPanel* MainMixerPanel = nullptr;
    TPanel* Mixer1Panel = nullptr;
    TPanel* Mixer2Panel = nullptr;
    TPanel* Mixer3Panel = nullptr;
    TLabel* MixerLabel = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel *M1CH1Label = nullptr, *M1CH2Label = nullptr;
    TLabel *M2CH1Label = nullptr, *M2CH2Label = nullptr;
    TLabel *M3CH1Label = nullptr, *M3CH2Label = nullptr;
    TLabel *M1VUText1 = nullptr, *M1VUText2 = nullptr, *M1VUText3 = nullptr;
    TLabel *M2VUText1 = nullptr, *M2VUText2 = nullptr, *M2VUText3 = nullptr;
    TLabel *M3VUText1 = nullptr, *M3VUText2 = nullptr, *M3VUText3 = nullptr;
    TTrackBar *M1Ch1TrackBar = nullptr, *M1Ch2TrackBar = nullptr;
    TTrackBar *M2Ch1TrackBar = nullptr, *M2Ch2TrackBar = nullptr;
    TTrackBar *M3Ch1TrackBar = nullptr, *M3Ch2TrackBar = nullptr;
    TUpDown *M1Ch1UpDown = nullptr, *M1Ch2UpDown = nullptr;
    TUpDown *M2Ch1UpDown = nullptr, *M2Ch2UpDown = nullptr;
    TUpDown *M3Ch1UpDown = nullptr, *M3Ch2UpDown = nullptr;
    TLabel *M1Ch1Readout = nullptr, *M1Ch2Readout = nullptr;
    TLabel *M2Ch1Readout = nullptr, *M2Ch2Readout = nullptr;
    TLabel *M3Ch1Readout = nullptr, *M3Ch2Readout = nullptr;
    TButton *MuteCH1M1Button = nullptr, *MuteCH2M1Button = nullptr;
    TButton *MuteCH1M2Button = nullptr, *MuteCH2M2Button = nullptr;
    TButton *MuteCH1M3Button = nullptr, *MuteCH2M3Button = nullptr;
    TBitBtn *M1ZeroCH1Button = nullptr, *M1ZeroCH2Button = nullptr;
    TBitBtn *M2ZeroCH1Button = nullptr, *M2ZeroCH2Button = nullptr;
    TBitBtn *M3ZeroCH1Button = nullptr, *M3ZeroCH2Button = nullptr;
    TButton* Mixer1GangButton = nullptr;
    TButton* Mixer2GangButton = nullptr;
    TButton* Mixer3GangButton = nullptr;
    TButton* closeButton = nullptr;

private:
    // One mixer: its panel as the layout built it, its channels on it (0
    // left, 1 right), its gang flag and its banks.
    struct TStereoMixer {
        TLevelPanel Group;
        TBarChannel Ch[2];
        std::uint8_t* Gang = nullptr;
        TMixer* Banks = nullptr;
    };

    void BuildLayout();  // forms/Mix7K2ALayout.cpp
    void ConnectMixers();
    TMixer& Record(int m);
    void WriteLeft();
    void WriteRight();
    void ApplyZeroRule(int m, int c);
    void InternalMute(int m, int c);
    void InternalUnMute(int m, int c);
    void ChangeUpdate(int m, int c);
    void MuteWrapper(int m, int c);
    void UnMuteWrapper(int m, int c);
    void ToggleLeftMute(int m);
    void ToggleRightMute(int m);
    void ToggleGang(int m);
    TStereoMixer Mixers[3];
};
