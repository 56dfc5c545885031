/*
 * Shows the current bank's two loudness gains and writes them to the chip. The channels read and
 * store through the record that Current() picks and keep their converted gains in LeftGainCode and
 * RightGainCode, from which SendI2CLoudnessData builds the two register writes. FormActivate
 * reloads both from the bank, and unmuting takes the same path.
 */
#include "family1/Loud7K2A.h"

#include "bus/I2CForm.h"
#include "drivers/Loudness.h"
#include "family1/GainTables.h"

TLoudnessForm7K2A::TLoudnessForm7K2A(std::uint8_t address, TLoudness* loudnessBanks, int* bank,
                                     TComponent*)
    : TStereoLevelForm(address, bank), LoudnessBanks(loudnessBanks) {
    BuildLayout();
    ConnectChannels();
    OnCreate = [this] { FormCreate(); };
    Create();
}

TLoudness& TLoudnessForm7K2A::Current() { return LoudnessBanks[*Bank]; }

std::uint8_t TLoudnessForm7K2A::Ganged() { return Current().GetGang(); }
void TLoudnessForm7K2A::SetGanged(std::uint8_t gang) { Current().SetGang(gang); }

void TLoudnessForm7K2A::ConnectChannels() {
    // The bank is looked up at each call, so a change of *Bank needs no new binding.
    const std::function<TLoudness&()> record = [this]() -> TLoudness& { return Current(); };
    const auto convert = [this](float dB) { return ConvertLoudnessData(dB); };
    LeftCh.BindRecord(record, &TLoudness::GetLeftGain, &TLoudness::SetLeftGain,
                      &TLoudness::GetLeftMute, &TLoudness::SetLeftMute, convert, &LeftGainCode);
    RightCh.BindRecord(record, &TLoudness::GetRightGain, &TLoudness::SetRightGain,
                       &TLoudness::GetRightMute, &TLoudness::SetRightMute, convert, &RightGainCode);
}

// Unlike the volume window it leaves the bank records alone.
void TLoudnessForm7K2A::FormCreate() { ShowCreated(); }

// The :: picks the free function; without it the member would call itself.
int TLoudnessForm7K2A::ConvertLoudnessData(float dB) { return ::ConvertLoudnessData(dB); }

bool TLoudnessForm7K2A::SendI2CLoudnessData() {
    const auto left = LoudnessRegisterBytes(LeftGainCode, 1);
    const auto right = LoudnessRegisterBytes(RightGainCode, 2);
    I2CForm->I2CWrite(Address, left);
    return I2CForm->I2CWrite(Address, right);
}

void TLoudnessForm7K2A::MuteLoudness() {
    // The zeros bypass the gain codes and the bank's record, so UnMuteLoudness can restore the
    // levels from that record.
    const std::uint8_t left[4] = {0x23, 0, 0, 0};
    const std::uint8_t right[4] = {0x24, 0, 0, 0};
    I2CForm->I2CWrite(Address, left);
    I2CForm->I2CWrite(Address, right);
}

void TLoudnessForm7K2A::UnMuteLoudness() { FormActivate(); }

// A ganged bank is shown with the left channel's level and mute, and its
// record takes them over.
void TLoudnessForm7K2A::FormActivate() {
    // Off while the controls are set, so that showing a bank is not taken for a user's change.
    ChangeEnabled = 0;
    if (Ganged())
        ShowGanged();
    else
        ShowUnganged();
    ShowAndSendChannels();
    ChangeEnabled = 1;
}
