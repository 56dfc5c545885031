#pragma once
// What the first-family level windows (volume, mixers, loudness) share.
//
// Every channel of those windows is a TBarChannel on the level scale (the
// window kit's kLevelScale: +18 dB at the top, 0 dB at 36, -70 dB at the
// bottom, 176, where a muted channel's bar stands). TStereoLevelForm is the
// left/right pair with a gang that the volume
// and the loudness windows are built on (they differ only in their record,
// gain table, register writes, where the gang is kept, activation and
// creation).
//
// Bars moved from code run their change handlers at once (the component
// layer's rule). The forms clear ChangeEnabled while they move bars that
// must not write.
#include <cstdint>

#include "forms/LevelPanelLayout.h"
#include "windowkit/BarChannel.h"

// The left/right pair with a gang, shared by the volume and loudness windows.
class TStereoLevelForm : public TForm {
public:
    std::uint8_t ChangeEnabled = 0;
    int LeftGainCode = 0;   // 0 while the channel is shown muted
    int RightGainCode = 0;
    int MinPosition = qvn::kit::kLevelScale.Min;
    int MutePosition = qvn::kit::kLevelScale.Max;
    int ZeroPosition = qvn::kit::kLevelScale.Zero;
    int* Bank = nullptr;
    std::uint8_t Address = 0;

protected:
    TStereoLevelForm(std::uint8_t address, int* bank) : Bank(bank), Address(address) {}

    // Plugged in by each window.
    virtual std::uint8_t Ganged() = 0;
    virtual void SetGanged(std::uint8_t gang) = 0;
    virtual bool SendLevels() = 0;

    // The panel as the layout built it, and its two channels on it.
    TLevelPanel Group;
    TBarChannel LeftCh, RightCh;
    // Keeps the layout's panel and puts the channels on its columns.
    void AttachGroup(const TLevelPanel& group);

    // Channel operations (see TLevelChannel) followed by the zero-button rule.
    void MuteLeft();
    void MuteRight();
    void UnMuteLeft();
    void UnMuteRight();
    void ChangeLeft();
    void ChangeRight();

    // Handlers.
    void LeftPositionChanged();
    void RightPositionChanged();
    void LeftUpDownClicked();
    void RightUpDownClicked();
    void ZeroLeftClicked();
    void ZeroRightClicked();
    void ToggleLeftMute();
    void ToggleRightMute();
    void ToggleGang();

    // The right side follows the left: controls disabled, level copied,
    // mute taken over. Writes nothing by itself.
    void ShowGanged();
    // The right side is the user's again.
    void ShowUnganged();
    // Shows both channels of the current bank as stored and writes them.
    void ShowAndSendChannels();
    // The controls as creation leaves them: both bars at the bottom, "MUTE",
    // ganged look. Records untouched, nothing written.
    void ShowCreated();

    void ApplyZeroRule();
};
