#pragma once
// TBarChannel: one channel of a level window: its bar with up-down, readout,
// mute and zero buttons, the scale the bar is on, and how to reach the
// channel's level and mute flag in the current bank. The window binds the
// record once (BindRecord) and then only calls the show operations, which
// keep bar, readout, up-down, gain code and zero button in step.
//
// Bars moved from code run their change handlers at once (the component
// layer's rule); a window clears its own change flag while it moves bars that
// must not write.
#include <cstdint>
#include <functional>

#include "platform/components/Components.h"
#include "windowkit/BarScale.h"

// The controls of one channel as a layout builds them (absent ones null).
struct TBarControls {
    TLabel* Label = nullptr;  // the channel's caption
    TTrackBar* Bar = nullptr;
    TUpDown* UpDown = nullptr;
    TLabel* Readout = nullptr;
    TButton* MuteButton = nullptr;
    TBitBtn* ZeroButton = nullptr;
};

class TBarChannel : public TBarControls {
public:
    const qvn::kit::TBarScale* Scale = &qvn::kit::kLevelScale;

    // The channel's record in the current bank, reached afresh at each call.
    std::function<float()> Level;
    std::function<void(float)> SetLevel;
    std::function<std::uint8_t()> Muted;
    std::function<void(std::uint8_t)> SetMuted;
    std::function<int(float)> Convert;
    int* Code = nullptr;  // the window's gain code field of this channel

    // Takes the layout's controls and the bar's scale.
    void Attach(const TBarControls& controls, const qvn::kit::TBarScale& scale);
    // Level and mute flag are the record's getters and setters; `record`
    // finds the record of the current bank.
    template <class R>
    void BindRecord(std::function<R&()> record, float (R::*level)() const, void (R::*setLevel)(float),
                    std::uint8_t (R::*muted)() const, void (R::*setMuted)(std::uint8_t),
                    std::function<int(float)> convert, int* code) {
        Level = [record, level] { return (record().*level)(); };
        SetLevel = [record, setLevel](float dB) { (record().*setLevel)(dB); };
        Muted = [record, muted] { return (record().*muted)(); };
        SetMuted = [record, setMuted](std::uint8_t m) { (record().*setMuted)(m); };
        Convert = std::move(convert);
        Code = code;
    }

    int Position() const { return Bar->Position(); }
    // The bar's position held within the scale.
    int ClampedPosition() const { return Scale->Clamp(Bar->Position()); }
    // The record takes the level of the bar's position.
    void StoreLevelFromBar() { SetLevel(Scale->ToDb(ClampedPosition())); }

    // Bar to the bottom, "MUTE", up-down to the bar, code 0. Record untouched.
    void ShowMuted();
    // Bar to the stored level, readout, up-down and code of that level. A
    // level at the bottom of the scale puts the bar at the bottom too; it is
    // still shown and sent as that level, not left looking muted with a zero
    // gain.
    void ShowStored();
    // After the bar moved: the channel is unmuted and shows the stored level.
    void ShowChange();
    // The controls as a window's creation leaves them: bar and up-down at the
    // bottom, "MUTE", zero button enabled. Record and code untouched.
    void ShowCreated();

    // The zero button after the scale's rule; `follows` while the channel
    // follows another (a ganged right side).
    void ApplyZeroRule(bool follows = false);
};
