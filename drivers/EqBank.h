#pragma once
// One equaliser bank of a first-family chip: N biquads per channel. Entry i
// holds the subaddress in byte 0 and the 15 coefficient bytes in the order
// the chip takes them; the bytes behind them are what a longer file line
// carried and are never sent.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "drivers/EqPresetFiles.h"

template <int N>
class TEQBank {
public:
    static constexpr int BiquadCount = N;
    std::uint8_t LeftBiquad[BiquadCount][256];
    std::uint8_t RightBiquad[BiquadCount][256];
    std::uint8_t LeftValid[BiquadCount];
    std::uint8_t RightValid[BiquadCount];
    // A new bank is all zero: no byte, no valid biquad.
    TEQBank() {
        std::memset(LeftBiquad, 0, sizeof LeftBiquad);
        std::memset(RightBiquad, 0, sizeof RightBiquad);
        std::memset(LeftValid, 0, sizeof LeftValid);
        std::memset(RightValid, 0, sizeof RightValid);
    }
    // What a download sends of entry i: the subaddress and the 15 bytes.
    static constexpr std::size_t EntryBytes = 16;
    std::span<const std::uint8_t> LeftEntry(int i) const { return {LeftBiquad[i], EntryBytes}; }
    std::span<const std::uint8_t> RightEntry(int i) const { return {RightBiquad[i], EntryBytes}; }

    // The preset reader's target for these biquads (the value records are
    // the caller's to add).
    TEqBankTarget Target() {
        TEqBankTarget t;
        t.biquadCount = BiquadCount;
        t.leftBiquad = LeftBiquad;
        t.rightBiquad = RightBiquad;
        t.leftValid = LeftValid;
        t.rightValid = RightValid;
        return t;
    }
};

// Model 1: six biquads per channel.
using TEQBank7001 = TEQBank<6>;
// Models 2 and 4: seven; left biquads at 0x0A..0x10, right at 0x13..0x19.
using TEQBank7002 = TEQBank<7>;
