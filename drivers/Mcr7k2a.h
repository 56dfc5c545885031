#pragma once
#include <cstdint>

// Models 2 and 4, first register, subaddress 0x01: bits 0-1 word length,
// bits 2-3 always 0, bits 4-5 serial mode, bit 6 constant 1, bit 7 fast load.
class TMcr7k2a {
public:
    TMcr7k2a() = default;

    static constexpr std::uint8_t WordLength16() { return 0x00; }
    static constexpr std::uint8_t WordLength18() { return 0x01; }
    static constexpr std::uint8_t WordLength20() { return 0x02; }
    static constexpr std::uint8_t WordLength24() { return 0x03; }
    static constexpr std::uint8_t SerialI2S() { return 0x20; }
    static constexpr std::uint8_t SerialLeftJustified() { return 0x00; }
    static constexpr std::uint8_t SerialRightJustified() { return 0x10; }
    static constexpr std::uint8_t SerialMode3() { return 0x30; }
    static constexpr std::uint8_t FixedField1() { return 0x00; }
    static constexpr std::uint8_t FixedField2() { return 0x00; }
    static constexpr std::uint8_t FixedField3() { return 0x40; }
    static constexpr std::uint8_t FixedField4() { return 0x00; }
    static constexpr std::uint8_t FastLoadBit() { return 0x80; }

    static constexpr int WordLengthItem(std::uint8_t code) {
        switch (code) {
            case 0x01: return 1;
            case 0x02: return 2;
            case 0x03: return 3;
            default: return 0;
        }
    }
    // 0x30 gives item 3 although the window lists only three modes.
    static constexpr int SerialModeItem(std::uint8_t code) {
        switch (code) {
            case 0x00: return 1;
            case 0x10: return 2;
            case 0x30: return 3;
            default: return 0;
        }
    }
};
