/*
 * Runs three stereo mixers whose six gains share two registers, one for the left sides and one for
 * the right. Each channel keeps its code in its own member, and WriteLeft and WriteRight build a
 * whole register from three of them, so a change in one mixer resends the other two mixers' codes.
 * Bar moves enter through ChangeMixPosition, which stores, updates and writes; mutes and bank
 * reloads go through the Internal methods with ChangeEnabled at 0, so that their own bar moves are
 * ignored.
 */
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
    BuildLayout();
    ConnectMixers();
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TMixer& TMixerForm7K2A::Record(int m) { return Mixers[m].Banks[*Bank]; }

void TMixerForm7K2A::ConnectMixers() {
    // These tables tie the numbered public members to the zero-based indexes used below:
    // codes[1][0] is M2Ch1Code, the left channel of mixer 2.
    TMixer* banks[3] = {Mixer1Banks, Mixer2Banks, Mixer3Banks};
    std::uint8_t* gangs[3] = {&Mixer1Gang, &Mixer2Gang, &Mixer3Gang};
    int* codes[3][2] = {{&M1Ch1Code, &M1Ch2Code}, {&M2Ch1Code, &M2Ch2Code}, {&M3Ch1Code, &M3Ch2Code}};
    const auto convert = [this](float dB) { return ConvertMixerData(dB); };
    for (int m = 0; m < 3; ++m) {
        TStereoMixer& mx = Mixers[m];
        mx.Banks = banks[m];
        mx.Gang = gangs[m];
        // m is captured by value, since the function outlives the loop variable.
        const std::function<TMixer&()> record = [this, m]() -> TMixer& { return Record(m); };
        mx.Ch[0].Attach(mx.Group.Left, qvn::kit::kLevelScale);
        mx.Ch[0].BindRecord(record, &TMixer::GetCh1Gain, &TMixer::SetCh1Gain, &TMixer::GetCh1Mute,
                            &TMixer::SetCh1Mute, convert, codes[m][0]);
        mx.Ch[1].Attach(mx.Group.Right, qvn::kit::kLevelScale);
        mx.Ch[1].BindRecord(record, &TMixer::GetCh2Gain, &TMixer::SetCh2Gain, &TMixer::GetCh2Mute,
                            &TMixer::SetCh2Mute, convert, codes[m][1]);
    }
}

void TMixerForm7K2A::FormCreate() {
    ChangeEnabled = 1;
    Mixer1Gang = 0;
    Mixer2Gang = 0;
    Mixer3Gang = 0;
    for (TStereoMixer& mx : Mixers) {
        for (TBarChannel& ch : mx.Ch) ch.ShowCreated();
        for (TLabel* l : mx.Group.Scale.Label) l->SetVisible(true);
    }
}

int TMixerForm7K2A::ConvertMixerData(float dB) { return ::ConvertMixerData(dB); }

bool TMixerForm7K2A::SendI2CMixerData(int mixer1Code, int mixer2Code, int mixer3Code, int channel) {
    const auto bytes = Mixer7K2ARegisterBytes(mixer1Code, mixer2Code, mixer3Code, channel);
    std::uint8_t* copy = channel == 1 ? MixerLeftGain : MixerRightGain;
    // bytes[0] is the register number; bytes[1..9] go to copy[0..8] before the transfer, whatever
    // its result.
    for (int i = 0; i < 9; ++i) copy[i] = bytes[i + 1];
    return I2CForm->I2CWrite(Address, bytes);
}

void TMixerForm7K2A::WriteLeft() { SendI2CMixerData(M1Ch1Code, M2Ch1Code, M3Ch1Code, 1); }
void TMixerForm7K2A::WriteRight() { SendI2CMixerData(M1Ch2Code, M2Ch2Code, M3Ch2Code, 2); }

void TMixerForm7K2A::MuteMixers() {
    SendI2CMixerData(0, 0, 0, 1);
    SendI2CMixerData(0, 0, 0, 2);
}

void TMixerForm7K2A::UnMuteMixers() { FormActivate(); }

void TMixerForm7K2A::ApplyZeroRule(int m, int c) {
    // True only for the right channel of a ganged mixer, whose zero button ToggleGang has switched
    // off; the left channel passes false even when ganged.
    Mixers[m].Ch[c].ApplyZeroRule(c == 1 && *Mixers[m].Gang == 1);
}

void TMixerForm7K2A::InternalMute(int m, int c) {
    // Neither the mute flag nor the register is written here; the flag has to be set before and
    // the register written after.
    Mixers[m].Ch[c].ShowMuted();
    ApplyZeroRule(m, c);
}

void TMixerForm7K2A::InternalUnMute(int m, int c) {
    Mixers[m].Ch[c].ShowStored();
    ApplyZeroRule(m, c);
}

void TMixerForm7K2A::ChangeUpdate(int m, int c) {
    Mixers[m].Ch[c].ShowChange();
    ApplyZeroRule(m, c);
}

void TMixerForm7K2A::MuteWrapper(int m, int c) {
    ChangeEnabled = 0;
    InternalMute(m, c);
    // Set to 1 rather than put back to its former value, so a wrapper called where events are
    // meant to stay off would turn them on early.
    ChangeEnabled = 1;
}

void TMixerForm7K2A::UnMuteWrapper(int m, int c) {
    ChangeEnabled = 0;
    InternalUnMute(m, c);
    c == 0 ? WriteLeft() : WriteRight();
    ChangeEnabled = 1;
}

// Unlike the model-1 mixer and the volume window, the gain is stored
// whatever the mute flag: moving a muted channel's bar unmutes it at the
// bar's level.
void TMixerForm7K2A::ChangeMixPosition(TObject* Sender) {
    if (ChangeEnabled == 0) return;
    for (int m = 0; m < 3; ++m) {
        TStereoMixer& mx = Mixers[m];
        if (Sender == mx.Ch[0].Bar) {
            if (*mx.Gang == 1) {
                // The right bar's own handler writes the right register first.
                mx.Ch[1].Bar->SetPosition(mx.Ch[0].Position());
                mx.Ch[0].StoreLevelFromBar();
                mx.Ch[1].StoreLevelFromBar();
                ChangeUpdate(m, 0);
                ChangeUpdate(m, 1);
                // Covers the case where the right bar already stood there and its handler did not
                // run. When it did run, one move of a ganged left bar makes three transfers:
                // right, right, left.
                WriteRight();
            } else {
                mx.Ch[0].StoreLevelFromBar();
                ChangeUpdate(m, 0);
            }
            WriteLeft();
            return;
        }
        if (Sender == mx.Ch[1].Bar) {
            // The gang is not consulted and the left bar is not moved, so the nested call from a
            // ganged left bar ends here.
            mx.Ch[1].StoreLevelFromBar();
            ChangeUpdate(m, 1);
            WriteRight();
            return;
        }
    }
}

// The bar's change handler stores and writes when it moves. The up-down is
// put back on the bar, so that arrows pressed at the bottom do not carry it
// past the bar's range, where further presses would do nothing.
void TMixerForm7K2A::MixUpDownChange(TObject* Sender) {
    for (TStereoMixer& mx : Mixers)
        for (TBarChannel& ch : mx.Ch)
            if (Sender == ch.UpDown) {
                ch.Bar->SetPosition(ch.UpDown->Position());
                ch.UpDown->SetPosition(ch.Bar->Position());
                return;
            }
}

void TMixerForm7K2A::ZeroMixer(TObject* Sender) {
    for (TStereoMixer& mx : Mixers)
        for (TBarChannel& ch : mx.Ch)
            if (Sender == ch.ZeroButton) {
                ch.Bar->SetPosition(ch.Scale->Zero);
                return;
            }
}

void TMixerForm7K2A::ToggleLeftMute(int m) {
    TStereoMixer& mx = Mixers[m];
    if (mx.Ch[0].Muted() == 1) {
        mx.Ch[0].SetMuted(0);
        if (*mx.Gang == 1) {
            // The right mute button is disabled while ganged, so the left one has to carry both
            // flags.
            mx.Ch[1].SetMuted(0);
            UnMuteWrapper(m, 0);
            UnMuteWrapper(m, 1);
        } else {
            UnMuteWrapper(m, 0);
        }
        mx.Ch[0].SetMuted(0);
    } else {
        mx.Ch[0].SetMuted(1);
        if (*mx.Gang == 1) {
            mx.Ch[1].SetMuted(1);
            MuteWrapper(m, 0);
            MuteWrapper(m, 1);
        } else {
            MuteWrapper(m, 0);
        }
    }
    // MuteWrapper writes nothing, so a mute depends on these two writes. A ganged unmute makes
    // four transfers, two in the wrappers and two here.
    WriteLeft();
    WriteRight();
}

void TMixerForm7K2A::ToggleRightMute(int m) {
    TBarChannel& right = Mixers[m].Ch[1];
    if (right.Muted() == 1) {
        right.SetMuted(0);
        UnMuteWrapper(m, 1);
    } else {
        right.SetMuted(1);
        MuteWrapper(m, 1);
    }
    WriteRight();
}

void TMixerForm7K2A::ToggleGang(int m) {
    TStereoMixer& mx = Mixers[m];
    TBarChannel& left = mx.Ch[0];
    TBarChannel& right = mx.Ch[1];
    if (*mx.Gang == 1) {
        *mx.Gang = 0;
        // Unganging changes controls only: nothing is written to the chip, and the right gains
        // stay at the copied values instead of returning to those from before ganging.
        right.MuteButton->SetEnabled(true);
        mx.Group.GangButton->SetCaption("Gang");
        right.Bar->SetEnabled(true);
        right.UpDown->SetEnabled(true);
        mx.Group.Right.Label->SetEnabled(true);
        right.Readout->SetEnabled(true);
        // Both zero buttons follow the left bar, which the right one stood on.
        const bool offZero = left.Scale->ZeroButtonEnabled(left.Position());
        left.ZeroButton->SetEnabled(offZero);
        right.ZeroButton->SetEnabled(offZero);
        return;
    }
    *mx.Gang = 1;
    right.Bar->SetPosition(left.Position());
    right.UpDown->SetPosition(left.UpDown->Position());
    // Has to follow the bar move above, whose handler can store the bar's level in the current
    // bank; the copy replaces that with the left channel's stored gain, which may differ from its
    // bar while muted. Mute flags are not copied.
    for (int b = 0; b < 5; ++b) mx.Banks[b].SetCh2Gain(mx.Banks[b].GetCh1Gain());
    right.MuteButton->SetEnabled(false);
    mx.Group.GangButton->SetCaption("UnGang");
    right.Bar->SetEnabled(false);
    right.UpDown->SetEnabled(false);
    right.ZeroButton->SetEnabled(false);
    mx.Group.Right.Label->SetEnabled(false);
    right.Readout->SetEnabled(false);
    ApplyZeroRule(m, 0);
    if (left.Muted() == 1) {
        right.SetMuted(1);
        InternalMute(m, 1);
    } else {
        ChangeUpdate(m, 1);
    }
    WriteLeft();
    WriteRight();
}

void TMixerForm7K2A::ToggleMixerGang(TObject* Sender) {
    if (Sender == Mixer1GangButton)
        CheckMix1gang();
    else if (Sender == Mixer2GangButton)
        CheckMix2gang();
    else if (Sender == Mixer3GangButton)
        CheckMix3gang();
}

// The gang flags are not looked at.
void TMixerForm7K2A::FormActivate() {
    ChangeEnabled = 0;
    // All three left codes have to be fresh before WriteLeft sends them together. The Internal
    // methods are used because a wrapper would set ChangeEnabled back to 1 after the first
    // channel.
    for (int m = 0; m < 3; ++m) Record(m).GetCh1Mute() ? InternalMute(m, 0) : InternalUnMute(m, 0);
    WriteLeft();
    for (int m = 0; m < 3; ++m) Record(m).GetCh2Mute() ? InternalMute(m, 1) : InternalUnMute(m, 1);
    WriteRight();
    ChangeEnabled = 1;
}
