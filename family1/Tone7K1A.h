#pragma once
// TToneForm7K1A: the bass and treble window of a model-1 chip; bass in
// register 0x06, treble in 0x05.
//
// The surface the model-1 driver relies on: creation, activation (also run
// by the driver after every bank download) and the codes last sent. The
// positions stand for the window's track bars until its layout brings them.
#include <cstdint>

#include "platform/components/Forms.h"

class TTone;

class TToneForm7K1A : public TForm {
public:
    TToneForm7K1A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent* owner = nullptr);

    TTone* ToneBanks = nullptr;
    int* Bank = nullptr;
    std::uint8_t Address = 0;
    std::uint8_t LastBassCode = 0;    // EEPROM "Bass Data "
    std::uint8_t LastTrebleCode = 0;  // EEPROM "Treble Data"

    // Bar positions 0 (+18 dB) .. 72 (-18 dB); 36 is 0 dB.
    int BassPosition = 36;
    int TreblePosition = 36;

    bool SendI2CBassData();
    bool SendI2CTrebleData();
    std::uint8_t ConvertBassData(float dB);
    std::uint8_t ConvertTrebleData(float dB);
    void FormActivate();

    // What a bar's change does: store the bar's level in the bank and write.
    void ChangeBassPosition();
    void ChangeTreblePosition();

private:
    TTone& Current();
    void MoveBass(int position);
    void MoveTreble(int position);
};
