#include "family1/Format7K1A.h"

#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/Mcr7k1a.h"
#include "drivers/ZVA7000.h"
#include "family1/FormatCodes.h"

TFormatForm7K1A::TFormatForm7K1A(TZVA7000* driver, TComponent*) : Driver(driver) {
    Address = Driver->GetAddress();
    BuildLayout();
    OnCreate = [this] { FormCreate(); };
    Create();
}

void TFormatForm7K1A::FormCreate() {
    InitMCR();
    SetFormat();
}

void TFormatForm7K1A::ComposeMcr() {
    Mcr = static_cast<std::uint8_t>(WordLengthBits | InputFormatBits | OutputFormatBits | FixedBits1 |
                                    FixedBits2);
}

void TFormatForm7K1A::InitMCR() {
    WordLengthBits = TMcr7k1a::WordLength18();
    InputFormatBits = TMcr7k1a::InputI2S();
    OutputFormatBits = TMcr7k1a::OutputI2S();
    FixedBits1 = TMcr7k1a::FixedField1();
    FixedBits2 = TMcr7k1a::FixedField2();
    WordLengthComboBox->SetItemIndex(Mcr7K1AWordLengthItem(WordLengthBits));
    InputFormatComboBox->SetItemIndex(Mcr7K1AInputFormatItem(InputFormatBits));
    OutputFormatComboBox->SetItemIndex(Mcr7K1AOutputFormatItem(OutputFormatBits));
    ComposeMcr();
}

bool TFormatForm7K1A::SetFormat() {
    const auto bytes = McrRegisterBytes(Mcr);
    return I2CForm->I2CWrite(Address, 2, bytes.data());
}

void TFormatForm7K1A::StepFormatLoad() {
    SetFormatButton->SetCaption("Format");
    SetFormatButton->Font()->SetColor(clBlack);
    DriverHost().SetStatusColours(TStatusColour::Purple, TStatusColour::Yellow);
    Driver->Mute();
    SetFormat();
    Driver->UnMute();
    DriverHost().SetStatus("Ready", TStatusColour::Navy, TStatusColour::Yellow);
}

void TFormatForm7K1A::SetToFastLoadMode() {
    SavedMcr = Mcr;
    Mcr = static_cast<std::uint8_t>(Mcr | TMcr7k1a::FastLoadBit());
    SetFormat();
}

void TFormatForm7K1A::ResetToNormalAfterFastLoad() {
    Mcr = SavedMcr;
    SetFormat();
}

void TFormatForm7K1A::ShowChoicePending() {
    DriverHost().SetStatus("Press Set Format; When Ready", TStatusColour::Red, TStatusColour::Yellow);
    SetFormatButton->SetCaption("Set");
    SetFormatButton->Font()->SetColor(clLime);
}

void TFormatForm7K1A::WordLengthSelect() {
    ShowChoicePending();
    WordLengthBits = Mcr7K1AWordLengthBits(WordLengthComboBox->ItemIndex());
    ComposeMcr();
}

void TFormatForm7K1A::I2SInputSelect() {
    ShowChoicePending();
    InputFormatBits = Mcr7K1AInputFormatBits(InputFormatComboBox->ItemIndex());
    ComposeMcr();
}

void TFormatForm7K1A::I2SOutputSelect() {
    ShowChoicePending();
    OutputFormatBits = Mcr7K1AOutputFormatBits(OutputFormatComboBox->ItemIndex());
    ComposeMcr();
}

void TFormatForm7K1A::CloseButtonClick() { Hide(); }
