#include "family1/Tone7K1A.h"

#include "family1/ToneTables.h"
#include "platform/system/Numbers.h"
#include "platform/system/Trace.h"

TToneForm7K1A::TToneForm7K1A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent*)
    : TToneFormBase(address, toneBanks, bank) {
    BuildLayout();
    OnActivate = [this] { FormActivate(); };
    Create();
}

TToneForm7K1A::TToneForm7K1A(TComponent*) {
    BuildLayout();
    Create();
}

// Levels without a row (off the 0.5 dB grid, as preset files may hold, or
// beyond +-18 dB) take the nearest row: the chip never gets a code outside
// its table.
std::uint8_t TToneForm7K1A::ConvertBassData(float dB) { return ConvertBassData7K1A(dB); }
std::uint8_t TToneForm7K1A::ConvertTrebleData(float dB) { return ConvertTrebleData7K1A(dB); }

void TToneForm7K1A::FormActivate() {
    qvn::sys::Trace("In TToneForm7K1A::FormActivate");
    qvn::sys::Trace(qvn::sys::Format("In TToneForm7K1A::FormActivate Treble = %lf, Bass = %lf",
                                     static_cast<double>(Current().GetTreble()),
                                     static_cast<double>(Current().GetBass())));
    MoveBarsToBank();
    ChangeBass();
    ChangeTreble();
    SendI2CBassData();
    SendI2CTrebleData();
}
