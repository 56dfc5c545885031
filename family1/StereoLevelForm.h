#pragma once
// What the first-family level windows (volume, mixers, loudness) share.
//
// Every channel of those windows is a vertical bar on the 0.5 dB level scale
// (position p stands for 18 - p/2 dB: 0 is +18 dB, 36 is 0 dB, 176 is
// -70 dB and the bottom, where a muted channel's bar stands), an up-down
// beside it, a readout, a mute button and a zero button. TLevelChannel
// holds those controls and how to reach the channel's value in the current
// bank; TStereoLevelForm is the left/right pair with a gang that the volume
// and the loudness windows are built on (they differ only in their record,
// gain table, register writes, where the gang is kept, activation and
// creation).
//
// Bars moved from code run their change handlers at once (the component
// layer's rule). The forms clear ChangeEnabled while they move bars that
// must not write.
#include <cstdint>
#include <functional>

#include "drivers/Helpers.h"
#include "platform/components/Components.h"

namespace qvn::f1 {

constexpr int kMinPosition = 0;
constexpr int kMutePosition = 176;
constexpr int kZeroPosition = 36;

TColor ReadoutColor(ReadoutColour colour);
// Puts a readout on the label (and the mute caption on the button, when given).
void ApplyReadout(TLabel* readout, TButton* muteButton, const LevelReadout& shown);
// A position beyond the mute position shows "MUTE" (yellow, red, centred;
// button "UnMute"), any other the level ("%2.1f dB", black, lime,
// right-justified; button "Mute").
void ShowLevelOrMute(int position, int mutePosition, TLabel* readout, TButton* muteButton, float dB);
// The readout of a window just created: "MUTE", centred, red on yellow.
void ShowCreatedMuted(TLabel* readout);

}  // namespace qvn::f1

// One channel: its controls, its value in the current bank and its gain code.
class TLevelChannel {
public:
    TTrackBar* Bar = nullptr;
    TUpDown* UpDown = nullptr;
    TLabel* Readout = nullptr;
    TButton* MuteButton = nullptr;
    TBitBtn* ZeroButton = nullptr;

    // The channel's record in the current bank, reached afresh at each call.
    std::function<float()> Level;
    std::function<void(float)> SetLevel;
    std::function<std::uint8_t()> Muted;
    std::function<void(std::uint8_t)> SetMuted;
    std::function<int(float)> Convert;
    int* Code = nullptr;  // the form's gain code field of this channel

    int Position() const { return Bar->Position(); }
    // The bar's position held within 0..176.
    int ClampedPosition() const;
    // The record takes the level of the bar's position.
    void StoreLevelFromBar();

    // Bar to the bottom, "MUTE", up-down to the bar, code 0. Record untouched.
    void ShowMuted();
    // Bar to the stored level, readout, up-down and code of that level. A
    // level of -70 dB puts the bar at the bottom too; it is still shown and
    // sent as -70 dB, not left looking muted with a zero gain.
    void ShowStored();
    // After the bar moved: the channel is unmuted and shows the stored level.
    void ShowChange();
};

// The left/right pair with a gang, shared by the volume and loudness windows.
class TStereoLevelForm : public TForm {
public:
    std::uint8_t ChangeEnabled = 0;
    int LeftGainCode = 0;   // 0 while the channel is shown muted
    int RightGainCode = 0;
    int MinPosition = qvn::f1::kMinPosition;
    int MutePosition = qvn::f1::kMutePosition;
    int ZeroPosition = qvn::f1::kZeroPosition;
    int* Bank = nullptr;
    std::uint8_t Address = 0;

protected:
    TStereoLevelForm(std::uint8_t address, int* bank) : Bank(bank), Address(address) {}

    // Plugged in by each window.
    virtual std::uint8_t Ganged() = 0;
    virtual void SetGanged(std::uint8_t gang) = 0;
    virtual bool SendLevels() = 0;

    TLevelChannel LeftCh, RightCh;
    TButton* LinkButton = nullptr;
    TLabel* RightLabel = nullptr;
    TLabel* ScaleLabels[3] = {nullptr, nullptr, nullptr};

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
