#pragma once
// The spectrum analyser views of a second-family chip: small windows of
// vertical bars that show the levels the chip's analyser measures. The main
// window's spectrum timer refreshes them; a view reads its level register
// on every tick while it is visible and never while it is hidden, and it
// sends nothing. The three views differ only in data (register, bars,
// layout), so one class does the work and the three named classes pick
// their row of the view table.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/Forms.h"

class TConfigData7100Form;
class TImage;
class TLabel;
class TProgressBar;

namespace qvn::family2 {

struct TSpectrumViewKind;

// Level of one byte of a level register: bytes up to 71 are 0, every 8
// counts above add a step, 192 and above are 16.
constexpr int SpectrumLevelFromByte(std::uint8_t b) {
    int x = b >> 3;
    if (x < 8) x = 8;
    if (x > 24) x = 24;
    return x - 8;
}

class TSpectrumView : public TForm {
public:
    ~TSpectrumView() override;

    // The configuration position of the chip whose levels the view shows;
    // it never changes, whatever page later opens the settings window.
    const int DeviceIndex;
    // Kept for the driver's sake; the view reads through the chip's map.
    const std::uint8_t ChipAddress;
    const std::uint8_t SecondChipAddress;

    // One refresh: nothing while hidden; else one read of the level
    // register through the chip's map, then every bar from its byte. A
    // failed read is the bus master's to report; the bars then show what
    // the entry holds.
    void UpdateLevels();
    static int LevelFromByte(std::uint8_t b) { return SpectrumLevelFromByte(b); }

    // The bars, left to right (ProgressBar1 first).
    std::vector<TProgressBar*> Bars;
    std::vector<TLabel*> Labels;
    TImage* Image1 = nullptr;

protected:
    TSpectrumView(const TSpectrumViewKind& kind, std::uint8_t address, TComponent* owner, int deviceIndex,
                  std::uint8_t secondAddress);

private:
    void BuildLayout();  // forms/family2/SpectrumViewLayout.cpp
    TConfigData7100Form* Map() const;
    const TSpectrumViewKind& kind_;
};

extern const TSpectrumViewKind kFullBandView;
extern const TSpectrumViewKind kLeftRightView;
extern const TSpectrumViewKind kVuView;

}  // namespace qvn::family2

// Ten bands of register 0xFD.
class TSA10Form : public qvn::family2::TSpectrumView {
public:
    explicit TSA10Form(std::uint8_t address = 0, TComponent* owner = nullptr, int deviceIndex = 0);
    TSA10Form(std::uint8_t address, TComponent* owner, int deviceIndex, std::uint8_t secondAddress);
};

// The same ten bytes as five left and five right bands.
class TSA_LR_Form : public qvn::family2::TSpectrumView {
public:
    explicit TSA_LR_Form(std::uint8_t address = 0, TComponent* owner = nullptr, int deviceIndex = 0);
    TSA_LR_Form(std::uint8_t address, TComponent* owner, int deviceIndex, std::uint8_t secondAddress);
};

// Left and right level meters of register 0xFE.
class TSA_VUForm : public qvn::family2::TSpectrumView {
public:
    explicit TSA_VUForm(std::uint8_t address = 0, TComponent* owner = nullptr, int deviceIndex = 0);
    TSA_VUForm(std::uint8_t address, TComponent* owner, int deviceIndex, std::uint8_t secondAddress);
};

// The views the timer refreshes; null where none exists.
extern TSA10Form* SA10Form;
extern TSA_LR_Form* SA_LR_Form;
extern TSA_VUForm* SA_VUForm;
