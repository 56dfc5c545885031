#pragma once
// TToneForm7K1A: the bass and treble window of a model-1 chip; bass in
// register 0x06, treble in 0x05, each one code from the model's 73-row
// table (+18 dB at bar position 0 down to -18 dB at 72, 0.5 dB a step).
//
// Activation (also run by the driver after every bank download, shown or
// not) moves the bars to the bank and re-sends bass, then treble, after two
// trace lines.
#include <cstdint>

#include "drivers/Tone.h"
#include "family1/ToneFormBase.h"

class TToneForm7K1A : public TToneFormBase {
public:
    // The window always edits toneBanks[*bank]. No owner: the driver owns it.
    TToneForm7K1A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent* owner = nullptr);
    // The bare form: components only, nothing to edit.
    explicit TToneForm7K1A(TComponent* owner);

    // Components, bank, codes, sends and handlers: TToneFormBase; the
    // layout: forms/Tone7K1ALayout.cpp.

    std::uint8_t ConvertBassData(float dB) override;
    std::uint8_t ConvertTrebleData(float dB) override;
    void FormActivate();

private:
    void BuildLayout();
};
