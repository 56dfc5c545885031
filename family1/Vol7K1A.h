#pragma once
// TVolumeForm7K1A: the stereo volume window of a first-family chip (both
// models). It edits the volume levels of the driver's current bank, turns
// each into the chip's 20-bit gain code and writes both codes to the volume
// register 0x04 on every change. The gang is the window's own (on after
// creation), not the bank's.
#include <cstdint>

#include "family1/StereoLevelForm.h"

class TVolume;

class TVolumeForm7K1A : public TStereoLevelForm {
public:
    // The window always edits VolumeBanks[*bank]. No owner: the driver owns it.
    TVolumeForm7K1A(std::uint8_t address, TVolume* volumeBanks, int* bank,
                    TComponent* owner = nullptr);

    std::uint8_t Gang = 0;
    TVolume* VolumeBanks = nullptr;
    // The six data bytes of the last volume write (EEPROM "Volume Data").
    std::uint8_t VolumeData[6] = {0, 0, 0, 0, 0, 0};

    // [0x04, left code 3 bytes, right code 3 bytes]; the result of the write.
    bool SendI2CVolData();
    int ConvertVolumeData(float dB);
    // The driver's Mute: zero gains to the chip; window, records and
    // VolumeData stay as they are.
    bool MuteVolume();
    // The driver's UnMute: what activation does.
    void UnMuteVolume();
    // Re-shows the current bank and writes it (also the activation handler).
    void FormActivate();
    void FormCreate();

    void MuteLeftVolume() { MuteLeft(); }
    void MuteRightVolume() { MuteRight(); }
    void UnMuteLeftVolume() { UnMuteLeft(); }
    void UnMuteRightVolume() { UnMuteRight(); }
    void ChangeLeftVolume() { ChangeLeft(); }
    void ChangeRightVolume() { ChangeRight(); }

    // Handlers of the layout.
    void ChangeVolLPosition() { LeftPositionChanged(); }
    void ChangeVolRPosition() { RightPositionChanged(); }
    void LeftUpDownVolChange() { LeftUpDownClicked(); }
    void RightUpDownVolChange() { RightUpDownClicked(); }
    void ToggleVolLMute() { ToggleLeftMute(); }
    void ToggleVolRMute() { ToggleRightMute(); }
    void ToggleVolGang() { ToggleGang(); }
    void ZeroVolLeft() { ZeroLeftClicked(); }
    void ZeroVolRight() { ZeroRightClicked(); }
    void CloseButtonClick() { Hide(); }

    TPanel* VolumePanel = nullptr;
    TLabel* VolumeLabel = nullptr;
    TLabel* VolLLabel = nullptr;
    TLabel* VolRLabel = nullptr;
    TLabel* VolVUText1 = nullptr;
    TLabel* VolVUText2 = nullptr;
    TLabel* VolVUText3 = nullptr;
    TTrackBar* VolLTrackBar = nullptr;
    TTrackBar* VolRTrackBar = nullptr;
    TUpDown* LeftVolUpDown = nullptr;
    TUpDown* RightVolUpDown = nullptr;
    TLabel* VolLReadout = nullptr;
    TLabel* VolRReadout = nullptr;
    TButton* MuteVolLButton = nullptr;
    TButton* MuteVolRButton = nullptr;
    TButton* VolLinkButton = nullptr;
    TBitBtn* ZeroVolLeftButton = nullptr;
    TBitBtn* ZeroVolRightButton = nullptr;
    TButton* CloseButton = nullptr;

protected:
    std::uint8_t Ganged() override { return Gang; }
    void SetGanged(std::uint8_t gang) override { Gang = gang; }
    bool SendLevels() override { return SendI2CVolData(); }

private:
    void BuildLayout();  // forms/Vol7K1ALayout.cpp
    void ConnectChannels();
    TVolume& Current();
};
