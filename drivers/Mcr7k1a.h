/*
 * Supplies the field codes from which a model-1 control byte is ORed together, and turns kept
 * field codes back into list positions. Everything is static and constexpr, so an object of the
 * class holds no state.
 */
#pragma once
#include <cstdint>

// Model 1, subaddress 0x01: bits 0-1 word length, 2-3 input format,
// 4-5 output format, bit 6 constant 1, bit 7 fast load.
class TMcr7k1a {
public:
    TMcr7k1a() = default;

    static constexpr std::uint8_t WordLength16() { return 0x00; }
    static constexpr std::uint8_t WordLength18() { return 0x01; }
    static constexpr std::uint8_t WordLength20() { return 0x02; }
    static constexpr std::uint8_t InputI2S() { return 0x08; }
    static constexpr std::uint8_t InputLeftJustified() { return 0x00; }
    static constexpr std::uint8_t InputRightJustified() { return 0x04; }
    static constexpr std::uint8_t OutputI2S() { return 0x20; }
    static constexpr std::uint8_t OutputLeftJustified() { return 0x00; }
    static constexpr std::uint8_t OutputRightJustified() { return 0x10; }
    // Belongs in each register byte: 20-bit words with I2S in and out give 0x02 | 0x08 | 0x20 |
    // 0x40 = 0x6A, and fast load makes that 0xEA.
    static constexpr std::uint8_t FixedField1() { return 0x40; }
    static constexpr std::uint8_t FixedField2() { return 0x00; }
    static constexpr std::uint8_t FastLoadBit() { return 0x80; }

    // Item of the window's list for a kept field code; 0 for any other value.
    static constexpr int WordLengthItem(std::uint8_t code) {
        switch (code) {
            case 0x01: return 1;
            case 0x02: return 2;
            default: return 0;
        }
    }
    // Expects the input field alone. I2S (0x08) reaches item 0 through the default, and so would
    // an unmasked byte such as 0x6A.
    static constexpr int InputFormatItem(std::uint8_t code) {
        switch (code) {
            case 0x00: return 1;
            case 0x04: return 2;
            default: return 0;
        }
    }
    static constexpr int OutputFormatItem(std::uint8_t code) {
        switch (code) {
            case 0x00: return 1;
            case 0x10: return 2;
            default: return 0;
        }
    }
};
