#include "family1/Loud7K2A.h"

#include "bus/I2CForm.h"
#include "drivers/Loudness.h"
#include "family1/GainTables.h"

TLoudnessForm7K2A::TLoudnessForm7K2A(std::uint8_t address, TLoudness* loudnessBanks, int* bank,
                                     TComponent*)
    : LoudnessBanks(loudnessBanks), Bank(bank), Address(address) {
    MinPosition = 0;
    MutePosition = 176;
    ZeroPosition = 36;
    SetCaption("7002 Loudness");
    SetLeft(602);
    SetTop(362);
    SetClientWidth(161);
    SetClientHeight(283);
    OnCreate = [this] { FormCreate(); };
    Create();
}

TLoudness& TLoudnessForm7K2A::Current() { return LoudnessBanks[*Bank]; }

void TLoudnessForm7K2A::FormCreate() {
    LeftGainCode = 0;
    RightGainCode = 0;
    ChangeEnabled = 1;
}

int TLoudnessForm7K2A::ConvertLoudnessData(float dB) { return ::ConvertLoudnessData(dB); }

bool TLoudnessForm7K2A::SendI2CLoudnessData() {
    const auto left = LoudnessRegisterBytes(LeftGainCode, 1);
    const auto right = LoudnessRegisterBytes(RightGainCode, 2);
    I2CForm->I2CWrite(Address, 4, left.data());
    return I2CForm->I2CWrite(Address, 4, right.data());
}

void TLoudnessForm7K2A::MuteLoudness() {
    const std::uint8_t left[4] = {0x23, 0, 0, 0};
    const std::uint8_t right[4] = {0x24, 0, 0, 0};
    I2CForm->I2CWrite(Address, 4, left);
    I2CForm->I2CWrite(Address, 4, right);
}

void TLoudnessForm7K2A::UnMuteLoudness() { FormActivate(); }

void TLoudnessForm7K2A::FormActivate() {
    ChangeEnabled = 0;
    TLoudness& bank = Current();
    if (bank.GetGang()) {
        // A ganged bank is shown with the left channel's level and mute.
        bank.SetRightGain(bank.GetLeftGain());
        if (bank.GetLeftMute())
            bank.SetRightMute(1);
        else
            bank.SetRightMute(0);
    }
    LeftGainCode = bank.GetLeftMute() ? 0 : ConvertLoudnessData(bank.GetLeftGain());
    RightGainCode = bank.GetRightMute() ? 0 : ConvertLoudnessData(bank.GetRightGain());
    SendI2CLoudnessData();
    ChangeEnabled = 1;
}
