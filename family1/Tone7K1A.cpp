#include "family1/Tone7K1A.h"

#include <string>

#include "bus/I2CForm.h"
#include "drivers/Helpers.h"
#include "drivers/Tone.h"
#include "family1/ToneReadout.h"
#include "family1/ToneTables.h"
#include "platform/system/Numbers.h"
#include "platform/system/Trace.h"

namespace {
constexpr int ZeroPosition = 36;
}

TToneForm7K1A::TToneForm7K1A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent*)
    : ToneBanks(toneBanks), Bank(bank), Address(address) {
    BuildLayout();
    OnActivate = [this] { FormActivate(); };
    Create();
}

TToneForm7K1A::TToneForm7K1A(TComponent*) : ToneBanks(&ownBank_), Bank(&ownBankIndex_) {
    BuildLayout();
    Create();
}

TTone& TToneForm7K1A::Current() { return ToneBanks[*Bank]; }

// Levels without a row (off the 0.5 dB grid, as preset files may hold, or
// beyond +-18 dB) take the nearest row: the chip never gets a code outside
// its table.
std::uint8_t TToneForm7K1A::ConvertBassData(float dB) { return ConvertBassData7K1A(dB); }
std::uint8_t TToneForm7K1A::ConvertTrebleData(float dB) { return ConvertTrebleData7K1A(dB); }

bool TToneForm7K1A::SendI2CBassData() {
    LastBassCode = ConvertBassData(Current().GetBass());
    const auto bytes = BassRegisterBytes(LastBassCode);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

bool TToneForm7K1A::SendI2CTrebleData() {
    LastTrebleCode = ConvertTrebleData(Current().GetTreble());
    const auto bytes = TrebleRegisterBytes(LastTrebleCode);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

void TToneForm7K1A::ChangeBass() {
    ShowToneLevel(BassReadout, Current().GetBass());
    ZeroBassButton->SetEnabled(BassTrackBar->Position() != ZeroPosition);
}

void TToneForm7K1A::ChangeTreble() {
    ShowToneLevel(TrebleReadout, Current().GetTreble());
    ZeroTrebleButton->SetEnabled(TrebleTrackBar->Position() != ZeroPosition);
}

void TToneForm7K1A::ChangeBassPosition() {
    int position = BassTrackBar->Position();
    ClampToRange(&position, 0, 72);
    BassUpDown->SetPosition(position);
    Current().SetBassFromPosition(position);
    ChangeBass();
    SendI2CBassData();
}

void TToneForm7K1A::ChangeTreblePosition() {
    int position = TrebleTrackBar->Position();
    ClampToRange(&position, 0, 72);
    TrebleUpDown->SetPosition(position);
    Current().SetTrebleFromPosition(position);
    ChangeTreble();
    SendI2CTrebleData();
}

// Moving the bar runs its change handler when it really moves; the steps
// then run once more, so a click that moves the bar writes twice.
void TToneForm7K1A::UpDownBassChange() {
    BassTrackBar->SetPosition(BassUpDown->Position());
    ChangeBassPosition();
}

void TToneForm7K1A::UpDownTrebleChange() {
    TrebleTrackBar->SetPosition(TrebleUpDown->Position());
    ChangeTreblePosition();
}

void TToneForm7K1A::ZeroBassControl() {
    BassTrackBar->SetPosition(ZeroPosition);
    ChangeBassPosition();
}

void TToneForm7K1A::ZeroTrebleControl() {
    TrebleTrackBar->SetPosition(ZeroPosition);
    ChangeTreblePosition();
}

void TToneForm7K1A::CloseButtonClick() { Hide(); }

void TToneForm7K1A::FormActivate() {
    qvn::sys::Trace("In TToneForm7K1A::FormActivate");
    qvn::sys::Trace(qvn::sys::Format("In TToneForm7K1A::FormActivate Treble = %lf, Bass = %lf",
                                     static_cast<double>(Current().GetTreble()),
                                     static_cast<double>(Current().GetBass())));
    // A bar that moves stores its grid level back into the bank and writes.
    const int bass = DbToPosition(Current().GetBass());
    BassTrackBar->SetPosition(bass);
    BassUpDown->SetPosition(bass);
    const int treble = DbToPosition(Current().GetTreble());
    TrebleTrackBar->SetPosition(treble);
    TrebleUpDown->SetPosition(treble);
    ChangeBass();
    ChangeTreble();
    SendI2CBassData();
    SendI2CTrebleData();
}
