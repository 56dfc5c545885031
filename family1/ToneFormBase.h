#pragma once
// TToneFormBase: what the first-family tone windows share: the two bars
// (on the window kit's tone scale) with their up-downs, zero buttons and
// readouts, and the writes of bass (register 0x06) and treble (0x05). Each
// model brings its own conversion from level to register code, its own
// layout and its own activation.
//
// The window edits the driver's current bank (ToneBanks[*Bank]) and writes
// a register on every change.
#include <cstdint>

#include "drivers/Tone.h"
#include "platform/components/Forms.h"
#include "windowkit/BarScale.h"

class TToneFormBase : public TForm {
public:
    // ---- components (BuildToneLayout, forms/ToneLayout.cpp) ----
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
    virtual std::uint8_t ConvertBassData(float dB) = 0;
    virtual std::uint8_t ConvertTrebleData(float dB) = 0;

    // ---- event handlers ----
    void ChangeBassPosition();
    void ChangeTreblePosition();
    void UpDownBassChange();
    void UpDownTrebleChange();
    void ZeroBassControl();
    void ZeroTrebleControl();
    void CloseButtonClick();

protected:
    static constexpr int ZeroPosition = qvn::kit::kToneScale.Zero;

    // Edits toneBanks[*bank].
    TToneFormBase(std::uint8_t address, TTone* toneBanks, int* bank);
    // The bare form: edits a bank of its own.
    TToneFormBase();

    // The shared controls and their handlers, in a fixed window of that
    // size; `closeTop` places CLOSE.
    void BuildToneLayout(const char* caption, int clientWidth, int clientHeight, int closeTop);

    TTone& Current();
    // Puts both bars and up-downs on the bank's levels. A bar that moves
    // stores its grid level back into the bank and writes.
    void MoveBarsToBank();

private:
    TTone ownBank_;
    int ownBankIndex_ = 0;
};
