#include "family1/Mix7K1A.h"

#include "bus/I2CForm.h"
#include "drivers/Mixer.h"
#include "family1/GainTables.h"

TMixerForm7K1A::TMixerForm7K1A(std::uint8_t address, TMixer* mixerBanks, int* bank, TComponent*)
    : MixerBanks(mixerBanks), Bank(bank), Address(address) {
    MixerBanks[0].SetGang(0);
    SetCaption("7001 Mixer");
    SetLeft(558);
    SetTop(2);
    SetClientWidth(169);
    SetClientHeight(331);
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TMixer& TMixerForm7K1A::Current() { return MixerBanks[*Bank]; }

void TMixerForm7K1A::FormCreate() { ChangeEnabled = 1; }

int TMixerForm7K1A::ConvertMixerData(float dB) { return ::ConvertMixerData(dB); }

bool TMixerForm7K1A::SendI2CMixerData(int gainCode, int channel) {
    const auto bytes = Mixer7K1ARegisterBytes(gainCode, channel);
    std::uint8_t* copy = channel == 1 ? MixerLeftGain : MixerRightGain;
    for (int i = 0; i < 3; ++i) copy[i] = bytes[i + 1];
    return I2CForm->I2CWrite(Address, 4, bytes.data());
}

void TMixerForm7K1A::MuteMixers() {
    SendI2CMixerData(0, 1);
    SendI2CMixerData(0, 2);
}

void TMixerForm7K1A::UnMuteMixers() { FormActivate(); }

void TMixerForm7K1A::MuteMix1() { Mix1GainCode = 0; }
void TMixerForm7K1A::MuteMix2() { Mix2GainCode = 0; }
void TMixerForm7K1A::UnMuteMix1() { Mix1GainCode = ConvertMixerData(Current().GetCh1Gain()); }
void TMixerForm7K1A::UnMuteMix2() { Mix2GainCode = ConvertMixerData(Current().GetCh2Gain()); }

void TMixerForm7K1A::FormActivate() {
    ChangeEnabled = 0;
    if (Current().GetCh1Mute())
        MuteMix1();
    else
        UnMuteMix1();
    SendI2CMixerData(Mix1GainCode, 1);
    if (Current().GetCh2Mute())
        MuteMix2();
    else
        UnMuteMix2();
    SendI2CMixerData(Mix2GainCode, 2);
    ChangeEnabled = 1;
}
