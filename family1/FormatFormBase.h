#pragma once
// TFormatFormBase: what the first-family serial format windows share: the
// main control register (subaddress 0x01) and how it reaches the chip, with
// the Format button, the pending-choice display and fast load. Each model
// keeps the register's fields, its lists and its layout; the register itself
// stays a field of the model's window (under the model's name), reached here
// through MainControlRegister.
#include <cstdint>

#include "platform/components/Forms.h"

class TZVA7000;

class TFormatFormBase : public TForm {
public:
    // ---- components both layouts create ----
    TPanel* InitPanel = nullptr;
    TBitBtn* SetFormatButton = nullptr;
    TComboBox* InputFormatComboBox = nullptr;
    TPanel* WordLengthSelectPanel = nullptr;
    TLabel* BitsLabel = nullptr;
    TComboBox* WordLengthComboBox = nullptr;
    TButton* CloseButton = nullptr;

    TZVA7000* Driver = nullptr;  // not owned
    std::uint8_t Address = 0;

    // [0x01, main control register].
    bool SetFormat();
    // The Format button: mute, send, unmute, with the status line.
    void StepFormatLoad();
    // Sends the register with the fast load bit, keeping it as it was;
    // ResetToNormalAfterFastLoad puts it back and sends it.
    void SetToFastLoadMode();
    void ResetToNormalAfterFastLoad();
    void CloseButtonClick();

protected:
    // Asks the driver for the chip address (TZVA7000::GetAddress).
    explicit TFormatFormBase(TZVA7000* driver);

    virtual std::uint8_t& MainControlRegister() = 0;
    // Where the register waits while fast load is on.
    virtual std::uint8_t& SavedMainControlRegister() = 0;

    // A list pick: status line and the button's "Set"; sends nothing.
    void ShowChoicePending();
};
