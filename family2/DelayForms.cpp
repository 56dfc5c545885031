/*
 * Turns the positions of the delay controls into byte pairs of the delay register and keeps each
 * chip within its memory budget. A click is the central path: the control is stepped back until
 * the budget holds, its readout is updated, and WriteValue patches the pair into a copy of the
 * register, which is stored in the map and sent. ReloadDelays of the three-channel window sets the
 * positions from the map and then runs that same path for every row. The control tables decide
 * which chip and channel group a row writes to and in which order a reload goes through them.
 */
#include "family2/DelayForms.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/DeviceTable.h"
#include "regmap/ConfigData7100.h"

TThreeChDelayForm* ThreeChDelayForm = nullptr;
TSixChDelayForm* SixChDelayForm = nullptr;

namespace qvn::family2 {

namespace {

// Data byte of the first byte of a channel group's pair.
int PairStart(int channel, bool reverb) { return 4 * (channel - 1) + 1 + (reverb ? 2 : 0); }

TConfigData7100Form* MapAt(int position) {
    // An unconfigured chip has a negative position and so yields null here.
    return position >= 0 && position < 4 ? ConfigDataForms[position] : nullptr;
}

}  // namespace

int DelayValueOf(const TConfigData7100Form& map, int channel, bool reverb) {
    if (channel < 1 || channel > 3) return 0;
    const TRegisterEntry* entry = map.EntryOfRegFA();
    // The pair of channel 2 starts at byte 5, its reverb pair at byte 7. Bytes 0x17 and 0xF6 give
    // 7 * 256 + 246 = 2038; the high nibble of the first byte is dropped.
    const int i = PairStart(channel, reverb);
    return (entry[i] & 0x0F) * 256 + entry[i + 1];
}

}  // namespace qvn::family2

using qvn::family2::DelayValueOf;
using qvn::family2::kDelayMemory;

namespace {

// In the order a reload runs the click handlers.
constexpr TDelayControlDesign kThreeControls[] = {
    {"LeftFront", "Left Front", "(Ch 1)", 0, 1, false, 0},
    {"SubWoofer", "Sub-Woofer", "(Ch 3)", 0, 3, false, 1},
    {"RightFront", "Right Front", "(Ch 2)", 0, 2, false, 2},
    {"ReverbLeftFront", "Left Front", "(Ch 1)", 0, 1, true, 0},
    {"ReverbSubWoofer", "Sub-Woofer", "(Ch 3)", 0, 3, true, 1},
    {"ReverbRightFront", "Right Front", "(Ch 2)", 0, 2, true, 2},
};

// Center is the first chip's third channel, Sub-Woofer the second's.
constexpr TDelayControlDesign kSixControls[] = {
    {"LeftFront", "Left Front", "(Ch 1)", 0, 1, false, 0},
    {"Center", "Center", "(Ch 3)", 0, 3, false, 1},
    {"RightFront", "Right Front", "(Ch 2)", 0, 2, false, 2},
    {"ReverbLeftFront", "Left Front", "", 0, 1, true, 0},
    {"ReverbCenter", "Center", "", 0, 3, true, 1},
    {"ReverbRightFront", "Right Front", "", 0, 2, true, 2},
    {"LeftRear", "Left Rear", "(Ch 4)", 1, 1, false, 0},
    {"SubWoofer", "Sub-Woofer", "(Ch 6)", 1, 3, false, 1},
    {"RightRear", "Right Rear", "(Ch 5)", 1, 2, false, 2},
    {"ReverbLeftRear", "Left Rear", "", 1, 1, true, 0},
    {"ReverbSubWoofer", "Sub-Woofer", "", 1, 3, true, 1},
    {"ReverbRightRear", "Right rear", "", 1, 2, true, 2},
};

// The form keeps a reference to its design, so the design must outlive every window built from it.
// The null caption and bar name go with the single chip.
const TDelayDesign kThreeDesign{"3 Ch Delay/Reverb", 238, 298, true, kThreeControls, 1,
                                {"Memory Used (%)", nullptr}, {"DelayProgressBar", nullptr}};
const TDelayDesign kSixDesign{"Six Ch Delay Form", 238, 540, false, kSixControls, 2,
                              {"Memory Used (%) (Ch1-3)", "Memory Used (%) (Ch4-6)"},
                              {"DelayProgressBar", "DelayProgressBar1"}};

}  // namespace

const TDelayDesign& TThreeChDelayForm::Design() { return kThreeDesign; }
const TDelayDesign& TSixChDelayForm::Design() { return kSixDesign; }

TDelayForm::TDelayForm(const TDelayDesign& design, bool readBeforeWrite)
    : design_(design), readBeforeWrite_(readBeforeWrite) {
    // This runs before the derived class is constructed, so the layout code must not reach
    // ChipPosition, which is still pure virtual here. UpDownClick calls it.
    BuildLayout();
}

int TDelayForm::RowOf(const std::string& name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (name == rows_[i].Design->Name) return static_cast<int>(i);
    return -1;
}

// Null for a name this window has no row for, such as "Center" in the three-channel window.
TUpDown* TDelayForm::UpDown(const std::string& name) const {
    const int i = RowOf(name);
    return i < 0 ? nullptr : rows_[static_cast<std::size_t>(i)].UpDown;
}

TLabel* TDelayForm::Readout(const std::string& name) const {
    const int i = RowOf(name);
    return i < 0 ? nullptr : rows_[static_cast<std::size_t>(i)].Readout;
}

// Delays of 1000 and 500 with one reverb delay of 300 total 2 * 1500 + 3 * 300 = 3900, shown as 95
// per cent. A total of exactly 4076 still passes; a single delay at its maximum of 2038 uses all
// of it.
bool TDelayForm::CheckMemoryOf(int chip) {
    int total = 0;
    for (const TRow& row : rows_)
        if (row.Design->Chip == chip) total += (row.Design->Reverb ? 3 : 2) * row.UpDown->Position();
    if (total > kDelayMemory) return false;
    // The window with one chip has no second bar, hence the null test.
    if (TProgressBar* bar = memoryBars_[static_cast<std::size_t>(chip)]) bar->SetPosition(total * 100 / kDelayMemory);
    return true;
}

void TDelayForm::UpDownClick(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    // Only the clicked control gives way; the others keep their positions. With two delays at
    // 1000, a third raised to 100 makes 4200 and is stepped back to 38, where the total is 4076.
    // The check that ends the stepping also sets the bar, so the bar matches the final position.
    const TRow& row = rows_[static_cast<std::size_t>(index)];
    const TDelayControlDesign& c = *row.Design;
    // Stepped back one sample at a time, whatever the increment, until the
    // budget holds; a control at 0 stays there even if it still does not.
    while (!CheckMemoryOf(c.Chip) && row.UpDown->Position() > 0) row.UpDown->SetPosition(row.UpDown->Position() - 1);
    char text[16];
    std::snprintf(text, sizeof text, "%2d", row.UpDown->Position());
    row.Readout->SetCaption(text);
    // Sent even when the stepping has brought the control back to the value it had before.
    WriteValue(ChipPosition(c.Chip), row.UpDown->Position(), c.Channel, c.Reverb);
}

void TDelayForm::WriteValue(int position, int value, int channel, bool reverb) {
    // Keeps the pair inside the register image below, since the index is computed from the
    // channel.
    if (channel < 1 || channel > 3) return;
    TConfigData7100Form* map = qvn::family2::MapAt(position);
    if (!map) return;
    const std::uint8_t s = map->SubaddressOfRegFA();
    // The six-channel window keeps no copy of the other channels: it reads
    // them from the chip first (in bypass the map keeps them).
    if (readBeforeWrite_) map->ReadRegister(s);
    // A copy of the whole register is patched, so the pairs of the other channels go out again as
    // the map holds them.
    std::uint8_t image[TConfigData7100Form::SizeOfRegFA()];
    std::memcpy(image, map->EntryAddress(s), sizeof image);
    const int i = qvn::family2::PairStart(channel, reverb);
    // The first byte is replaced whole, its high nibble included. A value of 1000 becomes 3 and
    // 232.
    image[i] = static_cast<std::uint8_t>(value / 256);
    image[i + 1] = static_cast<std::uint8_t>(value % 256);
    // The mute lasts as long as this object, so it must be a named variable declared before the
    // store and the send. An unnamed temporary would be destroyed at the end of its own statement,
    // before the send.
    const TTemporaryMute mute(*map);
    // The send is given only the subaddress and takes its bytes from the map, so the store has to
    // come first.
    map->StoreRegister(s, image);
    map->SendRegister(s);
}

void TDelayForm::SetIncrement(int step) {
    for (TRow& row : rows_) row.UpDown->SetIncrement(step);
}

// ---------------------------------------------------------------- three

TThreeChDelayForm::TThreeChDelayForm() : TThreeChDelayForm(0, 0, nullptr, nullptr) {}

// The controls are not filled here; that happens in SelectDevice. The unnamed parameters are not
// used, which lets the default constructor pass null pointers.
TThreeChDelayForm::TThreeChDelayForm(int deviceIndex, std::uint8_t, int*, TDemoForm*, TComponent*)
    : TDelayForm(kThreeDesign, false), DeviceIndex(deviceIndex) {}

void TThreeChDelayForm::SelectDevice(int deviceIndex, const std::string& caption) {
    // Set before the reload, which both reads the map and writes the register through this
    // position.
    DeviceIndex = deviceIndex;
    SetCaption(caption);
    ReloadDelays();
}

int TThreeChDelayForm::DelayOf(int channel) const {
    const TConfigData7100Form* map = qvn::family2::MapAt(DeviceIndex);
    return map ? DelayValueOf(*map, channel, false) : 0;
}

int TThreeChDelayForm::ReverbDelayOf(int channel) const {
    const TConfigData7100Form* map = qvn::family2::MapAt(DeviceIndex);
    return map ? DelayValueOf(*map, channel, true) : 0;
}

void TThreeChDelayForm::ReloadDelays() {
    // A register file may hold up to 4095: a value above the control's
    // maximum is held at it before the budget is applied.
    for (const TRow& row : Rows()) {
        const TDelayControlDesign& c = *row.Design;
        const int value = c.Reverb ? ReverbDelayOf(c.Channel) : DelayOf(c.Channel);
        row.UpDown->SetPosition(std::min(value, row.UpDown->Max()));
    }
    // A second loop is needed because the budget adds up all rows: clicking during the first would
    // judge new values against leftovers of the chip shown before. Earlier rows give way first.
    // With the three delays at 2038 and no reverb, the first two rows drop to 0 and the third
    // keeps 2038.
    for (int i = 0; i < static_cast<int>(Rows().size()); ++i) UpDownClick(i);
}

// ------------------------------------------------------------------ six

TSixChDelayForm::TSixChDelayForm() : TSixChDelayForm(0, 0, nullptr, nullptr) {}

TSixChDelayForm::TSixChDelayForm(std::uint8_t, std::uint8_t, int*, TDemoForm*, TComponent*)
    : TDelayForm(kSixDesign, true) {}

// Looked up at every write, not stored in the form. If the board has no second chip, the position
// is negative, WriteValue finds no map and nothing is sent.
int TSixChDelayForm::ChipPosition(int chip) const { return Index7100[chip == 0 ? 0 : 1]; }
