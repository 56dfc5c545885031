#pragma once
// The delay windows: a delay and a reverb delay in samples for every channel
// of a second-family chip, held in the chip's delay register 0xFA under the
// chip's memory budget. One window class serves both layouts: the
// three-channel window edits the three channels of the chip it was last
// selected for; the six-channel window edits channels 1 to 3 on the first
// chip (Left Front, Right Front, Center) and 4 to 6 on the second (Left
// Rear, Right Rear, Sub-Woofer). They differ in their control table and in
// whether a write first reads the register back from the chip.
//
// Every change is written at once: the channel's bytes change in the chip's
// register map, the chip's outputs are muted, the whole register is sent and
// the mute is released.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/components/Forms.h"

class TConfigData7100Form;
class TDemoForm;

namespace qvn::family2 {

inline constexpr int kDelayMax = 2038;        // samples
inline constexpr int kReverbDelayMax = 1358;  // samples
// 2 x the delays + 3 x the reverb delays of one chip may not exceed it.
inline constexpr int kDelayMemory = 4076;

// A value of the register's channel group (channel 1 to 3): the low nibble
// of its first byte times 256 plus the second; 0 for any other channel.
int DelayValueOf(const TConfigData7100Form& map, int channel, bool reverb);

}  // namespace qvn::family2

// One up-down of a delay window, as data.
struct TDelayControlDesign {
    const char* Name;      // "LeftFront" gives LeftFrontUpDown and LeftFrontReadout
    const char* Caption;   // "Left Front"
    const char* SubLabel;  // "(Ch 1)", or "" where the box shows none
    int Chip;              // 0: the first chip of the window, 1: the second
    int Channel;           // 1..3, the channel group in the register
    bool Reverb;           // the group's second byte pair
    int Column;            // 0..2 within its box
};

struct TDelayDesign {
    const char* Name;  // the layout's name
    int ClientWidth, ClientHeight;
    bool BlackBackground;
    // The controls, in the order a reload runs their click handlers.
    std::span<const TDelayControlDesign> Controls;
    int ChipCount;  // 1 or 2
    std::array<const char*, 2> MemoryCaptions;
    std::array<const char*, 2> MemoryBarNames;
};

class TDelayForm : public TForm {
public:
    struct TRow {
        const TDelayControlDesign* Design = nullptr;
        TUpDown* UpDown = nullptr;
        TLabel* Readout = nullptr;
    };

    TDelayForm(const TDelayDesign& design, bool readBeforeWrite);

    // The controls; an index of Rows() is what the handlers take.
    const std::vector<TRow>& Rows() const { return rows_; }
    // The row of a control by its stem ("LeftFront", "ReverbCenter"); -1 for none.
    int RowOf(const std::string& name) const;
    TUpDown* UpDown(const std::string& name) const;
    TLabel* Readout(const std::string& name) const;
    TProgressBar* MemoryBar(int chip) const { return memoryBars_[chip]; }

    // The memory rule over the controls of a chip of the window (0 or 1):
    // when it holds, that chip's bar shows the total in per cent of the
    // budget, truncated; when it fails the bar stays.
    bool CheckMemoryOf(int chip);

    // Handlers.
    void UpDownClick(int row);
    void RadioButtonX1Click() { SetIncrement(1); }
    void RadioButtonX10Click() { SetIncrement(10); }
    void RadioButtonX100Click() { SetIncrement(100); }
    void CloseBitBtnClick() { Hide(); }

    TRadioButton* RadioButtonX1 = nullptr;
    TRadioButton* RadioButtonX10 = nullptr;
    TRadioButton* RadioButtonX100 = nullptr;
    TBitBtn* CloseBitBtn = nullptr;

protected:
    // The configuration position of a chip of the window.
    virtual int ChipPosition(int chip) const = 0;
    // Value v into channel group k (1..3) of the register on the chip at
    // `position`: the pair changes in the map and the whole register is sent
    // between a mute and its release. A channel outside 1..3 or a position
    // without a map does nothing.
    void WriteValue(int position, int value, int channel, bool reverb);

private:
    void BuildLayout();  // forms/family2/DelayFormLayout.cpp
    void SetIncrement(int step);

    const TDelayDesign& design_;
    const bool readBeforeWrite_;
    std::vector<TRow> rows_;
    std::array<TProgressBar*, 2> memoryBars_{};
};

class TThreeChDelayForm : public TDelayForm {
public:
    // The start-up instance: chip 0, never shown.
    TThreeChDelayForm();
    TThreeChDelayForm(int deviceIndex, std::uint8_t address, int* bank, TDemoForm* demo,
                      TComponent* owner = nullptr);
    static const TDelayDesign& Design();

    // The chip edited.
    int DeviceIndex = 0;

    // For that chip: stores the position, takes the caption, reloads.
    void SelectDevice(int deviceIndex, const std::string& caption);
    // The six controls from the chip's register map (no read from the chip),
    // then every click handler in table order, each writing the register.
    void ReloadDelays();
    int DelayOf(int channel) const;
    int ReverbDelayOf(int channel) const;
    bool CheckMemory() { return CheckMemoryOf(0); }
    void WriteDelay(int value, int channel) { WriteValue(DeviceIndex, value, channel, false); }
    void WriteReverbDelay(int value, int channel) { WriteValue(DeviceIndex, value, channel, true); }

protected:
    int ChipPosition(int) const override { return DeviceIndex; }
};

class TSixChDelayForm : public TDelayForm {
public:
    TSixChDelayForm();
    TSixChDelayForm(std::uint8_t address, std::uint8_t address2, int* bank, TDemoForm* demo,
                    TComponent* owner = nullptr);
    static const TDelayDesign& Design();

    bool CheckMemoryCh1To3() { return CheckMemoryOf(0); }
    bool CheckMemoryCh4To6() { return CheckMemoryOf(1); }
    // On the chip at `deviceIndex`, after reading the register back from it.
    void WriteDelay(int deviceIndex, int value, int channel) { WriteValue(deviceIndex, value, channel, false); }
    void WriteReverbDelay(int deviceIndex, int value, int channel) {
        WriteValue(deviceIndex, value, channel, true);
    }

protected:
    // The first and second second-family chips of the board.
    int ChipPosition(int chip) const override;
};

// Places 17 and 16 of the global windows; the second-family driver points
// them at its own windows.
extern TThreeChDelayForm* ThreeChDelayForm;
extern TSixChDelayForm* SixChDelayForm;
