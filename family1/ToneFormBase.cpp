#include "family1/ToneFormBase.h"

#include "bus/I2CForm.h"
#include "drivers/Helpers.h"
#include "drivers/Helpers.h"
#include "family1/ToneTables.h"

TToneFormBase::TToneFormBase(std::uint8_t address, TTone* toneBanks, int* bank)
    : ToneBanks(toneBanks), Bank(bank), Address(address) {}

TToneFormBase::TToneFormBase() : ToneBanks(&ownBank_), Bank(&ownBankIndex_) {}

TTone& TToneFormBase::Current() { return ToneBanks[*Bank]; }

bool TToneFormBase::SendI2CBassData() {
    LastBassCode = ConvertBassData(Current().GetBass());
    const auto bytes = BassRegisterBytes(LastBassCode);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

bool TToneFormBase::SendI2CTrebleData() {
    LastTrebleCode = ConvertTrebleData(Current().GetTreble());
    const auto bytes = TrebleRegisterBytes(LastTrebleCode);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

void TToneFormBase::ChangeBass() {
    ShowLevel(BassReadout, Current().GetBass());
    ZeroBassButton->SetEnabled(BassTrackBar->Position() != ZeroPosition);
}

void TToneFormBase::ChangeTreble() {
    ShowLevel(TrebleReadout, Current().GetTreble());
    ZeroTrebleButton->SetEnabled(TrebleTrackBar->Position() != ZeroPosition);
}

void TToneFormBase::ChangeBassPosition() {
    int position = BassTrackBar->Position();
    ClampToRange(&position, 0, 72);
    BassUpDown->SetPosition(position);
    Current().SetBassFromPosition(position);
    ChangeBass();
    SendI2CBassData();
}

void TToneFormBase::ChangeTreblePosition() {
    int position = TrebleTrackBar->Position();
    ClampToRange(&position, 0, 72);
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
    BassTrackBar->SetPosition(ZeroPosition);
    ChangeBassPosition();
}

void TToneFormBase::ZeroTrebleControl() {
    TrebleTrackBar->SetPosition(ZeroPosition);
    ChangeTreblePosition();
}

void TToneFormBase::CloseButtonClick() { Hide(); }

void TToneFormBase::MoveBarsToBank() {
    const int bass = DbToPosition(Current().GetBass());
    BassTrackBar->SetPosition(bass);
    BassUpDown->SetPosition(bass);
    const int treble = DbToPosition(Current().GetTreble());
    TrebleTrackBar->SetPosition(treble);
    TrebleUpDown->SetPosition(treble);
}
