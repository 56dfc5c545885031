/*
 * Keeps two bar positions, the current bank's bass and treble levels and the chip's two tone
 * registers in step. A move is clamped, stored in the bank as a level, converted to a code through
 * the model-1 tables and written. Activation runs the other way, from the bank's levels to the
 * positions, and then writes both registers in any case.
 */
#include "family1/Tone7K1A.h"

#include <string>

#include "bus/I2CForm.h"
#include "drivers/Helpers.h"
#include "drivers/Tone.h"
#include "family1/ToneTables.h"
#include "platform/system/Numbers.h"
#include "platform/system/Trace.h"

TToneForm7K1A::TToneForm7K1A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent*)
    : ToneBanks(toneBanks), Bank(bank), Address(address) {
    SetCaption("ZVA7001 Tone");
    SetClientWidth(166);
    SetClientHeight(264);
    OnActivate = [this] { FormActivate(); };
    Create();
}

// The index is read through the pointer on each call, so a bank switch made elsewhere takes effect
// at once. It must be a valid index into ToneBanks.
TTone& TToneForm7K1A::Current() { return ToneBanks[*Bank]; }

std::uint8_t TToneForm7K1A::ConvertBassData(float dB) { return ConvertBassData7K1A(dB); }
std::uint8_t TToneForm7K1A::ConvertTrebleData(float dB) { return ConvertTrebleData7K1A(dB); }

bool TToneForm7K1A::SendI2CBassData() {
    // The code is kept before the write, so LastBassCode holds the last code tried even when the
    // write fails.
    LastBassCode = ConvertBassData(Current().GetBass());
    const auto bytes = BassRegisterBytes(LastBassCode);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

bool TToneForm7K1A::SendI2CTrebleData() {
    LastTrebleCode = ConvertTrebleData(Current().GetTreble());
    const auto bytes = TrebleRegisterBytes(LastTrebleCode);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

void TToneForm7K1A::ChangeBassPosition() {
    ClampToRange(&BassPosition, 0, 72);
    Current().SetBassFromPosition(BassPosition);
    SendI2CBassData();
}

void TToneForm7K1A::ChangeTreblePosition() {
    ClampToRange(&TreblePosition, 0, 72);
    Current().SetTrebleFromPosition(TreblePosition);
    SendI2CTrebleData();
}

// A bar runs its change handler only when it really moves.
void TToneForm7K1A::MoveBass(int position) {
    // Clamped before the comparison, so a request for 80 with the bar already at 72 counts as no
    // move.
    ClampToRange(&position, 0, 72);
    if (position == BassPosition) return;
    BassPosition = position;
    ChangeBassPosition();
}

void TToneForm7K1A::MoveTreble(int position) {
    ClampToRange(&position, 0, 72);
    if (position == TreblePosition) return;
    TreblePosition = position;
    ChangeTreblePosition();
}

void TToneForm7K1A::FormActivate() {
    qvn::sys::Trace("In TToneForm7K1A::FormActivate");
    // Traced before the bars move, so the log shows the levels as the bank held them, before a
    // move can store a grid level over them.
    qvn::sys::Trace(qvn::sys::Format("In TToneForm7K1A::FormActivate Treble = %lf, Bass = %lf",
                                     static_cast<double>(Current().GetTreble()),
                                     static_cast<double>(Current().GetBass())));
    MoveBass(DbToPosition(Current().GetBass()));
    MoveTreble(DbToPosition(Current().GetTreble()));
    // A bank whose levels match the present positions moves nothing and would otherwise never
    // reach the chip. When a bar did move, its register is written twice.
    SendI2CBassData();
    SendI2CTrebleData();
}
