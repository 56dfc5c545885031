#pragma once
// TToneForm7K2A: the bass and treble window of a model-2 or model-4 chip;
// bass in register 0x06, treble in 0x05. Activation writes treble first.
//
// The surface the model-2 driver relies on: creation, activation (also run
// by the driver after every bank download), the list of bass and treble
// table files and the codes last sent. The positions stand for the track
// bars until the window's layout brings them; the table download comes with
// the window.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/Forms.h"

class TTone;

class TToneForm7K2A : public TForm {
public:
    TToneForm7K2A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent* owner = nullptr);

    // The "*.bt" table list files of the current directory (at most 50).
    std::vector<std::string> BTFileNames;
    // The download panel is shown only when there is a table list file.
    bool BTPanelVisible = false;

    TTone* ToneBanks = nullptr;
    int* Bank = nullptr;
    std::uint8_t Address = 0;
    std::uint8_t LastBassCode = 0;
    std::uint8_t LastTrebleCode = 0;

    int BassPosition = 36;
    int TreblePosition = 36;

    bool SendI2CBassData();
    bool SendI2CTrebleData();
    std::uint8_t ConvertBassData(float dB);
    std::uint8_t ConvertTrebleData(float dB);
    void FormActivate();
    void FormCreate();
    void GetBTFileNameList();

    void ChangeBassPosition();
    void ChangeTreblePosition();

private:
    TTone& Current();
    void MoveBass(int position);
    void MoveTreble(int position);
};
