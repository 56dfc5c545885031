/*
 * Sends the main control register for either model, reaching the model's own field through a
 * virtual reference. A list pick only marks the Format button as pending; StepFormatLoad clears
 * the mark and sends the register between mute and unmute.
 */
#include "family1/FormatFormBase.h"

#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/ZVA7000.h"
#include "family1/FormatCodes.h"

TFormatFormBase::TFormatFormBase(TZVA7000* driver) : Driver(driver) { Address = Driver->GetAddress(); }

bool TFormatFormBase::SetFormat() {
    const auto bytes = McrRegisterBytes(MainControlRegister());
    return I2CForm->I2CWrite(Address, bytes);
}

void TFormatFormBase::StepFormatLoad() {
    SetFormatButton->SetCaption("Format");
    SetFormatButton->Font()->SetColor(clBlack);
    DriverHost().SetStatusColours(TStatusColour::Purple, TStatusColour::Yellow);
    Driver->Mute();
    SetFormat();
    Driver->UnMute();
    DriverHost().SetStatus("Ready", TStatusColour::Navy, TStatusColour::Yellow);
}

// The bit sits in the same place in the main register of both models.
void TFormatFormBase::SetToFastLoadMode() {
    // Taken by reference, so the change below lands in the model's own field, which SetFormat then
    // reads.
    std::uint8_t& mcr = MainControlRegister();
    SavedMainControlRegister() = mcr;
    mcr = static_cast<std::uint8_t>(mcr | FastLoadBit);
    SetFormat();
}

void TFormatFormBase::ResetToNormalAfterFastLoad() {
    // The whole byte comes back, so a register recomposed during fast load is overwritten here.
    MainControlRegister() = SavedMainControlRegister();
    SetFormat();
}

void TFormatFormBase::ShowChoicePending() {
    DriverHost().SetStatus("Press Set Format; When Ready", TStatusColour::Red, TStatusColour::Yellow);
    SetFormatButton->SetCaption("Set");
    SetFormatButton->Font()->SetColor(clLime);
}

void TFormatFormBase::CloseButtonClick() { Hide(); }
