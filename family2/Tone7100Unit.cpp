/*
 * Runs the bass and treble windows with one shared form; a TToneKind supplies the registers, map
 * functions and level functions that differ. A moved bar goes through PositionToDb and DbToCode
 * into the map and on to the chip, and the radio groups do the same for the filter sets.
 * ReloadFromMap goes the other way, but moving the controls can fire their handlers, so the order
 * of steps there matters. ApplyDemo bypasses the bars and writes one code to all three channels of
 * the first chip, or of the first two.
 */
#include "family2/Tone7100Unit.h"

#include "drivers/Tone.h"
#include "regmap/ConfigData7100.h"
#include "windowkit/LevelReadouts.h"

using qvn::family2::DemoLinks;
using qvn::family2::TDemoLinks;

TBass7100Form* Bass7100Form = nullptr;
TTreble7100Form* Treble7100Form = nullptr;

// The ChannelDb functions must stand in channel order, since ShowPositions uses their index as the
// bar index.
const TToneKind TBass7100Form::kKind{"Bass7100Form",
                                     "7100 Bass",
                                     "BASS",
                                     277,
                                     409,
                                     0xF5,
                                     &qvn::regmap::kBassBoostCodes,
                                     &TConfigData7100Form::StoreBassCodes,
                                     &TConfigData7100Form::SendBassCodes,
                                     {&TConfigData7100Form::Ch1BassDb, &TConfigData7100Form::Ch2BassDb,
                                      &TConfigData7100Form::Ch3BassDb},
                                     &TTone::GetMasterBass,
                                     &TTone::SetMasterBassFromPosition,
                                     &TDemoLinks::BassPosition};

const TToneKind TTreble7100Form::kKind{"Treble7100Form",
                                       "7100 Treble",
                                       "TREBLE",
                                       275,
                                       408,
                                       0xF7,
                                       &qvn::regmap::kTrebleBoostCodes,
                                       &TConfigData7100Form::StoreTrebleCodes,
                                       &TConfigData7100Form::SendTrebleCodes,
                                       {&TConfigData7100Form::Ch1TrebleDb, &TConfigData7100Form::Ch2TrebleDb,
                                        &TConfigData7100Form::Ch3TrebleDb},
                                       &TTone::GetMasterTreble,
                                       &TTone::SetMasterTrebleFromPosition,
                                       &TDemoLinks::TreblePosition};

TTone7100Form::TTone7100Form(const TToneKind& kind, int deviceIndex, std::uint8_t address,
                             std::uint8_t secondAddress, TTone* tone, int* bank)
    : TDevice7100Form(deviceIndex, address, secondAddress, bank), kind_(kind), tone_(tone) {
    // The controls have to exist before BindEvents, which dereferences every bar, button and
    // group.
    BuildLayout();
    BindEvents();
    // The level starts where the demo panel's bar stands, when there is one.
    const std::function<int()>& demoBar = DemoLinks().*kind_.DemoBar;
    if (TTone* t = Record(); t && demoBar) (t->*kind_.SetLevelFromPosition)(demoBar());
    Create();
}

TTone7100Form::~TTone7100Form() = default;

// Looked up on each call, so the record follows the current bank. It is null when the form was
// given no tone array, and callers must check for that.
TTone* TTone7100Form::Record() const { return tone_ ? &tone_[Bank()] : nullptr; }

// Channels count from 1 and the arrays from 0. The number is not checked, so it has to be 1, 2 or
// 3.
void TTone7100Form::ChannelTrackBarChange(int channel) {
    ShowLevelText(Readouts[std::size_t(channel - 1)],
                  PositionToDb(TrackBars[std::size_t(channel - 1)]->Position()));
    WriteCodes();
    if (TConfigData7100Form* map = Map()) map->SetChanged(1);
}

void TTone7100Form::ZeroClick(int channel) {
    TrackBars[std::size_t(channel - 1)]->SetPosition(kScale.Zero);
    // Once more even when the bar stood at zero already.
    ChannelTrackBarChange(channel);
}

void TTone7100Form::WriteCodes() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    std::uint8_t codes[3];
    // All three bars are read even when one moved, because the map stores the three codes
    // together.
    for (int i = 0; i < 3; ++i) codes[i] = DbToCode(PositionToDb(TrackBars[std::size_t(i)]->Position()));
    (map->*kind_.StoreCodes)(codes[0], codes[1], codes[2]);
    (map->*kind_.SendCodes)();
}

void TTone7100Form::WriteFilterSets() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    // Byte 0 is carried over from the map's entry; data bytes 1 and 5 are not set below and go out
    // as zero.
    std::uint8_t buffer[6] = {map->EntryAddress(kind_.FilterSetRegister)[0]};
    // Data byte 4 is channel 1, byte 2 channel 3; no choice gives set 0.
    for (int i = 0; i < 3; ++i) {
        // Choices 2, none and 5 for channels 1 to 3 put 2 in byte 4, 0 in byte 3 and 5 in byte 2.
        const int item = RadioGroups[std::size_t(i)]->ItemIndex();
        buffer[4 - i] = static_cast<std::uint8_t>(item >= 0 && item <= 5 ? item : 0);
    }
    map->StoreRegister(kind_.FilterSetRegister, buffer);
    map->SendRegister(kind_.FilterSetRegister);
    map->SetChanged(1);
}

void TTone7100Form::RadioGroupClick() {
    if (filterSetsEnabled_) WriteFilterSets();
}

void TTone7100Form::ShowPositions() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    float levels[3];
    // All levels are read before any bar moves. A moving bar can run ChannelTrackBarChange, which
    // stores the codes of all three bars and would overwrite channels not yet read.
    for (int i = 0; i < 3; ++i) levels[i] = (map->*kind_.ChannelDb[std::size_t(i)])();
    for (int i = 0; i < 3; ++i) TrackBars[std::size_t(i)]->SetPosition(kScale.ToPosition(levels[i]));
}

void TTone7100Form::ShowFilterSets() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    // Holds back RadioGroupClick while the groups are being set; otherwise the first change could
    // write the old choices of the other two groups over the entry still being read.
    filterSetsEnabled_ = 0;
    const std::uint8_t* entry = map->EntryAddress(kind_.FilterSetRegister);
    for (int i = 0; i < 3; ++i) {
        // Sets 6 and 7 do not exist: the group keeps its choice.
        const int set = entry[4 - i] & 0x07;
        if (set <= 5) RadioGroups[std::size_t(i)]->SetItemIndex(set);
    }
    filterSetsEnabled_ = 1;
    // Showing the sets therefore also stores and sends them, and marks the map changed. Where the
    // entry held set 6 or 7, the group's kept choice replaces it, or set 0 if the group has none.
    for (int i = 0; i < 3; ++i) RadioGroupClick();
}

void TTone7100Form::ReloadFromMap() {
    ShowPositions();
    ShowFilterSets();
}

void TTone7100Form::ApplyDemo(int position, bool) {
    TTone* t = Record();
    if (!t) return;
    (t->*kind_.SetLevelFromPosition)(position);
    // The level is read back from the record, because the setter takes a bar position while the
    // code is made from the level.
    const std::uint8_t code = DbToCode((t->*kind_.Level)());
    // The mode links may be unset, so each is tested before it is called.
    const TDemoLinks& links = DemoLinks();
    TConfigData7100Form* dev1 = MapOfChip(0);
    if (links.ThreeChannelMode && links.ThreeChannelMode() && dev1) {
        (dev1->*kind_.StoreCodes)(code, code, code);
        (dev1->*kind_.SendCodes)();
    }
    TConfigData7100Form* dev2 = MapOfChip(1);
    // Both maps are stored before either chip is sent, which keeps the two sends next to each
    // other.
    if (links.SixChannelMode && links.SixChannelMode() && dev1 && dev2) {
        (dev1->*kind_.StoreCodes)(code, code, code);
        (dev2->*kind_.StoreCodes)(code, code, code);
        (dev1->*kind_.SendCodes)();
        (dev2->*kind_.SendCodes)();
    }
}

void TTone7100Form::BindEvents() {
    for (int k = 1; k <= 3; ++k) {
        const std::size_t i = std::size_t(k - 1);
        // k is captured by value, since the handler runs long after the loop variable is gone.
        TrackBars[i]->OnChange = [this, k] { ChannelTrackBarChange(k); };
        ZeroButtons[i]->OnClick = [this, k] { ZeroClick(k); };
        RadioGroups[i]->OnClick = [this] { RadioGroupClick(); };
    }
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
}

// The typed zero selects the constructor with a second address; a plain 0 would convert to a TTone
// pointer just as well and make the call ambiguous. With no tone array, ApplyDemo returns at once.
TBass7100Form::TBass7100Form() : TBass7100Form(0, 0, std::uint8_t{0}, nullptr, nullptr) {}
TBass7100Form::TBass7100Form(int deviceIndex, std::uint8_t address, TTone* tone, int* bank, TComponent* owner)
    : TBass7100Form(deviceIndex, address, 0, tone, bank, owner) {}
TBass7100Form::TBass7100Form(int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, TTone* tone,
                             int* bank, TComponent*)
    : TTone7100Form(kKind, deviceIndex, address, secondAddress, tone, bank) {}

TTreble7100Form::TTreble7100Form() : TTreble7100Form(0, 0, std::uint8_t{0}, nullptr, nullptr) {}
TTreble7100Form::TTreble7100Form(int deviceIndex, std::uint8_t address, TTone* tone, int* bank, TComponent* owner)
    : TTreble7100Form(deviceIndex, address, 0, tone, bank, owner) {}
TTreble7100Form::TTreble7100Form(int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, TTone* tone,
                                 int* bank, TComponent*)
    : TTone7100Form(kKind, deviceIndex, address, secondAddress, tone, bank) {}
