#include "family2/Vol7100Unit.h"

#include <cstring>

#include "drivers/Volume.h"
#include "family2/DemoLinks.h"
#include "family2/Vol7100Gains.h"
#include "regmap/ConfigData7100.h"
#include "windowkit/CoefficientRow.h"
#include "windowkit/LevelReadouts.h"

using qvn::windowkit::TCoefficientRow;

TVol7100Form* Vol7100Form = nullptr;

namespace {

constexpr std::uint8_t kSlewRegister = 0xF1;
// Indexed by channel - 1.
constexpr std::uint8_t kVolumeRegister[3] = {0xF2, 0xF3, 0xF4};
// Positions grow towards quieter levels from +24.0 dB at 0, in steps of 0.5 dB: 24 - 24 / 2 = 12.
// The floor is therefore the smallest position allowed.
constexpr int kFloor4096 = 24;  // +12.0 dB, the loudest level at slew rate 4096

// Bytes 1-4 of a five-byte buffer: the word, most significant first.
void PutWord(std::uint8_t* buffer, std::uint32_t word) {
    // The word 0x00800000 (0 dB) puts 0x00, 0x80, 0x00, 0x00 into bytes 1 to 4; byte 0 is left
    // alone.
    for (int i = 0; i < 4; ++i) buffer[1 + i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
}

std::uint32_t WordOf(const std::uint8_t* entry) {
    // The inverse of PutWord. The casts come before the shifts because a byte of 0x80 or more
    // shifted by 24 would not fit a signed int.
    return std::uint32_t(entry[1]) << 24 | std::uint32_t(entry[2]) << 16 | std::uint32_t(entry[3]) << 8 | entry[4];
}

// Changes the map only; SendVolume has to follow. A channel outside 1 to 3 is ignored.
void StoreVolume(TConfigData7100Form& map, int channel, float dB) {
    std::uint8_t buffer[5] = {};
    PutWord(buffer, TVol7100Form::DbToGain(dB));
    if (channel == 1) map.StoreCh1Volume(buffer);
    if (channel == 2) map.StoreCh2Volume(buffer);
    if (channel == 3) map.StoreCh3Volume(buffer);
}

// Kept apart from storing so that the demo writers can fill all channels first and then send them
// one after another.
void SendVolume(TConfigData7100Form& map, int channel) {
    if (channel == 1) map.SendCh1Volume();
    if (channel == 2) map.SendCh2Volume();
    if (channel == 3) map.SendCh3Volume();
}

}  // namespace

// The typed zero selects the constructor with a second address; a plain 0 would match the record
// pointer of the other one equally well.
TVol7100Form::TVol7100Form() : TVol7100Form(0, 0, std::uint8_t{0}, nullptr, nullptr) {}

TVol7100Form::TVol7100Form(int deviceIndex, std::uint8_t address, TVolume* volume, int* bank, TComponent* owner)
    : TVol7100Form(deviceIndex, address, 0, volume, bank, owner) {}

TVol7100Form::TVol7100Form(int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, TVolume* volume,
                           int* bank, TComponent*)
    : TDevice7100Form(deviceIndex, address, secondAddress, bank), volume_(volume) {
    // Comes first because the row controls below copy the edit and button pointers, which the
    // layout sets.
    BuildLayout();
    qvn::windowkit::TCoefficientRowControls c;
    c.Decimal = FloatEdit;
    for (int i = 0; i < 4; ++i) c.Bytes[std::size_t(i)] = ByteEdits[std::size_t(i)];
    c.DecimalEnter = FloatEnterBitBtn;
    c.HexEnter = HexEnterBitBtn;
    // The decimal edit has no change event here: a hex entry leaves the
    // byte edits as typed.
    fine_ = std::make_unique<TCoefficientRow>(c, qvn::windowkit::TCoefficientRowOptions{});
    BindEvents();
    Create();
}

TVol7100Form::~TVol7100Form() = default;

std::uint32_t TVol7100Form::DbToGain(float dB) { return qvn::family2::VolumeGain(dB); }

// volume_ is the first of an array of records, one per bank; without records the result is null
// and the demo methods do nothing.
TVolume* TVol7100Form::Record() const { return volume_ ? &volume_[Bank()] : nullptr; }

void TVol7100Form::WriteChannel(int channel, int position) {
    TConfigData7100Form* map = Map();
    if (!map || channel < 1 || channel > 3) return;
    StoreVolume(*map, channel, PositionToDb(position));
    SendVolume(*map, channel);
}

void TVol7100Form::ChannelTrackBarChange(int channel) {
    TTrackBar* bar = TrackBars[std::size_t(channel - 1)];
    const int position = bar->Position();
    if (position < floor_) {
        // The handler runs again for the floor and writes it.
        bar->SetPosition(floor_);
        return;
    }
    ShowLevelText(Readouts[std::size_t(channel - 1)], PositionToDb(position));
    WriteChannel(channel, position);
    if (TConfigData7100Form* map = Map()) map->SetChanged(1);
    if (GangVolumeCheckBox->Checked())
        for (TTrackBar* other : TrackBars) other->SetPosition(position);
}

void TVol7100Form::ZeroBitBtnClick(int channel) {
    TrackBars[std::size_t(channel - 1)]->SetPosition(kScale.Zero);
    // Once more even when the bar stood at zero already: the button always
    // writes the register.
    ChannelTrackBarChange(channel);
}

// Without a map the box changes on the screen alone.
void TVol7100Form::ChannelMuteCheckBoxClick(int channel) {
    TConfigData7100Form* map = Map();
    if (!map) return;
    map->SetChannelMute(channel, MuteCheckBoxes[std::size_t(channel - 1)]->Checked());
    map->SetChanged(1);
}

void TVol7100Form::MasterMuteCheckBoxClick() {
    // The channel boxes are cleared before the master state is written, so the master setting has
    // the last word in the map. This happens even when there is no map.
    for (int channel = 3; channel >= 1; --channel) MuteCheckBoxes[std::size_t(channel - 1)]->SetChecked(false);
    TConfigData7100Form* map = Map();
    if (!map) return;
    map->SetMuteAll(MasterMuteCheckBox->Checked());
    map->SetChanged(1);
}

void TVol7100Form::WriteSlewRate() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    const TTemporaryMute mute(*map);
    const bool rate2048 = SlewRate2048RadioButton->Checked();
    std::uint8_t buffer[5] = {map->SubaddressOfRegF1(), 0x00, 0x00, std::uint8_t(rate2048 ? 0x00 : 0x01), 0x40};
    floor_ = rate2048 ? 0 : kFloor4096;
    map->SetSlewRate2048Flag(rate2048 ? 1 : 0);
    map->StoreRegister(kSlewRegister, buffer);
    map->SendRegister(kSlewRegister);
}

void TVol7100Form::SlewRateRadioButtonClick() {
    WriteSlewRate();
    // Every bar up to the new floor, every channel register written again.
    for (int channel = 1; channel <= 3; ++channel) ChannelTrackBarChange(channel);
}

// Converts between the edits only; the chip gets the value when Apply is pressed.
void TVol7100Form::FloatEnterBitBtnClick() { fine_->DecimalToBytes(); }

void TVol7100Form::HexEnterBitBtnClick() { fine_->BytesToDecimal(); }

void TVol7100Form::ApplyBitBtnClick() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    // Channel 3 is the fallback, so it is also taken when no channel button is checked.
    int channel = 3;
    if (Ch1RadioButton->Checked())
        channel = 1;
    else if (Ch2RadioButton->Checked())
        channel = 2;
    const std::uint8_t subaddress = kVolumeRegister[channel - 1];
    // Byte 0 is the subaddress, the row fills bytes 1 to 4, and byte 5 stays 0. The byte edits are
    // what counts: a decimal typed but not converted is not sent.
    std::uint8_t buffer[6] = {subaddress};
    fine_->ReadBytes(buffer);
    map->StoreRegister(subaddress, buffer);
    map->SendRegister(subaddress);
    map->SetSlewRate2048Flag(SlewRate2048RadioButton->Checked() ? 1 : 0);
    // Runs before ShowPositions, so that floor_ fits the checked rate when the bars move.
    WriteSlewRate();
    // A value that reads back to another position is written over by that
    // position's own gain.
    ShowPositions();
    map->SetChanged(1);
}

void TVol7100Form::ShowPositions() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    int positions[3];
    // All positions are worked out before a bar moves, since a bar's handler writes volume
    // registers, with the gang box checked those of other channels too. A word of 0x00800001, just
    // above 0 dB, gives the quieter neighbour, position 48 (0 dB).
    for (int i = 0; i < 3; ++i)
        positions[i] = qvn::family2::VolumePositionOfWord(WordOf(map->EntryAddress(kVolumeRegister[i])));
    for (int i = 0; i < 3; ++i) TrackBars[std::size_t(i)]->SetPosition(positions[i]);
}

// Converts at once so that the byte edits agree with the text; nothing is sent.
void TVol7100Form::ResetFineAdjust() {
    fine_->SetDecimalText("0");
    fine_->DecimalToBytes();
}

void TVol7100Form::ShowMutes() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    // All four flags are taken before a box is touched, because the click handlers write mutes to
    // the map and the master's also clears the channel boxes.
    const std::uint8_t muted[4] = {map->Ch1Muted(), map->Ch2Muted(), map->Ch3Muted(), map->AllMuted()};
    for (int i = 0; i < 3; ++i) MuteCheckBoxes[std::size_t(i)]->SetChecked(muted[i] == 1);
    MasterMuteCheckBox->SetChecked(muted[3] == 1);
}

void TVol7100Form::ShowSlewRate() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    // Any value but 0 in byte 3 counts as rate 4096, the counterpart of what WriteSlewRate stores.
    if (map->EntryAddress(kSlewRegister)[3] != 0)
        SlewRate4096RadioButton->SetChecked(true);
    else
        SlewRate2048RadioButton->SetChecked(true);
    map->SetSlewRate2048Flag(SlewRate2048RadioButton->Checked() ? 1 : 0);
    // Called outright so that floor_ is set even when the right button was checked already. It
    // also writes the register back to the chip.
    WriteSlewRate();
}

void TVol7100Form::ReloadFromMap() {
    ShowPositions();
    ResetFineAdjust();
    ShowMutes();
    ShowSlewRate();
}

// The demo panel's position goes into the record first, and the speaker levels are then read from
// it. The mute argument is not used, and the window's bars do not move.
void TVol7100Form::ApplyDemoVolume(int position, bool) {
    TVolume* v = Record();
    if (!v) return;
    const qvn::family2::TDemoLinks& links = qvn::family2::DemoLinks();
    if (links.ThreeChannelMode && links.ThreeChannelMode()) {
        v->SetMasterVolumeFromPosition(position);
        // Without a balance link the speaker settings in the record stay as they were.
        if (links.ThreeChBalance) {
            const std::array<int, 3> p = links.ThreeChBalance();
            v->SetLeftFrontFromPosition(p[0]);
            v->SetRightFrontFromPosition(p[1]);
            v->SetSubWooferFromPosition(p[2]);
        }
        WriteDemoVolume3(position);
    }
    if (links.SixChannelMode && links.SixChannelMode()) {
        v->SetMasterVolumeFromPosition(position);
        if (links.SixChBalance) {
            const std::array<int, 6> p = links.SixChBalance();
            v->SetLeftFrontFromPosition(p[0]);
            v->SetRightFrontFromPosition(p[1]);
            v->SetLeftRearFromPosition(p[2]);
            v->SetRightRearFromPosition(p[3]);
            v->SetCenterFromPosition(p[4]);
            v->SetSubWooferFromPosition(p[5]);
        }
        WriteDemoVolume6(position);
    }
}

void TVol7100Form::WriteDemoVolume3(int position) {
    TVolume* v = Record();
    TConfigData7100Form* dev1 = MapOfChip(0);
    if (!v || !dev1) return;
    // Sets the master level again, so the method also works when called without ApplyDemoVolume.
    v->SetMasterVolumeFromPosition(position);
    StoreVolume(*dev1, 1, v->GetLeftFront());
    StoreVolume(*dev1, 2, v->GetRightFront());
    StoreVolume(*dev1, 3, v->GetSubWoofer());
    for (int channel = 1; channel <= 3; ++channel) SendVolume(*dev1, channel);
}

void TVol7100Form::WriteDemoVolume6(int position) {
    TVolume* v = Record();
    TConfigData7100Form* dev1 = MapOfChip(0);
    TConfigData7100Form* dev2 = MapOfChip(1);
    // Six channels need both chips; if either map is missing, neither chip is written.
    if (!v || !dev1 || !dev2) return;
    v->SetMasterVolumeFromPosition(position);
    // The subwoofer stays on the first chip's channel 3 and the centre goes
    // to the second chip's.
    StoreVolume(*dev1, 1, v->GetLeftFront());
    StoreVolume(*dev1, 2, v->GetRightFront());
    StoreVolume(*dev1, 3, v->GetSubWoofer());
    StoreVolume(*dev2, 1, v->GetLeftRear());
    StoreVolume(*dev2, 2, v->GetRightRear());
    StoreVolume(*dev2, 3, v->GetCenter());
    // Both maps are complete by now, so the six sends follow one another without any storing in
    // between.
    for (int channel = 1; channel <= 3; ++channel) SendVolume(*dev1, channel);
    for (int channel = 1; channel <= 3; ++channel) SendVolume(*dev2, channel);
}

// The layout must have been built, as every control here is written through its pointer. Channel
// numbers are captured by value, counted from 1.
void TVol7100Form::BindEvents() {
    for (int k = 1; k <= 3; ++k) {
        const std::size_t i = std::size_t(k - 1);
        TrackBars[i]->OnChange = [this, k] { ChannelTrackBarChange(k); };
        ZeroBitBtns[i]->OnClick = [this, k] { ZeroBitBtnClick(k); };
        MuteCheckBoxes[i]->OnClick = [this, k] { ChannelMuteCheckBoxClick(k); };
        // They only choose the channel that Apply writes.
        ChannelRadioButtons[i]->OnClick = [] {};
    }
    MasterMuteCheckBox->OnClick = [this] { MasterMuteCheckBoxClick(); };
    // Both rate buttons share a handler, which finds the rate from the checked state.
    SlewRate2048RadioButton->OnClick = [this] { SlewRateRadioButtonClick(); };
    SlewRate4096RadioButton->OnClick = [this] { SlewRateRadioButtonClick(); };
    ApplyBitBtn->OnClick = [this] { ApplyBitBtnClick(); };
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
}
