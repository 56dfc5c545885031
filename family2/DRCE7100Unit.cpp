/*
 * Edits one five-register dynamic range block of the chip, with the chip's register map as the
 * store between the edits and the bus. The checked radio button fixes the block's first register,
 * and reloading, storing and sending all start from it. Reloading copies energy, attack and decay
 * words from the map into the edits; sending goes the other way, edits to map to chip. Curve
 * registers have no edits here: a filter file puts them into the map and they are sent from there.
 */
#include "family2/DRCE7100Unit.h"

#include "regmap/ConfigData7100.h"

using qvn::windowkit::TCoefficientRow;

TDRCE7100Form* DRCE7100Form = nullptr;

namespace {

// Offsets from the block's first register.
constexpr std::uint8_t kAttackDecay = 4;

}  // namespace

TDRCE7100Form::TDRCE7100Form(TComponent* owner) : TDRCE7100Form(0, owner, nullptr, 0) {}

TDRCE7100Form::TDRCE7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address)
    : TDRCE7100Form(deviceIndex, owner, currentBank, address, 0) {}

TDRCE7100Form::TDRCE7100Form(int deviceIndex, TComponent*, int* currentBank, std::uint8_t address,
                             std::uint8_t address2)
    : TFilterRows7100Form(deviceIndex, address, address2, currentBank, kRowCount, "*.DR710X",
                          "No DR710X Files Exist") {
    // Must come first: the tables below copy the control pointers, which are still null until the
    // layout has made the controls.
    BuildLayout();
    TEdit* const decimals[kRowCount] = {EnergyAlpha, AttackAlpha, DecayAlpha};
    TEdit* const complements[kRowCount] = {OneMinusEnergyAlpha, OneMinusAttackAlpha, OneMinusDecayAlpha};
    TButton* const decimalEnters[kRowCount] = {EnergyFltBitBtn, AttackFltBitBtn, DecayFltBitBtn};
    TButton* const hexEnters[kRowCount] = {EnergyHexBitBtn, AttackHexBitBtn, DecayHexBitBtn};
    // Byte edits alternate word and complement: row r takes sets 2r and 2r + 1, so Decay (r = 2)
    // uses sets 4 and 5. The complement row is made first because the main row keeps a plain
    // pointer to it.
    for (int r = 0; r < kRowCount; ++r) {
        qvn::windowkit::TCoefficientRowControls cc;
        cc.Decimal = complements[r];
        for (int b = 0; b < 4; ++b) cc.Bytes[std::size_t(b)] = ByteEdits[std::size_t(2 * r + 1)][std::size_t(b)];
        qvn::windowkit::TCoefficientRowOptions co;
        co.ConvertOnExit = false;
        complements_[std::size_t(r)] = std::make_unique<TCoefficientRow>(cc, co);

        qvn::windowkit::TCoefficientRowControls c;
        c.Decimal = decimals[r];
        for (int b = 0; b < 4; ++b) c.Bytes[std::size_t(b)] = ByteEdits[std::size_t(2 * r)][std::size_t(b)];
        c.DecimalEnter = decimalEnters[r];
        c.HexEnter = hexEnters[r];
        qvn::windowkit::TCoefficientRowOptions o;
        // A hex entry ends with the float entry, so the complement is
        // always recomputed from the word.
        o.CanonicalAfterHex = true;
        o.Complement = complements_[std::size_t(r)].get();
        // An alpha that is no number stops the entry with the conversion
        // error, before any byte edit changes: Apply then sends nothing.
        o.Strict = true;
        rows_[std::size_t(r)] = std::make_unique<TCoefficientRow>(c, o);
    }
    qvn::windowkit::TAlphaCalculatorControls k;
    k.TimeConstant = TimeConstantEdit;
    k.SampleRate = SampleRateEdit;
    k.Alpha = AlphaEdit;
    k.TimeConstantEnter = TimeConstantEnterBitBtn;
    k.SampleRateEnter = SampleRateEnterBitBtn;
    calculator_ = std::make_unique<qvn::windowkit::TAlphaCalculator>(k);
    calculator_->Run();
    Create();
}

TDRCE7100Form::~TDRCE7100Form() = default;

// With both buttons checked the first block wins. The 0 for neither makes reloading and the three
// send methods return without touching map or chip.
std::uint8_t TDRCE7100Form::BlockStart() const {
    if (Ch1and2RadioButton->Checked()) return 0xB1;
    if (Ch3RadioButton->Checked()) return 0xB6;
    return 0;
}

// The other button is cleared before the wanted one is checked, because checking reloads the
// window. In the reverse order, a change from channel 1 to 3 would reload while both were checked,
// and BlockStart would still give 0xB1.
void TDRCE7100Form::SelectChannel(int channel) {
    const bool first = channel == 1 || channel == 2;
    (first ? Ch3RadioButton : Ch1and2RadioButton)->SetChecked(false);
    (first ? Ch1and2RadioButton : Ch3RadioButton)->SetChecked(true);
}

// Without a map or a checked block the edits keep what they show.
void TDRCE7100Form::ReloadEdits() {
    TConfigData7100Form* map = Map();
    const std::uint8_t start = BlockStart();
    if (!map || !start) return;
    const std::uint8_t* energy = map->EntryAddress(start);
    const std::uint8_t* attackDecay = map->EntryAddress(std::uint8_t(start + kAttackDecay));
    // ShowBytes shows data bytes 1-4 of an image, so each later word is
    // shown from the four bytes before it.
    rows_[Energy]->ShowBytes(energy);
    complements_[Energy]->ShowBytes(energy + 4);
    rows_[Attack]->ShowBytes(attackDecay);
    complements_[Attack]->ShowBytes(attackDecay + 4);
    rows_[Decay]->ShowBytes(attackDecay + 8);
    complements_[Decay]->ShowBytes(attackDecay + 12);
    for (auto& row : rows_) row->BytesToDecimal();
}

void TDRCE7100Form::SendEnergy() {
    TConfigData7100Form* map = Map();
    const std::uint8_t start = BlockStart();
    if (!map || !start) return;
    // Byte 0 is the register, bytes 1-4 the energy word, bytes 5-8 its complement; passing image +
    // 4 shifts the second word behind the first.
    std::uint8_t image[1 + 8] = {start};
    rows_[Energy]->ReadBytes(image);
    complements_[Energy]->ReadBytes(image + 4);
    map->StoreRegister(start, image);
    map->SendRegister(start);
}

void TDRCE7100Form::SendCurves() {
    TConfigData7100Form* map = Map();
    const std::uint8_t start = BlockStart();
    if (!map || !start) return;
    // For the block at 0xB1 this sends 0xB2, 0xB3 and 0xB4, as the map holds them.
    for (std::uint8_t k = 1; k <= 3; ++k) map->SendRegister(std::uint8_t(start + k));
}

void TDRCE7100Form::SendAttackDecay() {
    TConfigData7100Form* map = Map();
    const std::uint8_t start = BlockStart();
    if (!map || !start) return;
    const std::uint8_t sub = std::uint8_t(start + kAttackDecay);
    // Sixteen data bytes in the order attack, its complement, decay, its complement, for register
    // 0xB5 or 0xBA.
    std::uint8_t image[1 + 16] = {sub};
    rows_[Attack]->ReadBytes(image);
    complements_[Attack]->ReadBytes(image + 4);
    rows_[Decay]->ReadBytes(image + 8);
    complements_[Decay]->ReadBytes(image + 12);
    map->StoreRegister(sub, image);
    map->SendRegister(sub);
}

bool TDRCE7100Form::LoadFilterSet(TObject* sender, int selector, const std::string& name) {
    if (sender != FilterEnterBitBtn) return false;
    TConfigData7100Form* map = Map();
    // The block goes out from the map even when the curves did not load.
    if (map) LoadFilterIntoMap(*map, selector, name);
    return true;
}

// Takes the calculator's result into one row and converts it, so the byte edits, which sending
// reads, follow the text. Nothing goes to the map or chip yet. The row must be 0 to 2.
void TDRCE7100Form::AlphaBitBtnClick(int row) {
    rows_[std::size_t(row)]->SetDecimalText(calculator_->AlphaText());
    rows_[std::size_t(row)]->DecimalToBytes();
}

void TDRCE7100Form::FilterEnterBitBtnClick(TObject* sender) {
    // Selector 3 needs channel 3 checked alone; every other state gives 1, even with neither
    // button checked.
    const int selector = Ch3RadioButton->Checked() && !Ch1and2RadioButton->Checked() ? 3 : 1;
    // LoadFilterSet also returns true without a map, hence the second test.
    if (LoadFilterSet(sender, selector, ComboBox1->Text()) && Map()) {
        if (selector == 3)
            Map()->BlockWriteRegisters(0xB6, 0xBA);
        else
            Map()->BlockWriteRegisters(0xB1, 0xB5);
        Map()->SetChanged(1);
    }
    RefreshPages();
}

void TDRCE7100Form::ApplyBitBtnClick() {
    // With this sender LoadFilterSet returns false, so no file is loaded and no block written;
    // only the page refresh runs. The registers then go out one by one in ascending order.
    FilterEnterBitBtnClick(ApplyBitBtn);
    SendEnergy();
    SendCurves();
    SendAttackDecay();
    if (Map()) Map()->SetChanged(1);
}
