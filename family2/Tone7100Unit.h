#pragma once
// The second family's bass and treble windows: three vertical bars (+18.0 dB
// to -18.0 dB in 0.5 dB steps) whose tone codes form one register of the
// chip, and a filter set (0-5) per channel forming another. The two windows
// differ only in what TToneKind holds: captions, registers, code table and
// which of the value record's and demo panel's levels they follow.
//
// Bars and radio groups moved from code run their handlers at once (the
// component layer's rule): opening the window on a chip writes back what it
// shows.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "family2/DemoLinks.h"
#include "family2/Device7100Form.h"
#include "regmap/ToneCodes7100.h"
#include "windowkit/BarScale.h"

class TConfigData7100Form;
class TTone;

struct TToneKind {
    const char* Name;      // the window's component name
    const char* Caption;   // layout caption
    const char* Title;     // title label
    int ClientWidth, ClientHeight;
    std::uint8_t FilterSetRegister;
    const qvn::regmap::TToneBoostCodes* Codes;
    // The code register through the map: store [0, ch3, ch2, ch1], send,
    // and the channels' levels read back from it.
    void (TConfigData7100Form::*StoreCodes)(std::uint8_t, std::uint8_t, std::uint8_t);
    bool (TConfigData7100Form::*SendCodes)();
    std::array<float (TConfigData7100Form::*)() const, 3> ChannelDb;
    // The record's level this window follows and its setter from a position.
    float (TTone::*Level)() const;
    void (TTone::*SetLevelFromPosition)(int);
    // The demo panel's bar that sets the level.
    std::function<int()> qvn::family2::TDemoLinks::*DemoBar;
};

class TTone7100Form : public TDevice7100Form {
public:
    ~TTone7100Form() override;

    static constexpr const qvn::kit::TBarScale& kScale = qvn::kit::kToneScale;

    const TToneKind& Kind() const { return kind_; }
    std::uint8_t DbToCode(float dB) const { return qvn::regmap::DbToToneCode(*kind_.Codes, dB); }
    static float PositionToDb(int position) { return kScale.ToDb(position); }

    // The codes of the three bars as they stand, written.
    void WriteCodes();
    // The filter sets of the three groups, written.
    void WriteFilterSets();
    void ShowPositions();
    void ShowFilterSets();
    // The demo panel's level at bar position p (18 - p/2 dB) for every
    // channel of the demo chips; the window's bars stay.
    void ApplyDemo(int position, bool muted);

    // ---- handlers
    void ChannelTrackBarChange(int channel);
    void ZeroClick(int channel);
    void RadioGroupClick();
    void AOKBitBtnClick() { Hide(); }

    // ---- components (channel k at index k - 1)
    std::array<TTrackBar*, 3> TrackBars{};
    std::array<TLabel*, 3> Readouts{};
    std::array<TBitBtn*, 3> ZeroButtons{};  // ZeroBassBitBtn, BitBtn1, BitBtn2
    std::array<TRadioGroup*, 3> RadioGroups{};
    TTrackBar*& Ch1TrackBar = TrackBars[0];
    TTrackBar*& Ch2TrackBar = TrackBars[1];
    TTrackBar*& Ch3TrackBar = TrackBars[2];
    TRadioGroup*& RadioGroup1 = RadioGroups[0];
    TRadioGroup*& RadioGroup2 = RadioGroups[1];
    TRadioGroup*& RadioGroup3 = RadioGroups[2];
    TLabel* TitleLabel = nullptr;
    TBitBtn* AOKBitBtn = nullptr;

protected:
    TTone7100Form(const TToneKind& kind, int deviceIndex, std::uint8_t address, std::uint8_t secondAddress,
                  TTone* tone, int* bank);
    void ReloadFromMap() override;

private:
    void BuildLayout();  // forms/family2/Tone7100FormLayout.cpp
    void BindEvents();
    TTone* Record() const;

    const TToneKind& kind_;
    TTone* tone_ = nullptr;
    // While 0 the filter-set handlers do nothing.
    std::uint8_t filterSetsEnabled_ = 1;
};

class TBass7100Form : public TTone7100Form {
public:
    static const TToneKind kKind;
    // The start-up instance: chip 0, no driver, never shown.
    TBass7100Form();
    TBass7100Form(int deviceIndex, std::uint8_t address, TTone* tone, int* bank, TComponent* owner = nullptr);
    TBass7100Form(int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, TTone* tone, int* bank,
                  TComponent* owner = nullptr);
    void ApplyDemoBass(int position, bool muted) { ApplyDemo(position, muted); }
};

class TTreble7100Form : public TTone7100Form {
public:
    static const TToneKind kKind;
    TTreble7100Form();
    TTreble7100Form(int deviceIndex, std::uint8_t address, TTone* tone, int* bank, TComponent* owner = nullptr);
    TTreble7100Form(int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, TTone* tone, int* bank,
                    TComponent* owner = nullptr);
    void ApplyDemoTreble(int position, bool muted) { ApplyDemo(position, muted); }
};

// The global bass and treble windows (places 12 and 13 of the global windows).
extern TBass7100Form* Bass7100Form;
extern TTreble7100Form* Treble7100Form;
