/*
 * Keeps the levels and flags of one mixer as plain values, with each gain set either in dB or
 * through a bar position.
 */
#pragma once
// TMixer: one bank's mixer of two inputs: gains (dB), mutes and gang. Clamps nothing.
#include <cstdint>

#include "drivers/LevelScale.h"

class TMixer {
public:
    TMixer() = default;

    float GetCh1Gain() const { return Ch1Gain; }
    float GetCh2Gain() const { return Ch2Gain; }
    std::uint8_t GetCh1Mute() const { return Ch1Mute; }
    std::uint8_t GetCh2Mute() const { return Ch2Mute; }

    void SetCh1Gain(float db) { Ch1Gain = db; }
    void SetCh2Gain(float db) { Ch2Gain = db; }
    void SetCh1Mute(std::uint8_t mute) { Ch1Mute = mute; }
    void SetCh2Mute(std::uint8_t mute) { Ch2Mute = mute; }
    void SetGang(std::uint8_t gang) { Gang = gang; }

    // Higher positions mean lower levels: 36 stores 0 dB and 176 stores -70 dB. The position
    // itself is not kept.
    void SetCh1GainFromPosition(int p) { Ch1Gain = qvn::records::PositionToDb(p); }
    void SetCh2GainFromPosition(int p) { Ch2Gain = qvn::records::PositionToDb(p); }

    float Ch1Gain = 0.0f;
    float Ch2Gain = 0.0f;
    // 0 is unmuted, so a new record passes both inputs at 0 dB.
    std::uint8_t Ch1Mute = 0;
    std::uint8_t Ch2Mute = 0;
    std::uint8_t Gang = 1;
};
