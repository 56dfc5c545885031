#include "family1/Mix7K2A.h"

#include "bus/I2CForm.h"
#include "drivers/Mixer.h"
#include "family1/GainTables.h"

TMixerForm7K2A::TMixerForm7K2A(std::uint8_t address, TMixer* mixer1Banks, TMixer* mixer2Banks,
                               TMixer* mixer3Banks, int* bank, TComponent*)
    : Mixer1Banks(mixer1Banks),
      Mixer2Banks(mixer2Banks),
      Mixer3Banks(mixer3Banks),
      Bank(bank),
      Address(address) {
    SetCaption("ZVA7002 Mixer");
    SetLeft(560);
    SetTop(3);
    SetClientWidth(459);
    SetClientHeight(328);
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

void TMixerForm7K2A::FormCreate() {
    ChangeEnabled = 1;
    Mixer1Gang = 0;
    Mixer2Gang = 0;
    Mixer3Gang = 0;
}

int TMixerForm7K2A::ConvertMixerData(float dB) { return ::ConvertMixerData(dB); }

bool TMixerForm7K2A::SendI2CMixerData(int mixer1Code, int mixer2Code, int mixer3Code, int channel) {
    const auto bytes = Mixer7K2ARegisterBytes(mixer1Code, mixer2Code, mixer3Code, channel);
    std::uint8_t* copy = channel == 1 ? MixerLeftGain : MixerRightGain;
    for (int i = 0; i < 9; ++i) copy[i] = bytes[i + 1];
    return I2CForm->I2CWrite(Address, 10, bytes.data());
}

void TMixerForm7K2A::WriteLeft() { SendI2CMixerData(M1Ch1Code, M2Ch1Code, M3Ch1Code, 1); }
void TMixerForm7K2A::WriteRight() { SendI2CMixerData(M1Ch2Code, M2Ch2Code, M3Ch2Code, 2); }

void TMixerForm7K2A::MuteMixers() {
    SendI2CMixerData(0, 0, 0, 1);
    SendI2CMixerData(0, 0, 0, 2);
}

void TMixerForm7K2A::UnMuteMixers() { FormActivate(); }

void TMixerForm7K2A::FormActivate() {
    ChangeEnabled = 0;
    TMixer* banks[3] = {Mixer1Banks, Mixer2Banks, Mixer3Banks};
    int* left[3] = {&M1Ch1Code, &M2Ch1Code, &M3Ch1Code};
    int* right[3] = {&M1Ch2Code, &M2Ch2Code, &M3Ch2Code};
    for (int m = 0; m < 3; ++m) {
        const TMixer& r = banks[m][*Bank];
        *left[m] = r.GetCh1Mute() ? 0 : ConvertMixerData(r.GetCh1Gain());
    }
    WriteLeft();
    for (int m = 0; m < 3; ++m) {
        const TMixer& r = banks[m][*Bank];
        *right[m] = r.GetCh2Mute() ? 0 : ConvertMixerData(r.GetCh2Gain());
    }
    WriteRight();
    ChangeEnabled = 1;
}
