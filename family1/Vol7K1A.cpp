#include "family1/Vol7K1A.h"

#include "bus/I2CForm.h"
#include "drivers/Volume.h"
#include "family1/GainTables.h"

TVolumeForm7K1A::TVolumeForm7K1A(std::uint8_t address, TVolume* volumeBanks, int* bank,
                                 TComponent*)
    : TStereoLevelForm(address, bank), VolumeBanks(volumeBanks) {
    BuildLayout();
    ConnectChannels();
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TVolume& TVolumeForm7K1A::Current() { return VolumeBanks[*Bank]; }

void TVolumeForm7K1A::ConnectChannels() {
    const std::function<TVolume&()> record = [this]() -> TVolume& { return Current(); };
    const auto convert = [this](float dB) { return ConvertVolumeData(dB); };
    LeftCh.BindRecord(record, &TVolume::GetLeftVolume, &TVolume::SetLeftVolume,
                      &TVolume::GetLeftMute, &TVolume::SetLeftMute, convert, &LeftGainCode);
    RightCh.BindRecord(record, &TVolume::GetRightVolume, &TVolume::SetRightVolume,
                       &TVolume::GetRightMute, &TVolume::SetRightMute, convert, &RightGainCode);
}

void TVolumeForm7K1A::FormCreate() {
    // The window starts muted and ganged; the bank's file or the user
    // unmutes it. Nothing is written yet.
    Current().SetRightMute(1);
    Current().SetLeftMute(1);
    Gang = 1;
    ShowCreated();
}

int TVolumeForm7K1A::ConvertVolumeData(float dB) { return ::ConvertVolumeData(dB); }

bool TVolumeForm7K1A::SendI2CVolData() {
    const auto bytes = VolumeRegisterBytes(LeftGainCode, RightGainCode);
    for (int i = 0; i < 6; ++i) VolumeData[i] = bytes[i + 1];
    return I2CForm->I2CWrite(Address, bytes);
}

bool TVolumeForm7K1A::MuteVolume() {
    const std::uint8_t bytes[7] = {0x04, 0, 0, 0, 0, 0, 0};
    return I2CForm->I2CWrite(Address, bytes);
}

void TVolumeForm7K1A::UnMuteVolume() { FormActivate(); }

// The gang is not looked at: a bank with different levels is shown and
// written as stored until the next left change copies the left level.
void TVolumeForm7K1A::FormActivate() {
    ChangeEnabled = 0;
    ShowAndSendChannels();
    ChangeEnabled = 1;
}
