/*
 * Holds the two main control registers of the chip as separate bit fields and recombines them on
 * each change. A list pick alters only Mcr1 in memory, which goes out with the next SetFormat. The
 * all-pass and bass/treble switches alter Mcr2 and send it at once.
 */
#include "family1/Format7K2A.h"

#include "bus/I2CForm.h"
#include "drivers/Mcr2_7k2a.h"
#include "drivers/Mcr7k2a.h"
#include "family1/FormatCodes.h"

TFormatForm7K2A::TFormatForm7K2A(TZVA7000* driver, TComponent*) : TFormatFormBase(driver) {
    // The combo boxes must exist before Create, because InitMCR sets their items.
    BuildLayout();
    OnCreate = [this] { FormCreate(); };
    Create();
}

void TFormatForm7K2A::FormCreate() {
    InitMCR();
    InitMCR2();
    // Only the first register goes out here; Mcr2 is composed but not sent.
    SetFormat();
}

void TFormatForm7K2A::ComposeMcr1() {
    Mcr1 = static_cast<std::uint8_t>(WordLengthBits | FixedBits1 | FixedBits2 | SerialModeBits |
                                     FixedBits3 | FixedBits4);
}

void TFormatForm7K2A::InitMCR() {
    WordLengthBits = TMcr7k2a::WordLength18();
    FixedBits1 = TMcr7k2a::FixedField1();
    FixedBits2 = TMcr7k2a::FixedField2();
    SerialModeBits = TMcr7k2a::SerialI2S();
    FixedBits3 = TMcr7k2a::FixedField3();
    FixedBits4 = TMcr7k2a::FixedField4();
    // The items are derived from the bits just set, so the lists show what the register holds.
    WordLengthComboBox->SetItemIndex(Mcr7K2AWordLengthItem(WordLengthBits));
    InputFormatComboBox->SetItemIndex(Mcr7K2ASerialModeItem(SerialModeBits));
    ComposeMcr1();
}

void TFormatForm7K2A::InitMCR2() {
    DownloadBits = TMcr2_7k2a::NormalBassTreble();
    AllpassBits = TMcr2_7k2a::NormalMode();
    Mcr2 = static_cast<std::uint8_t>(DownloadBits | AllpassBits);
}

bool TFormatForm7K2A::SetMCR2() {
    const auto bytes = Mcr2RegisterBytes(Mcr2);
    return I2CForm->I2CWrite(Address, bytes);
}

void TFormatForm7K2A::ComposeMcr2AndSend() {
    // Both fields are combined each time, so switching one keeps the other: download 0x80 with
    // all-pass 0x02 gives 0x82.
    Mcr2 = static_cast<std::uint8_t>(DownloadBits | AllpassBits);
    SetMCR2();
}

void TFormatForm7K2A::SetToAllpassMode() {
    AllpassBits = TMcr2_7k2a::AllpassMode();
    ComposeMcr2AndSend();
}

void TFormatForm7K2A::SetNormalMode() {
    AllpassBits = TMcr2_7k2a::NormalMode();
    ComposeMcr2AndSend();
}

void TFormatForm7K2A::SetToDownLoadBassAndTreb() {
    DownloadBits = TMcr2_7k2a::BassTrebleDownload();
    ComposeMcr2AndSend();
}

void TFormatForm7K2A::SetToNormalBassAndTreb() {
    DownloadBits = TMcr2_7k2a::NormalBassTreble();
    ComposeMcr2AndSend();
}

void TFormatForm7K2A::WordLengthSelect() {
    ShowChoicePending();
    // With no item picked the index is -1, which gives the 18 bit setting.
    WordLengthBits = Mcr7K2AWordLengthBits(WordLengthComboBox->ItemIndex());
    ComposeMcr1();
}

void TFormatForm7K2A::SerialModeSelect() {
    ShowChoicePending();
    SerialModeBits = Mcr7K2ASerialModeBits(InputFormatComboBox->ItemIndex());
    ComposeMcr1();
}
