#include "family1/DRC7K2A.h"

#include <cstring>

#include "bus/I2CForm.h"

TDRCForm7K2A::TDRCForm7K2A(std::uint8_t address, TComponent*) : Address(address) {
    SetCaption("ZVA7002 DRC");
    SetClientWidth(350);
    SetClientHeight(388);
    OnCreate = [this] { FormCreate(); };
    Create();
}

void TDRCForm7K2A::FormCreate() {
    ThresholdPosition = 0;
    DrcOff = true;
    ResetDRC();
}

void TDRCForm7K2A::ResetDRC() {
    ThresholdPosition = 0;
    Register[2] = static_cast<std::uint8_t>(239 - ThresholdPosition);
    DrcOff = true;
    Register[0] = static_cast<std::uint8_t>(Register[0] | 0x01);
    SendI2CDRCData();
}

bool TDRCForm7K2A::SendI2CDRCData() {
    std::uint8_t bytes[7];
    bytes[0] = 0x02;
    std::memcpy(bytes + 1, Register, 6);
    std::memcpy(RegisterCopy, Register, 6);
    return I2CForm->I2CWrite(Address, 7, bytes);
}
