/*
 * Brings a channel's controls into line with its record or its bar. Attach and BindRecord must
 * both come before ShowMuted, ShowStored and ShowChange, which use the controls, the scale and the
 * record.
 */
#include "windowkit/BarChannel.h"

#include "windowkit/LevelReadouts.h"

void TBarChannel::Attach(const TBarControls& controls, const qvn::kit::TBarScale& scale) {
    // Assigns only the base part, so the record's bindings survive.
    static_cast<TBarControls&>(*this) = controls;
    Scale = &scale;
}

void TBarChannel::ShowMuted() {
    Bar->SetPosition(Scale->Max);
    const int p = ClampedPosition();
    // One beyond the bottom always reads "MUTE".
    ShowLevelOrMute(p + 1, Scale->Max, Readout, MuteButton, nullptr, Level());
    UpDown->SetPosition(p);
    *Code = 0;
}

void TBarChannel::ShowStored() {
    Bar->SetPosition(Scale->ToPosition(Level()));
    const int p = ClampedPosition();
    // At -70 dB on kLevelScale p is 176, the bottom itself; ShowMuted passes 177.
    ShowLevelOrMute(p, Scale->Max, Readout, MuteButton, nullptr, Level());
    UpDown->SetPosition(p);
    *Code = Convert(Level());
}

// The level shown comes from the record, so StoreLevelFromBar has to run first.
void TBarChannel::ShowChange() {
    SetMuted(0);
    const int p = Bar->Position();
    ShowLevelOrMute(p, Scale->Max, Readout, MuteButton, nullptr, Level());
    UpDown->SetPosition(p);
    *Code = Convert(Level());
}

void TBarChannel::ShowCreated() {
    Bar->SetPosition(Scale->Max);
    UpDown->SetPosition(Bar->Position());
    ShowCreatedMuted(Readout);
    MuteButton->SetCaption("MUTE");
    ZeroButton->SetEnabled(true);
}

void TBarChannel::ApplyZeroRule(bool follows) {
    ZeroButton->SetEnabled(Scale->ZeroButtonEnabled(Position(), follows));
}
