/*
 * Moves dither settings between a chip's register map and five coefficient rows plus two seed
 * edits. Opening runs SelectDevice, which fills the edits from the map and applies them at once;
 * the density and sample-size buttons change the edits and leave the map alone until Apply.
 * Sending goes through the map: each register image is built from the edits, stored, then sent by
 * subaddress. The byte edits are what the images are built from, so decimal texts have to be
 * converted first.
 */
#include "family2/Dither7100Unit.h"

#include <exception>

#include "app/DeviceTable.h"
#include "drivers/DriverHost.h"
#include "family2/ZOPFormPage2.h"
#include "drivers/HexConverts.h"
#include "platform/system/Numbers.h"
#include "regmap/ConfigData7100.h"

using qvn::windowkit::TCoefficientRow;

TDither7100Form* Dither7100Form = nullptr;

namespace {

// Gains by sample size (16, 18, 20, 24, 32 bit): triangular, quadratic.
constexpr double kGains[5][2] = {
    {0.125, 0.0625},
    {0.03125, 0.015625},
    {0.0078125, 0.00390625},
    {0.00048828125, 0.000244140625},
    {1.0 / 524288.0, 1.0 / 1048576.0},
};

// 23 decimals hold every gain of the table exactly: the smallest, 1/1048576, is 2 to the power -20
// and needs 20 decimals.
std::string GainText(double gain) { return qvn::sys::Format("%25.23f", gain); }

}  // namespace

// The null bank pointer makes Bank() return 0.
TDither7100Form::TDither7100Form(TComponent* owner) : TDither7100Form(0, owner, nullptr, 0) {}

TDither7100Form::TDither7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address)
    : TDither7100Form(deviceIndex, owner, currentBank, address, 0) {}

TDither7100Form::TDither7100Form(int deviceIndex, TComponent*, int* currentBank, std::uint8_t address1,
                                 std::uint8_t address2)
    : TDevice7100Form(deviceIndex, address1, address2, currentBank) {
    // The layout must come first: the rows below copy the edit and button pointers, which are null
    // until it has run.
    BuildLayout();
    qvn::windowkit::TCoefficientRowOptions o;
    // Bytes to decimal rewrites the byte edits in canonical form.
    o.CanonicalAfterHex = true;
    for (int i = 0; i < kRows; ++i) {
        qvn::windowkit::TCoefficientRowControls c;
        c.Decimal = DecimalEdits[std::size_t(i)];
        for (int b = 0; b < 4; ++b) c.Bytes[std::size_t(b)] = ByteEdits[std::size_t(i)][std::size_t(b)];
        c.DecimalEnter = FltBitBtns[std::size_t(i)];
        c.HexEnter = HexBitBtns[std::size_t(i)];
        rows_[std::size_t(i)] = std::make_unique<TCoefficientRow>(c, o);
    }
    PDFModeOffRadioButton->OnClick = [this] { PDFModeOffRadioButtonClick(); };
    PDFModeTriangularRadioButton->OnClick = [this] { PDFModeTriangularRadioButtonClick(); };
    PDFModeQuadratureRadioButton->OnClick = [this] { PDFModeQuadratureRadioButtonClick(); };
    // A sample-size click leaves the mix texts as they are and refills the three gains for the
    // density already chosen.
    for (TRadioButton* r : SampleSizeRadioButtons) r->OnClick = [this] { ToMixGainBitBtnClick(); };
    AOKBitBtn->OnClick = [this] { Hide(); };
    CancelBitBtn->OnClick = [this] { Hide(); };
    // Apply has its own guard because it is clicked outside OpenFor; a failure there hides the
    // window too.
    ApplyBitBtn->OnClick = [this] { Guarded([this] { ApplyBitBtnClick(); }); };
    Create();
}

TDither7100Form::~TDither7100Form() = default;

template <class Work>
void TDither7100Form::Guarded(Work work) {
    try {
        work();
    } catch (const std::exception&) {
        Hide();
        DriverHost().ShowLowResourcesWarning();
    }
}

void TDither7100Form::OpenFor(int deviceIndex, const std::string& caption) {
    // The reload also sends the registers, so an exception while storing or sending skips Show and
    // ends in the same warning.
    Guarded([&] {
        SelectDevice(deviceIndex, caption);
        Show();
    });
}

void TDither7100Form::ReloadEdits() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    const TRegisterEntry* c6 = map->EntryAddress(map->SubaddressOfRegC6());
    Row(0).ShowBytes(c6);
    // Byte 0 of the entry comes before the data, so the first mix word is in bytes 1 to 4 and the
    // second in bytes 5 to 8. Shifting the pointer by 4 lets the row read its usual bytes 1 to 4.
    Row(1).ShowBytes(c6 + 4);
    const TRegisterEntry* c7 = map->EntryAddress(map->SubaddressOfRegC7());
    LFSR1seed->SetText(THexConvertForm::ByteEditText(c7[3]));
    LFSR2seed->SetText(THexConvertForm::ByteEditText(c7[4]));
    Row(2).ShowBytes(map->EntryAddress(map->SubaddressOfDither1too()));
    Row(3).ShowBytes(map->EntryAddress(map->SubaddressOfDither2top()));
    Row(4).ShowBytes(map->EntryAddress(map->SubaddressOfDither3toq()));
    // The decimal texts must be refreshed before Apply, because SendDitherGains hands them to the
    // map's gain setters.
    for (auto& row : rows_) row->BytesToDecimal();
    ApplyBitBtnClick();
}

void TDither7100Form::SetMixWords(const char* lfsr1, const char* lfsr2) {
    Row(0).SetDecimalText(lfsr1);
    Row(1).SetDecimalText(lfsr2);
    Row(0).DecimalToBytes();
    Row(1).DecimalToBytes();
    // This reads the checked state of the density buttons, not the words passed in, so the gains
    // follow whichever button is checked at that moment.
    ToMixGainBitBtnClick();
}

void TDither7100Form::PDFModeOffRadioButtonClick() { SetMixWords("0", "0"); }
void TDither7100Form::PDFModeTriangularRadioButtonClick() { SetMixWords("1", "0"); }
void TDither7100Form::PDFModeQuadratureRadioButtonClick() { SetMixWords("1", "1"); }

void TDither7100Form::ToMixGainBitBtnClick() {
    // Stays -1 when no sample size is checked; the gain texts are then left alone unless the
    // density is off.
    int size = -1;
    for (int i = 0; i < 5; ++i)
        if (SampleSizeRadioButtons[std::size_t(i)]->Checked()) size = i;
    auto setGains = [this](const std::string& text) {
        for (int i = 2; i < kRows; ++i) Row(i).SetDecimalText(text);
    };
    // With 24 bit checked, size is 3: triangular gives 0.00048828125 and quadratic half of that,
    // 0.000244140625.
    if (size >= 0 && PDFModeTriangularRadioButton->Checked()) setGains(GainText(kGains[size][0]));
    if (size >= 0 && PDFModeQuadratureRadioButton->Checked()) setGains(GainText(kGains[size][1]));
    if (PDFModeOffRadioButton->Checked()) setGains("0");
    for (auto& row : rows_) row->DecimalToBytes();
}

// Needs a chip with a map; ApplyBitBtnClick checks this before it calls the three send steps.
void TDither7100Form::SendMixWords() {
    TConfigData7100Form* map = Map();
    std::uint8_t image[10] = {};
    image[0] = map->SubaddressOfRegC6();
    Row(0).ReadBytes(image);
    // Same layout as in ReloadEdits: the second word lands in bytes 5 to 8, and byte 9 of the
    // image stays zero.
    Row(1).ReadBytes(image + 4);
    map->StoreRegister(image[0], image);
    // SendRegister gets just the subaddress, so the image has to be in the map before this call.
    map->SendRegister(image[0]);
}

void TDither7100Form::SendSeeds() {
    TConfigData7100Form* map = Map();
    std::uint8_t image[6] = {};
    image[0] = map->SubaddressOfRegC7();
    // The seeds sit in bytes 3 and 4, where ReloadEdits reads them; the other data bytes of the
    // image stay zero.
    image[3] = THexConvertForm::ByteFromEditText(LFSR1seed->Text());
    image[4] = THexConvertForm::ByteFromEditText(LFSR2seed->Text());
    map->StoreRegister(image[0], image);
    map->SendRegister(image[0]);
}

void TDither7100Form::SendDitherGains() {
    TConfigData7100Form* map = Map();
    for (int i = 2; i < kRows; ++i) {
        const std::string text = Row(i).DecimalText();
        std::uint8_t subaddress = 0;
        // The setter takes the decimal text first, and the image stored further down replaces its
        // result, so the register that goes out follows the byte edits. Storing in the opposite
        // order would let the text win.
        if (i == 2) map->SetGainOfDither1too(text), subaddress = map->SubaddressOfDither1too();
        if (i == 3) map->SetGainOfDither2top(text), subaddress = map->SubaddressOfDither2top();
        if (i == 4) map->SetGainOfDither3toq(text), subaddress = map->SubaddressOfDither3toq();
        // The byte edits win over the decimal text.
        std::uint8_t image[6] = {};
        image[0] = subaddress;
        Row(i).ReadBytes(image);
        map->StoreRegister(subaddress, image);
        map->SendRegister(subaddress);
    }
}

void TDither7100Form::ApplyBitBtnClick() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    SendMixWords();
    SendSeeds();
    SendDitherGains();
    // Reached after all the sends, so an exception in one of them leaves the map unmarked.
    map->SetChanged(1);
    // The dither gains are nodes of the chip's block pages; either page's
    // editor recolours both.
    const int d = DeviceIndex();
    if (d >= 0 && d < 4 && ZOPPage2[d]) ZOPPage2[d]->RefreshNodeGlyphs();
}
