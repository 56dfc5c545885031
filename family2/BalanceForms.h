#pragma once
// The balance windows: a trim of +6.0 to -12.0 dB for every channel of the
// demo panel's sound system, relative to the demo master volume. One window
// class serves both layouts; the three-channel window (Left Front, Right
// Front, Sub-Woofer) and the six-channel window (Left Front, Right Front,
// Center, Left Rear, Right Rear, Sub-Woofer) differ only in their channel
// table.
//
// A trim goes into the driver's TVolume record of the current bank; the demo
// panel then re-applies its master volume, which writes the volume registers.
// The windows never send anything themselves.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "drivers/Volume.h"
#include "platform/components/Forms.h"

class TDemoForm;

// The channels of the demo panel's sound system.
enum class TSurround { LeftFront, RightFront, Center, LeftRear, RightRear, SubWoofer };

// One channel of a balance window, as data.
struct TBalanceChannelDesign {
    TSurround Channel;
    const char* Name;      // component stem: "LeftFront" gives LeftFrontTrackBar...
    const char* Caption;   // "Left Front"
    const char* SubLabel;  // "(Ch 1)"
    void (TVolume::*SetFromPosition)(int);
    bool WithScale;        // "+6.0", "0.0", "-12.0" beside the bar
    int Column, Row;       // place in the window's grid of three columns
};

struct TBalanceDesign {
    const char* Name;          // the layout's name
    int ClientWidth, ClientHeight;
    // The channels in the order the constructor passes them to the record.
    std::span<const TBalanceChannelDesign> Channels;
    // The channels in the order "ZERO" runs their zero buttons.
    std::span<const TSurround> ZeroOrder;
};

class TBalanceForm : public TForm {
public:
    struct TRow {
        const TBalanceChannelDesign* Design = nullptr;
        TLabel* Caption = nullptr;
        TLabel* SubLabel = nullptr;
        TTrackBar* TrackBar = nullptr;
        TLabel* Readout = nullptr;
        TBitBtn* ZeroButton = nullptr;
    };

    // `volume` is the driver's array of five banks, `bank` its current-bank
    // index; both null for the start-up instances, which hold no record and
    // change none.
    TBalanceForm(const TBalanceDesign& design, TVolume* volume, int* bank, TDemoForm* demo);

    // The largest trim up among the bars (0 when none is above 0 dB), and the
    // largest trim down (0 when none is below): the demo master keeps within
    // +18 dB and -70 dB with them.
    float LargestBoost() const;
    float LargestCut() const;
    // "%2.1f dB" of the trim of the position.
    static void ShowReadout(int position, TLabel* readout);

    // The row of a channel; null when the window has no such channel.
    TRow* Row(TSurround channel);
    const TRow* Row(TSurround channel) const;
    // The bar position of a channel (12, 0 dB, when the window lacks it).
    int Position(TSurround channel) const;
    const std::vector<TRow>& Rows() const { return rows_; }

    // Handlers.
    void TrackBarChange(TSurround channel);
    void ZeroBitBtnClick(TSurround channel);
    void ZeroAllBitBtnClick();
    void CloseBitBtnClick();

    TBitBtn* ZeroAllBitBtn = nullptr;
    TBitBtn* CloseBitBtn = nullptr;

    TDemoForm* const DemoPanel;

private:
    void BuildLayout();  // forms/family2/BalanceFormLayout.cpp
    TVolume* CurrentRecord() const;

    const TBalanceDesign& design_;
    TVolume* const volume_;
    int* const bank_;
    std::vector<TRow> rows_;
};

class TThreeChBalanceForm : public TBalanceForm {
public:
    // The start-up instance: no record, never shown.
    TThreeChBalanceForm();
    TThreeChBalanceForm(std::uint8_t address, TVolume* volume, int* bank, TDemoForm* demo,
                        TComponent* owner = nullptr);
    ~TThreeChBalanceForm() override;
    static const TBalanceDesign& Design();

    const std::uint8_t Address = 0;  // kept, not used
};

class TSixChBalanceForm : public TBalanceForm {
public:
    TSixChBalanceForm();
    TSixChBalanceForm(std::uint8_t address, std::uint8_t address2, TVolume* volume, int* bank,
                      TDemoForm* demo, TComponent* owner = nullptr);
    ~TSixChBalanceForm() override;
    static const TBalanceDesign& Design();

    const std::uint8_t Address = 0;   // kept, not used
    const std::uint8_t Address2 = 0;
};

// Places 15 and 14 of the global windows; the second-family driver points
// them at its own windows. The volume window's demo writer reads the bars of
// these globals through the demo links (family2/DemoLinks.h); a link reads
// 0 dB trims while its global is absent and is cleared when the global
// window goes.
extern TThreeChBalanceForm* ThreeChBalanceForm;
extern TSixChBalanceForm* SixChBalanceForm;
