#include "family1/Format7K2A.h"

#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/Mcr2_7k2a.h"
#include "drivers/Mcr7k2a.h"
#include "drivers/ZVA7000.h"

TFormatForm7K2A::TFormatForm7K2A(TZVA7000* driver, TComponent*) : Driver(driver) {
    Address = Driver->GetAddress();
    SetCaption("ZVA7002 Format");
    SetClientWidth(150);
    SetClientHeight(205);
    OnCreate = [this] { FormCreate(); };
    Create();
}

void TFormatForm7K2A::FormCreate() {
    InitMCR();
    InitMCR2();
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
    ComposeMcr1();
}

void TFormatForm7K2A::InitMCR2() {
    DownloadBits = TMcr2_7k2a::NormalBassTreble();
    AllpassBits = TMcr2_7k2a::NormalMode();
    Mcr2 = static_cast<std::uint8_t>(DownloadBits | AllpassBits);
}

bool TFormatForm7K2A::SetFormat() {
    const std::uint8_t bytes[2] = {0x01, Mcr1};
    return I2CForm->I2CWrite(Address, 2, bytes);
}

bool TFormatForm7K2A::SetMCR2() {
    const std::uint8_t bytes[2] = {0x43, Mcr2};
    return I2CForm->I2CWrite(Address, 2, bytes);
}

void TFormatForm7K2A::StepFormatLoad() {
    DriverHost().SetStatusColours(TStatusColour::Purple, TStatusColour::Yellow);
    Driver->Mute();
    SetFormat();
    Driver->UnMute();
    DriverHost().SetStatus("Ready", TStatusColour::Navy, TStatusColour::Yellow);
}

void TFormatForm7K2A::SetToFastLoadMode() {
    SavedMcr1 = Mcr1;
    Mcr1 = static_cast<std::uint8_t>(Mcr1 | TMcr7k2a::FastLoadBit());
    SetFormat();
}

void TFormatForm7K2A::ResetToNormalAfterFastLoad() {
    Mcr1 = SavedMcr1;
    SetFormat();
}

void TFormatForm7K2A::SetToAllpassMode() {
    AllpassBits = TMcr2_7k2a::AllpassMode();
    Mcr2 = static_cast<std::uint8_t>(DownloadBits | AllpassBits);
    SetMCR2();
}

void TFormatForm7K2A::SetNormalMode() {
    AllpassBits = TMcr2_7k2a::NormalMode();
    Mcr2 = static_cast<std::uint8_t>(DownloadBits | AllpassBits);
    SetMCR2();
}

void TFormatForm7K2A::SetToDownLoadBassAndTreb() {
    DownloadBits = TMcr2_7k2a::BassTrebleDownload();
    Mcr2 = static_cast<std::uint8_t>(DownloadBits | AllpassBits);
    SetMCR2();
}

void TFormatForm7K2A::SetToNormalBassAndTreb() {
    DownloadBits = TMcr2_7k2a::NormalBassTreble();
    Mcr2 = static_cast<std::uint8_t>(DownloadBits | AllpassBits);
    SetMCR2();
}
