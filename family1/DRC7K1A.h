#pragma once
// TDRCForm7K1A: the dynamic range control window of a model-1 chip. The
// model-1 driver creates it with its other windows but nothing shows it, so
// it never sends and its register copy stays zero (the EEPROM "DRC Data").
//
// The surface the model-1 driver relies on; the window's controls and
// operations come with its layout.
#include <cstdint>

#include "platform/components/Forms.h"

class TDRCForm7K1A : public TForm {
public:
    explicit TDRCForm7K1A(std::uint8_t address, TComponent* owner = nullptr);

    std::uint8_t Address = 0;
    std::uint8_t EnableBit = 0;
    int SavedPosition = 0;
    bool DrcOn = false;
    // Ratio code and threshold code of the last write.
    std::uint8_t RegisterCopy[2] = {0, 0};
};
