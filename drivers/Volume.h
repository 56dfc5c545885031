#pragma once
// TVolume: one bank's volume levels (dB) and mute and gang flags; also the
// second family's master and six channel levels. Clamps nothing.
#include <cstdint>

#include "drivers/LevelScale.h"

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

    void SetLeftVolumeFromPosition(int p) { LeftVolume = qvn::records::PositionToDb(p); }
    void SetRightVolumeFromPosition(int p) { RightVolume = qvn::records::PositionToDb(p); }
    void SetMasterVolumeFromPosition(int p) { MasterVolume = qvn::records::PositionToDb(p); }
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
    float ChannelLevel(int p) const { return MasterVolume + qvn::records::PositionToTrim(p); }
};
