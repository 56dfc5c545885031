/*
 * Links the tone window's bars, up-downs, zero buttons and readouts to the driver's current bank
 * and to the two tone registers. The bar is the source of a change: its clamped position goes to
 * the up-down, then into the bank as a level, then to the readout, and last to the chip. Up-downs
 * and zero buttons only move the bar and run those same steps. The conversion to a code is left to
 * the derived window.
 */
#include "family1/ToneFormBase.h"

#include "bus/I2CForm.h"
#include "family1/ToneTables.h"
#include "windowkit/LevelReadouts.h"

TToneFormBase::TToneFormBase(std::uint8_t address, TTone* toneBanks, int* bank)
    : ToneBanks(toneBanks), Bank(bank), Address(address) {}

// There is a single own bank, so the own index has to stay 0.
TToneFormBase::TToneFormBase() : ToneBanks(&ownBank_), Bank(&ownBankIndex_) {}

TTone& TToneFormBase::Current() { return ToneBanks[*Bank]; }

bool TToneFormBase::SendI2CBassData() {
    LastBassCode = ConvertBassData(Current().GetBass());
    const auto bytes = BassRegisterBytes(LastBassCode);
    return I2CForm->I2CWrite(Address, bytes);
}

bool TToneFormBase::SendI2CTrebleData() {
    LastTrebleCode = ConvertTrebleData(Current().GetTreble());
    const auto bytes = TrebleRegisterBytes(LastTrebleCode);
    return I2CForm->I2CWrite(Address, bytes);
}

void TToneFormBase::ChangeBass() {
    // The readout takes its level from the bank but the button follows the bar, so the new level
    // must be stored before this runs.
    ShowLevel(BassReadout, Current().GetBass());
    ZeroBassButton->SetEnabled(
        qvn::kit::kToneScale.ZeroButtonEnabled(BassTrackBar->Position()));
}

void TToneFormBase::ChangeTreble() {
    ShowLevel(TrebleReadout, Current().GetTreble());
    ZeroTrebleButton->SetEnabled(
        qvn::kit::kToneScale.ZeroButtonEnabled(TrebleTrackBar->Position()));
}

void TToneFormBase::ChangeBassPosition() {
    // The clamped value serves both the up-down and the bank, so the two agree even if the bar
    // reports a position outside the scale.
    const int position = qvn::kit::kToneScale.Clamp(BassTrackBar->Position());
    BassUpDown->SetPosition(position);
    Current().SetBassFromPosition(position);
    ChangeBass();
    SendI2CBassData();
}

void TToneFormBase::ChangeTreblePosition() {
    const int position = qvn::kit::kToneScale.Clamp(TrebleTrackBar->Position());
    TrebleUpDown->SetPosition(position);
    Current().SetTrebleFromPosition(position);
    ChangeTreble();
    SendI2CTrebleData();
}

// Moving the bar runs its change handler when it really moves; the steps
// then run once more, so a click that moves the bar writes twice.
void TToneFormBase::UpDownBassChange() {
    BassTrackBar->SetPosition(BassUpDown->Position());
    ChangeBassPosition();
}

void TToneFormBase::UpDownTrebleChange() {
    TrebleTrackBar->SetPosition(TrebleUpDown->Position());
    ChangeTreblePosition();
}

void TToneFormBase::ZeroBassControl() {
    // If the bar already stands at zero its handler does not run; the explicit call below still
    // stores 0 dB and writes it once.
    BassTrackBar->SetPosition(ZeroPosition);
    ChangeBassPosition();
}

void TToneFormBase::ZeroTrebleControl() {
    TrebleTrackBar->SetPosition(ZeroPosition);
    ChangeTreblePosition();
}

void TToneFormBase::CloseButtonClick() { Hide(); }

// A bar already in place runs no handler, so its readout, zero button and register are not
// refreshed here; an activation that needs them must do that itself.
void TToneFormBase::MoveBarsToBank() {
    const int bass = qvn::kit::kToneScale.ToPosition(Current().GetBass());
    BassTrackBar->SetPosition(bass);
    BassUpDown->SetPosition(bass);
    const int treble = qvn::kit::kToneScale.ToPosition(Current().GetTreble());
    TrebleTrackBar->SetPosition(treble);
    TrebleUpDown->SetPosition(treble);
}
