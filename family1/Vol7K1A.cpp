#include "family1/Vol7K1A.h"

#include "bus/I2CForm.h"
#include "drivers/Volume.h"
#include "family1/GainTables.h"

TVolumeForm7K1A::TVolumeForm7K1A(std::uint8_t address, TVolume* volumeBanks, int* bank,
                                 TComponent*)
    : VolumeBanks(volumeBanks), Bank(bank), Address(address) {
    MinPosition = 0;
    MutePosition = 176;
    ZeroPosition = 36;
    SetCaption("7001 Volume");
    SetLeft(381);
    SetTop(2);
    SetClientWidth(169);
    SetClientHeight(331);
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TVolume& TVolumeForm7K1A::Current() { return VolumeBanks[*Bank]; }

void TVolumeForm7K1A::FormCreate() {
    // The window starts muted and ganged; the bank's file or the user
    // unmutes it.
    Current().SetRightMute(1);
    Current().SetLeftMute(1);
    Gang = 1;
    LeftGainCode = 0;
    RightGainCode = 0;
    ChangeEnabled = 1;
}

int TVolumeForm7K1A::ConvertVolumeData(float dB) { return ::ConvertVolumeData(dB); }

bool TVolumeForm7K1A::SendI2CVolData() {
    const auto bytes = VolumeRegisterBytes(LeftGainCode, RightGainCode);
    for (int i = 0; i < 6; ++i) VolumeData[i] = bytes[i + 1];
    return I2CForm->I2CWrite(Address, 7, bytes.data());
}

bool TVolumeForm7K1A::MuteVolume() {
    const std::uint8_t bytes[7] = {0x04, 0, 0, 0, 0, 0, 0};
    return I2CForm->I2CWrite(Address, 7, bytes);
}

void TVolumeForm7K1A::UnMuteVolume() { FormActivate(); }

void TVolumeForm7K1A::MuteLeftVolume() { LeftGainCode = 0; }
void TVolumeForm7K1A::MuteRightVolume() { RightGainCode = 0; }
// A level of -70 dB is shown and written as -70 dB (its bar stands where a
// muted one does, but the channel is not muted).
void TVolumeForm7K1A::UnMuteLeftVolume() { LeftGainCode = ConvertVolumeData(Current().GetLeftVolume()); }
void TVolumeForm7K1A::UnMuteRightVolume() {
    RightGainCode = ConvertVolumeData(Current().GetRightVolume());
}

void TVolumeForm7K1A::FormActivate() {
    ChangeEnabled = 0;
    if (Current().GetLeftMute())
        MuteLeftVolume();
    else
        UnMuteLeftVolume();
    if (Current().GetRightMute())
        MuteRightVolume();
    else
        UnMuteRightVolume();
    SendI2CVolData();
    ChangeEnabled = 1;
}
