/*
 * Edits the four loudness coefficients of one channel and moves them, with the channel's filter,
 * between the window and the chip's register map. The checked radio button decides which registers
 * are meant: Channel() turns it into a number and the two subaddress tables turn that into a
 * register. Data goes from map to edits in ReloadEdits and from edits to map to chip in SendRow.
 * Without a map, reloading, sending and loading do nothing.
 */
#include "family2/Loudness7100Unit.h"

#include "regmap/ConfigData7100.h"

using qvn::windowkit::TCoefficientRow;

TLoudness7100Form* Loudness7100Form = nullptr;

namespace {

// Registers by row (LG, G, LO, O) and channel; the filter follows O.
constexpr std::uint8_t kRowRegisters[TLoudness7100Form::kRowCount][3] = {
    {0xA2, 0xA7, 0xAC}, {0xA4, 0xA9, 0xAE}, {0xA3, 0xA8, 0xAD}, {0xA5, 0xAA, 0xAF}};
constexpr std::uint8_t kFilterRegisters[3] = {0xA6, 0xAB, 0xB0};
// Keeps the table index in 0 to 2: a channel of 0 or 4 is read as 1, so the subaddress functions
// accept any channel number. Rows are not checked.
int ClampChannel(int channel) { return channel >= 1 && channel <= 3 ? channel : 1; }

}  // namespace

TLoudness7100Form::TLoudness7100Form(TComponent* owner) : TLoudness7100Form(0, owner, nullptr, 0) {}

TLoudness7100Form::TLoudness7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address)
    : TLoudness7100Form(deviceIndex, owner, currentBank, address, 0) {}

TLoudness7100Form::TLoudness7100Form(int deviceIndex, TComponent*, int* currentBank, std::uint8_t address,
                                     std::uint8_t address2)
    : TFilterRows7100Form(deviceIndex, address, address2, currentBank, kRowCount, "*.LD710X",
                          "No LD710X Files Exist") {
    // Must come first: the arrays below copy the component pointers, which are null until the
    // layout is built.
    BuildLayout();
    const TEdit* const decimals[kRowCount] = {LGEdit, GEdit, LOEdit, OEdit};
    TButton* const decimalEnters[kRowCount] = {LGFltBitBtn, GFltBitBtn, LOFltBitBtn, OFltBitBtn};
    TButton* const hexEnters[kRowCount] = {LGHexBitBtn, GHexBitBtn, LOHexBitBtn, OHexBitBtn};
    for (int r = 0; r < kRowCount; ++r) {
        qvn::windowkit::TCoefficientRowControls c;
        c.Decimal = const_cast<TEdit*>(decimals[r]);
        c.Bytes = ByteEdits[std::size_t(r)];
        c.DecimalEnter = decimalEnters[r];
        c.HexEnter = hexEnters[r];
        qvn::windowkit::TCoefficientRowOptions o;
        o.ByteCount = r == LO || r == O ? 8 : 4;
        // A hex entry leaves the byte edits as the user typed them.
        rows_[std::size_t(r)] = std::make_unique<TCoefficientRow>(c, o);
    }
    Create();
}

TLoudness7100Form::~TLoudness7100Form() = default;

std::uint8_t TLoudness7100Form::RowSubaddress(int row, int channel) {
    // Row LO (2) on channel 2 gives kRowRegisters[2][1], which is 0xA8.
    return kRowRegisters[row][ClampChannel(channel) - 1];
}

std::uint8_t TLoudness7100Form::FilterSubaddress(int channel) { return kFilterRegisters[ClampChannel(channel) - 1]; }

void TLoudness7100Form::SelectChannel(int channel) {
    TRadioButton* const radios[3] = {Ch1RadioButton, Ch2RadioButton, Ch3RadioButton};
    // The other buttons are cleared before the wanted one is checked, so Channel() already gives
    // the new channel when the check triggers a reload. A number outside 1 to 3 leaves all three
    // clear, which Channel() reports as 1.
    for (int k = 1; k <= 3; ++k)
        if (k != channel) radios[k - 1]->SetChecked(false);
    if (channel >= 1 && channel <= 3) radios[channel - 1]->SetChecked(true);
}

int TLoudness7100Form::Channel() const {
    if (Ch2RadioButton->Checked()) return 2;
    if (Ch3RadioButton->Checked()) return 3;
    return 1;
}

void TLoudness7100Form::SendRow(int row) {
    TConfigData7100Form* map = Map();
    if (!map) return;
    const std::uint8_t subaddress = RowSubaddress(row, Channel());
    std::uint8_t image[TCoefficientRow::kImageSize] = {};
    image[0] = subaddress;
    rows_[std::size_t(row)]->ReadBytes(image);
    // The send call is given only the register number, so the new bytes have to be in the map
    // before it.
    map->StoreRegister(subaddress, image);
    map->SendRegister(subaddress);
}

void TLoudness7100Form::ReloadEdits() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    const int channel = Channel();
    for (int r = 0; r < kRowCount; ++r) rows_[std::size_t(r)]->ShowBytes(map->EntryAddress(RowSubaddress(r, channel)));
    // The decimals are worked out from the byte edits, so this pass has to follow the one that
    // fills them.
    for (int r = 0; r < kRowCount; ++r) rows_[std::size_t(r)]->BytesToDecimal();
}

bool TLoudness7100Form::LoadFilterSet(TObject* sender, int channel, const std::string& name) {
    TConfigData7100Form* map = Map();
    if (sender != FilterEnterBitBtn || !map) return false;
    return LoadFilterIntoMap(*map, channel, name);
}

void TLoudness7100Form::FilterEnterBitBtnClick(TObject* sender) {
    const int channel = Channel();
    if (LoadFilterSet(sender, channel, ComboBox1->Text())) {
        // Map() needs no check here, because LoadFilterSet returns true only when there is a map.
        Map()->SendRegister(FilterSubaddress(channel));
        Map()->SetChanged(1);
    }
    RefreshPages();
}

void TLoudness7100Form::ApplyBitBtnClick() {
    // With ApplyBitBtn as sender LoadFilterSet returns false, so this call only refreshes the
    // pages; the file named in ComboBox1 is neither loaded nor sent.
    FilterEnterBitBtnClick(ApplyBitBtn);
    SendLG();
    SendG();
    SendLO();
    SendO();
}
