#include "family1/DRC7K1A.h"

TDRCForm7K1A::TDRCForm7K1A(std::uint8_t address, TComponent*) : Address(address) {
    SetCaption("ZVA7001 DRC");
    SetClientWidth(164);
    SetClientHeight(277);
    Create();
}
