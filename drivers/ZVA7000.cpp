#include "drivers/ZVA7000.h"

#include <cstring>
#include <ostream>

// The EEPROM image operations of the first family are added with the image
// writers; until then the base writes nothing, as it does for the drivers
// that have no image of their own.
void TZVA7000::WriteHexImage512(std::ostream&) {}
void TZVA7000::WriteHexImage2048(std::ostream&) {}
void TZVA7000::WriteHexImage512SubDevice(std::ostream&, TZVA7000*) {}
void TZVA7000::WriteHexImage2048SubDevice(std::ostream&, TZVA7000*) {}
void TZVA7000::WriteBinaryImage512(std::ostream&, std::ostream&) {}
void TZVA7000::WriteBinaryImage512SubDevice(std::ostream&, std::ostream&, TZVA7000*) {}
void TZVA7000::WriteBinaryImage2048(std::ostream&, std::ostream&) {}
void TZVA7000::WriteBinaryImage2048SubDevice(std::ostream&, std::ostream&, TZVA7000*) {}

void TZVA7000::ShowAnalogControl() {}
void TZVA7000::ShowLoudness() {}

void TZVA7000::WriteLeftBiquadsBinary(std::ostream&, std::ostream&, int) {}
void TZVA7000::WriteRightBiquadsBinary(std::ostream&, std::ostream&, int) {}
void TZVA7000::WriteLeftBiquadsHex(std::ostream&, int) {}
void TZVA7000::WriteRightBiquadsHex(std::ostream&, int) {}

TZVA7000::~TZVA7000() = default;

std::string TZVA7000::LabelText() const {
    return std::string(Label, strnlen(Label, sizeof Label));
}

void TZVA7000::SetLabel(const char* label) {
    std::memset(Label, 0, sizeof Label);
    if (!label) return;
    for (std::size_t i = 0; i < sizeof Label && label[i] != '\0'; ++i) Label[i] = label[i];
}
