#pragma once
// TLoudness: one bank's loudness gains (dB), mutes and gang. Clamps nothing.
#include <cstdint>

#include "drivers/LevelScale.h"

class TLoudness {
public:
    TLoudness() = default;

    float GetLeftGain() const { return LeftGain; }
    float GetRightGain() const { return RightGain; }
    std::uint8_t GetLeftMute() const { return LeftMute; }
    std::uint8_t GetRightMute() const { return RightMute; }
    std::uint8_t GetGang() const { return Gang; }

    void SetLeftGain(float db) { LeftGain = db; }
    void SetRightGain(float db) { RightGain = db; }
    void SetLeftMute(std::uint8_t mute) { LeftMute = mute; }
    void SetRightMute(std::uint8_t mute) { RightMute = mute; }
    void SetGang(std::uint8_t gang) { Gang = gang; }

    void SetLeftGainFromPosition(int p) { LeftGain = qvn::records::PositionToDb(p); }
    void SetRightGainFromPosition(int p) { RightGain = qvn::records::PositionToDb(p); }

    float LeftGain = 0.0f;
    float RightGain = 0.0f;
    // Loudness starts muted on both sides, unlike volume and mixer.
    std::uint8_t LeftMute = 1;
    std::uint8_t RightMute = 1;
    std::uint8_t Gang = 1;
};
