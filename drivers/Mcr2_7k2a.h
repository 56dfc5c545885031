#pragma once
#include <cstdint>

// Models 2 and 4, second register, subaddress 0x43: a download field ORed
// with a mode field.
class TMcr2_7k2a {
public:
    TMcr2_7k2a() = default;

    static constexpr std::uint8_t AllpassMode() { return 0x02; }
    static constexpr std::uint8_t NormalMode() { return 0x00; }
    static constexpr std::uint8_t BassTrebleDownload() { return 0x80; }
    static constexpr std::uint8_t NormalBassTreble() { return 0x00; }
};
