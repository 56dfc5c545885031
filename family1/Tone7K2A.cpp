/*
 * Does the bass and treble work for the model-2 tables and also looks for table list files at
 * creation. Position changes pass through the bank's level to a register code and a two-byte
 * write. Activation derives the positions from the bank, lets real moves store and write, and then
 * sends both registers again.
 */
#include "family1/Tone7K2A.h"

#include "bus/I2CForm.h"
#include "drivers/Helpers.h"
#include "drivers/Tone.h"
#include "family1/ToneTables.h"
#include "platform/system/Files.h"

TToneForm7K2A::TToneForm7K2A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent*)
    : ToneBanks(toneBanks), Bank(bank), Address(address) {
    SetCaption("ZVA7002 Tone");
    SetClientWidth(167);
    SetClientHeight(331);
    // Both handlers are assigned before Create(), so they are in place by the time the form is
    // created.
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TTone& TToneForm7K2A::Current() { return ToneBanks[*Bank]; }

void TToneForm7K2A::FormCreate() {
    GetBTFileNameList();
    // Set directly, not through MoveBass and MoveTreble, so creation neither changes the bank's
    // levels nor writes to the chip.
    BassPosition = 36;
    TreblePosition = 36;
}

void TToneForm7K2A::GetBTFileNameList() {
    // The list is replaced as a whole, so calling this again picks up files added or removed
    // since, and the panel flag follows the new result.
    BTFileNames = qvn::sys::FindFiles("*.bt", 50);
    BTPanelVisible = !BTFileNames.empty();
}

std::uint8_t TToneForm7K2A::ConvertBassData(float dB) { return ConvertBassData7K2A(dB); }
std::uint8_t TToneForm7K2A::ConvertTrebleData(float dB) { return ConvertTrebleData7K2A(dB); }

bool TToneForm7K2A::SendI2CBassData() {
    LastBassCode = ConvertBassData(Current().GetBass());
    const auto bytes = BassRegisterBytes(LastBassCode);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

bool TToneForm7K2A::SendI2CTrebleData() {
    LastTrebleCode = ConvertTrebleData(Current().GetTreble());
    const auto bytes = TrebleRegisterBytes(LastTrebleCode);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

void TToneForm7K2A::ChangeBassPosition() {
    // Repeated here because this method is public and the position is a public field: a caller may
    // set the field directly and then call this.
    ClampToRange(&BassPosition, 0, 72);
    Current().SetBassFromPosition(BassPosition);
    SendI2CBassData();
}

void TToneForm7K2A::ChangeTreblePosition() {
    ClampToRange(&TreblePosition, 0, 72);
    Current().SetTrebleFromPosition(TreblePosition);
    SendI2CTrebleData();
}

void TToneForm7K2A::MoveBass(int position) {
    ClampToRange(&position, 0, 72);
    if (position == BassPosition) return;
    BassPosition = position;
    ChangeBassPosition();
}

void TToneForm7K2A::MoveTreble(int position) {
    ClampToRange(&position, 0, 72);
    if (position == TreblePosition) return;
    TreblePosition = position;
    ChangeTreblePosition();
}

void TToneForm7K2A::FormActivate() {
    // The moves run bass first, the closing writes treble first. If both positions change, the
    // registers are written in the order bass, treble, treble, bass; if neither does, just treble,
    // bass.
    MoveBass(DbToPosition(Current().GetBass()));
    MoveTreble(DbToPosition(Current().GetTreble()));
    SendI2CTrebleData();
    SendI2CBassData();
}
