#pragma once
// TVolumeForm7K1A: the stereo volume window of a first-family chip (both
// models). It edits the volume levels of the driver's current bank and
// writes both gain codes to the volume register 0x04.
//
// This is the surface the drivers rely on: creation, the mute and unmute
// entry points, activation and the copy of the bytes last sent. The track
// bars, readouts and buttons of the window come with its layout.
#include <cstdint>

#include "platform/components/Forms.h"

class TVolume;

class TVolumeForm7K1A : public TForm {
public:
    // The window always edits VolumeBanks[*bank]. No owner: the driver owns it.
    TVolumeForm7K1A(std::uint8_t address, TVolume* volumeBanks, int* bank,
                    TComponent* owner = nullptr);

    std::uint8_t ChangeEnabled = 0;
    std::uint8_t Gang = 0;
    int LeftGainCode = 0;   // 0 while the channel is shown muted
    int RightGainCode = 0;
    int MinPosition = 0;
    int MutePosition = 176;
    int ZeroPosition = 36;
    TVolume* VolumeBanks = nullptr;
    int* Bank = nullptr;
    std::uint8_t Address = 0;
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
    // Re-shows the current bank and writes it.
    void FormActivate();
    void FormCreate();

    void MuteLeftVolume();
    void MuteRightVolume();
    void UnMuteLeftVolume();
    void UnMuteRightVolume();

private:
    TVolume& Current();
};
