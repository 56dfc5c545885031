#pragma once
// TToneForm7K1A: the bass and treble window of a model-1 chip; bass in
// register 0x06, treble in 0x05, each one code from the model's 73-row
// table (+18 dB at bar position 0 down to -18 dB at 72, 0.5 dB a step).
//
// The window edits the driver's current bank (ToneBanks[*Bank]) and writes
// a register on every change. Activation (also run by the driver after every
// bank download, shown or not) moves the bars to the bank and re-sends bass,
// then treble, after two trace lines.
#include <cstdint>

#include "drivers/Tone.h"
#include "platform/components/Forms.h"

class TToneForm7K1A : public TForm {
public:
    // The window always edits toneBanks[*bank]. No owner: the driver owns it.
    TToneForm7K1A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent* owner = nullptr);
    // The bare form: components only, nothing to edit.
    explicit TToneForm7K1A(TComponent* owner);

    // ---- components (forms/Tone7K1ALayout.cpp) ----
    TPanel* TonePanel = nullptr;
    TLabel* ToneLabel = nullptr;
    TLabel* BassLabel = nullptr;
    TLabel* TrebleLabel = nullptr;
    TLabel* ToneVUText1 = nullptr;
    TLabel* ToneVUText2 = nullptr;
    TLabel* ToneVUText3 = nullptr;
    TTrackBar* BassTrackBar = nullptr;
    TTrackBar* TrebleTrackBar = nullptr;
    TUpDown* BassUpDown = nullptr;
    TUpDown* TrebleUpDown = nullptr;
    TBitBtn* ZeroBassButton = nullptr;
    TBitBtn* ZeroTrebleButton = nullptr;
    TLabel* BassReadout = nullptr;
    TLabel* TrebleReadout = nullptr;
    TButton* CloseButton = nullptr;

    TTone* ToneBanks = nullptr;
    int* Bank = nullptr;
    std::uint8_t Address = 0;
    std::uint8_t LastBassCode = 0;    // EEPROM "Bass Data "
    std::uint8_t LastTrebleCode = 0;  // EEPROM "Treble Data"

    // Converts the current bank's level, keeps the code and writes
    // [0x06, code] or [0x05, code]; the write's result.
    bool SendI2CBassData();
    bool SendI2CTrebleData();
    // Readout of the bank's level; the zero button enabled off position 36.
    void ChangeBass();
    void ChangeTreble();
    std::uint8_t ConvertBassData(float dB);
    std::uint8_t ConvertTrebleData(float dB);
    void FormActivate();

    // ---- event handlers ----
    void ChangeBassPosition();
    void ChangeTreblePosition();
    void UpDownBassChange();
    void UpDownTrebleChange();
    void ZeroBassControl();
    void ZeroTrebleControl();
    void CloseButtonClick();

private:
    void BuildLayout();
    TTone& Current();
    // What the bare form edits.
    TTone ownBank_;
    int ownBankIndex_ = 0;
};
