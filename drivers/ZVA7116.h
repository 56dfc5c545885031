#pragma once
// TZVA7116 ("ZVA7116 Control"): the driver of the one to four six-channel
// chips. It has buttons, shows its chips' block pages and the debug window,
// and does nothing else; where an operation answers, it answers 1.
#include <cstdint>

#include "drivers/ZVA7100.h"

class TZVA7116 : public TSecondFamilyDriver {
public:
    using TSecondFamilyDriver::TSecondFamilyDriver;

    void CreateButtons() override;
    int GetBank() override { return 1; }
    std::uint8_t GetAddress() override { return 1; }
    int ParseHexText(const char*, std::uint8_t*) override { return 1; }
    int ReadHexLine(TEqFile&, std::uint8_t, std::uint8_t*) override { return 1; }
    // Shows the block page of the chip at `position`, or brings it to the front.
    void ShowDetail(int position) override;
};
