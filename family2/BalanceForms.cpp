/*
 * Turns the track bars of a balance window into channel trims in the volume record of the current
 * bank. A bar change refreshes the readout, stores the position through the setter named in the
 * channel table and then has the demo panel reapply its master volume; the record must be updated
 * before that call. The two window classes add only their tables and a demo link, a callback that
 * reads the bars of the global window, not of the instance that installed it.
 */
#include "family2/BalanceForms.h"

#include <algorithm>
#include <array>

#include "family2/DemoFormUnit.h"
#include "family2/DemoLinks.h"
#include "windowkit/BarScale.h"
#include "windowkit/LevelReadouts.h"

using qvn::kit::kTrimScale;

TThreeChBalanceForm* ThreeChBalanceForm = nullptr;
TSixChBalanceForm* SixChBalanceForm = nullptr;

namespace {

using S = TSurround;

// In the order the constructor hands the bars' first positions to the record.
constexpr TBalanceChannelDesign kThreeChannels[] = {
    {S::RightFront, "RightFront", "Right Front", "(Ch 2)", &TVolume::SetRightFrontFromPosition, true, 2, 0},
    {S::LeftFront, "LeftFront", "Left Front", "(Ch 1)", &TVolume::SetLeftFrontFromPosition, true, 0, 0},
    {S::SubWoofer, "SubWoofer", "Sub-Woofer", "(Ch 3)", &TVolume::SetSubWooferFromPosition, false, 1, 0},
};
// Differs from the channel table, which starts with Right Front: this order only decides which bar
// returns to 0 dB first.
constexpr TSurround kThreeZeroOrder[] = {S::LeftFront, S::RightFront, S::SubWoofer};

// Center sits on the first chip's third channel and Sub-Woofer on the
// second's, as the labels say.
constexpr TBalanceChannelDesign kSixChannels[] = {
    {S::LeftFront, "LeftFront", "Left Front", "(Ch 1)", &TVolume::SetLeftFrontFromPosition, true, 0, 0},
    {S::RightFront, "RightFront", "Right Front", "(Ch 2)", &TVolume::SetRightFrontFromPosition, true, 2, 0},
    {S::SubWoofer, "SubWoofer", "Sub-Woofer", "(Ch 6)", &TVolume::SetSubWooferFromPosition, false, 1, 1},
    {S::LeftRear, "LeftRear", "Left Rear", "(Ch 4)", &TVolume::SetLeftRearFromPosition, true, 0, 1},
    {S::RightRear, "RightRear", "Right Rear", "(Ch 5)", &TVolume::SetRightRearFromPosition, true, 2, 1},
    {S::Center, "Center", "Center", "(Ch 3)", &TVolume::SetCenterFromPosition, false, 1, 0},
};
constexpr TSurround kSixZeroOrder[] = {S::LeftFront, S::Center, S::RightFront,
                                       S::LeftRear, S::SubWoofer, S::RightRear};

// A design holds spans over the tables above, and each window keeps a reference to its design. All
// of them must outlive the windows, so they cannot become locals.
const TBalanceDesign kThreeDesign{"3ChBalanceForm", 230, 212, kThreeChannels, kThreeZeroOrder};
const TBalanceDesign kSixDesign{"6CH BalanceForm", 230, 402, kSixChannels, kSixZeroOrder};

}  // namespace

const TBalanceDesign& TThreeChBalanceForm::Design() { return kThreeDesign; }
const TBalanceDesign& TSixChBalanceForm::Design() { return kSixDesign; }

TBalanceForm::TBalanceForm(const TBalanceDesign& design, TVolume* volume, int* bank, TDemoForm* demo)
    : DemoPanel(demo), design_(design), volume_(volume), bank_(bank) {
    // The rows must exist before the loop. Each bar's starting position then replaces that
    // channel's trim in the current bank, so creating a window changes the record; the loop itself
    // does not call the demo panel.
    BuildLayout();
    if (TVolume* record = CurrentRecord())
        for (const TRow& row : rows_) (record->*row.Design->SetFromPosition)(row.TrackBar->Position());
}

TVolume* TBalanceForm::CurrentRecord() const {
    // The bank index is read afresh on each call, so a bank switch by the driver takes effect
    // without telling this window.
    if (!volume_ || !bank_) return nullptr;
    return &volume_[*bank_];
}

TBalanceForm::TRow* TBalanceForm::Row(TSurround channel) {
    for (TRow& row : rows_)
        if (row.Design->Channel == channel) return &row;
    return nullptr;
}

const TBalanceForm::TRow* TBalanceForm::Row(TSurround channel) const {
    // The cast only shares the lookup; the other overload changes nothing.
    return const_cast<TBalanceForm*>(this)->Row(channel);
}

int TBalanceForm::Position(TSurround channel) const {
    const TRow* row = Row(channel);
    return row ? row->TrackBar->Position() : kTrimScale.Zero;
}

float TBalanceForm::LargestBoost() const {
    // Positions run against the trim: 0 is +6.0 dB, 12 is 0 dB and each step takes off 0.5 dB, so
    // the lowest position is the largest boost. A lowest position of 8 gives 6.0 - 4.0 = +2.0 dB;
    // 20 gives -4.0, which is returned as 0.
    int lowest = kTrimScale.Max;
    for (const TRow& row : rows_) lowest = std::min(lowest, row.TrackBar->Position());
    const float boost = 6.0f - 0.5f * static_cast<float>(lowest);
    return boost < 0.0f ? 0.0f : boost;
}

float TBalanceForm::LargestCut() const {
    // The mirror case: the highest position is the deepest cut. A highest position of 20 gives 6.0
    // - 10.0 = -4.0 dB; 10 gives +1.0, which is returned as 0.
    int highest = kTrimScale.Min;
    for (const TRow& row : rows_) highest = std::max(highest, row.TrackBar->Position());
    const float cut = 6.0f - 0.5f * static_cast<float>(highest);
    return cut > 0.0f ? 0.0f : cut;
}

void TBalanceForm::ShowReadout(int position, TLabel* readout) {
    ShowLevel(readout, kTrimScale.ToDb(position));
}

void TBalanceForm::TrackBarChange(TSurround channel) {
    TRow* row = Row(channel);
    if (!row) return;
    ShowReadout(row->TrackBar->Position(), row->Readout);
    // Without a record the trim is not stored, but the readout has already followed the bar and
    // the demo panel is still called.
    if (TVolume* record = CurrentRecord()) (record->*row->Design->SetFromPosition)(row->TrackBar->Position());
    // The demo panel given at construction keeps its master within the
    // trims and writes every channel's volume register.
    if (DemoPanel) DemoPanel->ApplyMasterVolume();
}

void TBalanceForm::ZeroBitBtnClick(TSurround channel) {
    TRow* row = Row(channel);
    if (!row) return;
    // A bar already at 0 dB runs no handler, so nothing is written.
    row->TrackBar->SetPosition(kTrimScale.Zero);
    // Needed for the bar that did not move: no handler has refreshed its readout.
    ShowReadout(row->TrackBar->Position(), row->Readout);
}

void TBalanceForm::ZeroAllBitBtnClick() {
    // Each channel goes through its own zero button handler, so bars that are off 0 dB move one
    // after another, not as a single change.
    for (TSurround channel : design_.ZeroOrder) ZeroBitBtnClick(channel);
}

void TBalanceForm::CloseBitBtnClick() { Hide(); }

// The bars of a global balance window in the order a demo link gives them;
// 0 dB for every bar while there is no such window.
template <std::size_t N>
std::array<int, N> GlobalPositions(const TBalanceForm* global, const std::array<TSurround, N>& order) {
    std::array<int, N> p{};
    // The result follows the requested order, not the table's: for the three-channel link p[0] is
    // Left Front, although that table starts with Right Front.
    for (std::size_t i = 0; i < N; ++i) p[i] = global ? global->Position(order[i]) : kTrimScale.Zero;
    return p;
}

TThreeChBalanceForm::TThreeChBalanceForm() : TThreeChBalanceForm(0, nullptr, nullptr, nullptr) {}

TThreeChBalanceForm::TThreeChBalanceForm(std::uint8_t address, TVolume* volume, int* bank, TDemoForm* demo,
                                         TComponent*)
    : TBalanceForm(kThreeDesign, volume, bank, demo), Address(address) {
    // Captures nothing and looks up the global at call time, so the link stays right when the
    // global is pointed at another window, whichever instance installed it.
    qvn::family2::DemoLinks().ThreeChBalance = [] {
        return GlobalPositions<3>(ThreeChBalanceForm, {S::LeftFront, S::RightFront, S::SubWoofer});
    };
}

TThreeChBalanceForm::~TThreeChBalanceForm() {
    // When the global window itself goes, the link must go too, or it would read bars of a
    // destroyed window. Destroying some other instance leaves the link alone, because the global
    // still serves it.
    if (ThreeChBalanceForm == this || !ThreeChBalanceForm) qvn::family2::DemoLinks().ThreeChBalance = nullptr;
}

TSixChBalanceForm::TSixChBalanceForm() : TSixChBalanceForm(0, 0, nullptr, nullptr, nullptr) {}

TSixChBalanceForm::TSixChBalanceForm(std::uint8_t address, std::uint8_t address2, TVolume* volume, int* bank,
                                     TDemoForm* demo, TComponent*)
    : TBalanceForm(kSixDesign, volume, bank, demo), Address(address), Address2(address2) {
    // Both rear channels come before Center here, unlike in the zero order. A reader of the link
    // picks channels by index, so the order must not change.
    qvn::family2::DemoLinks().SixChBalance = [] {
        return GlobalPositions<6>(SixChBalanceForm, {S::LeftFront, S::RightFront, S::LeftRear, S::RightRear,
                                                     S::Center, S::SubWoofer});
    };
}

TSixChBalanceForm::~TSixChBalanceForm() {
    // Same rule as for the three-channel link.
    if (SixChBalanceForm == this || !SixChBalanceForm) qvn::family2::DemoLinks().SixChBalance = nullptr;
}
