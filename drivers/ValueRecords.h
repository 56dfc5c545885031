#pragma once
// Per-bank value records: the levels (dB, single precision) and the mute and
// gang flags behind a chip's track bars, one record per equaliser bank. They
// clamp nothing; the track bars' ranges and the callers set the limits.
#include <cstdint>

// A track-bar position p of the volume, mixer, loudness, tone and master bars
// stands for 18 - p/2 dB (0: +18 dB, 36: 0 dB, 176: -70 dB).
float PositionToDb(int position);
// A balance-bar position p stands for a trim of 6 - p/2 dB (0: +6, 12: 0, 36: -12).
float PositionToTrim(int position);

class TVolume {
public:
    TVolume() = default;

    float GetLeftVolume() const { return LeftVolume; }
    float GetRightVolume() const { return RightVolume; }
    std::uint8_t GetLeftMute() const { return LeftMute; }
    std::uint8_t GetRightMute() const { return RightMute; }
    float GetMasterVolume() const { return MasterVolume; }
    float GetLeftFront() const { return LeftFront; }
    float GetRightFront() const { return RightFront; }
    float GetCenter() const { return Center; }
    float GetLeftRear() const { return LeftRear; }
    float GetRightRear() const { return RightRear; }
    float GetSubWoofer() const { return SubWoofer; }

    void SetLeftVolume(float db) { LeftVolume = db; }
    void SetRightVolume(float db) { RightVolume = db; }
    void SetLeftMute(std::uint8_t mute) { LeftMute = mute; }
    void SetRightMute(std::uint8_t mute) { RightMute = mute; }

    void SetLeftVolumeFromPosition(int p) { LeftVolume = PositionToDb(p); }
    void SetRightVolumeFromPosition(int p) { RightVolume = PositionToDb(p); }
    void SetMasterVolumeFromPosition(int p) { MasterVolume = PositionToDb(p); }
    // Channel level = the master as it stands now + the balance trim; whoever
    // changes the master sets the channels again.
    void SetLeftFrontFromPosition(int p) { LeftFront = ChannelLevel(p); }
    void SetRightFrontFromPosition(int p) { RightFront = ChannelLevel(p); }
    void SetCenterFromPosition(int p) { Center = ChannelLevel(p); }
    void SetLeftRearFromPosition(int p) { LeftRear = ChannelLevel(p); }
    void SetRightRearFromPosition(int p) { RightRear = ChannelLevel(p); }
    void SetSubWooferFromPosition(int p) { SubWoofer = ChannelLevel(p); }

    std::uint8_t LeftMute = 0;
    std::uint8_t RightMute = 0;
    std::uint8_t Gang = 1;
    float LeftVolume = -10.0f;
    float RightVolume = -10.0f;
    // Second-family levels: set from the windows before any transfer reads them.
    float MasterVolume = 0.0f;
    float RightFront = 0.0f;
    float LeftFront = 0.0f;
    float RightRear = 0.0f;
    float LeftRear = 0.0f;
    float Center = 0.0f;
    float SubWoofer = 0.0f;

private:
    float ChannelLevel(int p) const { return MasterVolume + PositionToTrim(p); }
};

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

    void SetCh1GainFromPosition(int p) { Ch1Gain = PositionToDb(p); }
    void SetCh2GainFromPosition(int p) { Ch2Gain = PositionToDb(p); }

    float Ch1Gain = 0.0f;
    float Ch2Gain = 0.0f;
    std::uint8_t Ch1Mute = 0;
    std::uint8_t Ch2Mute = 0;
    std::uint8_t Gang = 1;
};

class TTone {
public:
    TTone() = default;

    float GetBass() const { return Bass; }
    float GetTreble() const { return Treble; }
    float GetMasterBass() const { return MasterBass; }
    float GetMasterTreble() const { return MasterTreble; }

    void SetBass(float db) { Bass = db; }
    void SetTreble(float db) { Treble = db; }

    void SetBassFromPosition(int p) { Bass = PositionToDb(p); }
    void SetTrebleFromPosition(int p) { Treble = PositionToDb(p); }
    void SetMasterBassFromPosition(int p) { MasterBass = PositionToDb(p); }
    void SetMasterTrebleFromPosition(int p) { MasterTreble = PositionToDb(p); }

    float Bass = 0.0f;
    float Treble = 0.0f;
    // Second-family levels: set from the windows before any transfer reads them.
    float MasterBass = 0.0f;
    float MasterTreble = 0.0f;
};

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

    void SetLeftGainFromPosition(int p) { LeftGain = PositionToDb(p); }
    void SetRightGainFromPosition(int p) { RightGain = PositionToDb(p); }

    float LeftGain = 0.0f;
    float RightGain = 0.0f;
    // Loudness starts muted on both sides, unlike volume and mixer.
    std::uint8_t LeftMute = 1;
    std::uint8_t RightMute = 1;
    std::uint8_t Gang = 1;
};
