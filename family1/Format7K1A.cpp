#include "family1/Format7K1A.h"

#include "drivers/Mcr7k1a.h"
#include "family1/FormatCodes.h"

TFormatForm7K1A::TFormatForm7K1A(TZVA7000* driver, TComponent*) : TFormatFormBase(driver) {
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
