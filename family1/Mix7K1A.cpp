/*
 * Runs a two-channel mixer window on the bank records, with one register write per channel.
 * Arrows, zero buttons and dragging all end in a bar move, which reaches PositionChanged: it
 * stores the level, refreshes display and gain code, then writes. FormActivate and muting set the
 * display with ChangeEnabled at 0, so that their bar moves are ignored, and write afterwards. In
 * each path the display update comes before the write, because it settles the gain code that is
 * sent.
 */
#include "family1/Mix7K1A.h"

#include "bus/I2CForm.h"
#include "drivers/Mixer.h"
#include "family1/GainTables.h"

TMixerForm7K1A::TMixerForm7K1A(std::uint8_t address, TMixer* mixerBanks, int* bank, TComponent*)
    : MixerBanks(mixerBanks), Bank(bank), Address(address) {
    // Touches index 0 only; mixerBanks must already point to live records here.
    MixerBanks[0].SetGang(0);
    BuildLayout();
    ConnectChannels();
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TMixer& TMixerForm7K1A::Current() { return MixerBanks[*Bank]; }

void TMixerForm7K1A::ConnectChannels() {
    const std::function<TMixer&()> record = [this]() -> TMixer& { return Current(); };
    const auto convert = [this](float dB) { return ConvertMixerData(dB); };
    // Group is filled by BuildLayout, so the channels can be attached only after it has run.
    Ch1.Attach(Group.Left, qvn::kit::kLevelScale);
    Ch1.BindRecord(record, &TMixer::GetCh1Gain, &TMixer::SetCh1Gain, &TMixer::GetCh1Mute,
                   &TMixer::SetCh1Mute, convert, &Mix1GainCode);
    Ch2.Attach(Group.Right, qvn::kit::kLevelScale);
    Ch2.BindRecord(record, &TMixer::GetCh2Gain, &TMixer::SetCh2Gain, &TMixer::GetCh2Mute,
                   &TMixer::SetCh2Mute, convert, &Mix2GainCode);
}

void TMixerForm7K1A::FormCreate() {
    ChangeEnabled = 1;
    Ch1.ShowCreated();
    Ch2.ShowCreated();
    for (TLabel* l : Group.Scale.Label) l->SetVisible(true);
}

int TMixerForm7K1A::ConvertMixerData(float dB) { return ::ConvertMixerData(dB); }

bool TMixerForm7K1A::SendI2CMixerData(int gainCode, int channel) {
    const auto bytes = Mixer7K1ARegisterBytes(gainCode, channel);
    // The register number in bytes[0] is left out: bytes[1..3] become copy[0..2]. The copy is made
    // before the transfer, so it holds these bytes even when the write fails.
    std::uint8_t* copy = channel == 1 ? MixerLeftGain : MixerRightGain;
    for (int i = 0; i < 3; ++i) copy[i] = bytes[i + 1];
    return I2CForm->I2CWrite(Address, bytes);
}

void TMixerForm7K1A::MuteMixers() {
    // Code 0 is sent without touching Mix1GainCode, Mix2GainCode or the records, so UnMuteMixers
    // can bring back the bank's state.
    SendI2CMixerData(0, 1);
    SendI2CMixerData(0, 2);
}

void TMixerForm7K1A::UnMuteMixers() { FormActivate(); }

// Updates the display and gain code only; the caller sets the mute flag before and sends the code
// after.
void TMixerForm7K1A::MuteMix1() {
    Ch1.ShowMuted();
    Ch1.ApplyZeroRule();
}
void TMixerForm7K1A::MuteMix2() {
    Ch2.ShowMuted();
    Ch2.ApplyZeroRule();
}
void TMixerForm7K1A::UnMuteMix1() {
    Ch1.ShowStored();
    Ch1.ApplyZeroRule();
}
void TMixerForm7K1A::UnMuteMix2() {
    Ch2.ShowStored();
    Ch2.ApplyZeroRule();
}
void TMixerForm7K1A::ChangeMix1GUI() {
    Ch1.ShowChange();
    Ch1.ApplyZeroRule();
}
void TMixerForm7K1A::ChangeMix2GUI() {
    Ch2.ShowChange();
    Ch2.ApplyZeroRule();
}

// The first change after a mute unmutes at the stored level; later changes
// store the bar's.
void TMixerForm7K1A::PositionChanged(TBarChannel& ch, int channel) {
    if (ChangeEnabled == 0) return;
    if (ch.Muted() == 0) ch.StoreLevelFromBar();
    if (channel == 1) {
        ChangeMix1GUI();
        SendI2CMixerData(Mix1GainCode, 1);
    } else {
        ChangeMix2GUI();
        SendI2CMixerData(Mix2GainCode, 2);
    }
}
void TMixerForm7K1A::ChangeMix1Position() { PositionChanged(Ch1, 1); }
void TMixerForm7K1A::ChangeMix2Position() { PositionChanged(Ch2, 2); }

// The bar's change handler stores and writes when the bar moves. The
// up-down is then put back on the bar, so that arrows pressed at the bottom
// do not carry it past the bar's range, where further presses would do
// nothing until it came back.
void TMixerForm7K1A::UpDownClicked(TBarChannel& ch) {
    ChangeEnabled = 1;
    // Cleared before the bar moves, so that PositionChanged finds the channel unmuted and stores
    // the new level.
    ch.SetMuted(0);
    ch.Bar->SetPosition(ch.UpDown->Position());
    ch.UpDown->SetPosition(ch.Bar->Position());
}
void TMixerForm7K1A::Mix1UpDownChange() { UpDownClicked(Ch1); }
void TMixerForm7K1A::Mix2UpDownChange() { UpDownClicked(Ch2); }

void TMixerForm7K1A::ZeroClicked(TBarChannel& ch) {
    ChangeEnabled = 1;
    ch.SetMuted(0);
    ch.Bar->SetPosition(ch.Scale->Zero);
}
void TMixerForm7K1A::ZeroMixer1() { ZeroClicked(Ch1); }
void TMixerForm7K1A::ZeroMixer2() { ZeroClicked(Ch2); }

// Unmuting leaves the change handler on: the moved bar stores the level of
// its position and writes.
void TMixerForm7K1A::ToggleMute(TBarChannel& ch, int channel) {
    if (ch.Muted() == 1) {
        ch.SetMuted(0);
        channel == 1 ? UnMuteMix1() : UnMuteMix2();
    } else {
        ch.SetMuted(1);
        // A bar move while muting would otherwise reach PositionChanged, whose display update
        // unmutes the channel again.
        ChangeEnabled = 0;
        channel == 1 ? MuteMix1() : MuteMix2();
        ChangeEnabled = 1;
    }
    // Sends whichever code the branch above left, which is 0 after a mute.
    SendI2CMixerData(channel == 1 ? Mix1GainCode : Mix2GainCode, channel);
}
void TMixerForm7K1A::ToggleMuteCH1Mix() { ToggleMute(Ch1, 1); }
void TMixerForm7K1A::ToggleMuteCH2Mix() { ToggleMute(Ch2, 2); }

void TMixerForm7K1A::FormActivate() {
    // Keeps bar moves made below from storing levels back into the record being shown.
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
