/*
 * Composes the model-1 main control register from five bit fields and writes it to the chip.
 * SetFormat sends Mcr as it stands, so changed fields count only after ComposeMcr has run. Fast
 * load adds its bit to Mcr and keeps the earlier value for the way back.
 */
#include "family1/Format7K1A.h"

#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/Mcr7k1a.h"
#include "drivers/ZVA7000.h"

TFormatForm7K1A::TFormatForm7K1A(TZVA7000* driver, TComponent*) : Driver(driver) {
    Address = Driver->GetAddress();
    SetCaption("ZVA7001 Format");
    SetClientWidth(150);
    SetClientHeight(254);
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
    ComposeMcr();
}

bool TFormatForm7K1A::SetFormat() {
    const std::uint8_t bytes[2] = {0x01, Mcr};
    return I2CForm->I2CWrite(Address, 2, bytes);
}

void TFormatForm7K1A::StepFormatLoad() {
    DriverHost().SetStatusColours(TStatusColour::Purple, TStatusColour::Yellow);
    Driver->Mute();
    // The result is not used, so the unmute follows even when the write fails.
    SetFormat();
    Driver->UnMute();
    DriverHost().SetStatus("Ready", TStatusColour::Navy, TStatusColour::Yellow);
}

void TFormatForm7K1A::SetToFastLoadMode() {
    // Calls must alternate with ResetToNormalAfterFastLoad: a second call in a row would save the
    // value with the fast load bit already in it.
    SavedMcr = Mcr;
    Mcr = static_cast<std::uint8_t>(Mcr | TMcr7k1a::FastLoadBit());
    SetFormat();
}

void TFormatForm7K1A::ResetToNormalAfterFastLoad() {
    Mcr = SavedMcr;
    SetFormat();
}
