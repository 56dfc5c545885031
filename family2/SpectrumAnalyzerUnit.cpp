/*
 * Drives the choice of level view, the smoothing coefficient and the register files of one chip.
 * The constructor ties the edits to two coefficient rows and a calculator. The calculator's alpha
 * is copied into the ASA row, whose conversion also fills the 1 - ASA row, and SendAsa packs the
 * byte edits of both into one register image. The view buttons work on the global view windows and
 * not on this window's chip. Edits reach the chip through Apply or OK.
 */
#include "family2/SpectrumAnalyzerUnit.h"

#include "app/DeviceTable.h"
#include "app/QV_MAIN.h"
#include "family2/SAView.h"
#include "platform/system/Files.h"
#include "regmap/ConfigData7100.h"

using qvn::windowkit::TCoefficientRow;

TSpectrumAnalyzerForm* SpectrumAnalyzerForm = nullptr;

TSpectrumAnalyzerForm::TSpectrumAnalyzerForm(TComponent* owner) : TSpectrumAnalyzerForm(0, owner, nullptr, 0) {}

TSpectrumAnalyzerForm::TSpectrumAnalyzerForm(int deviceIndex, TComponent* owner, int* currentBank,
                                             std::uint8_t address)
    : TSpectrumAnalyzerForm(deviceIndex, owner, currentBank, address, 0) {}

TSpectrumAnalyzerForm::TSpectrumAnalyzerForm(int deviceIndex, TComponent*, int* currentBank, std::uint8_t address,
                                             std::uint8_t address2)
    : TDevice7100Form(deviceIndex, address, address2, currentBank) {
    // The layout has to be built first: the control pointers are null until then, and the rows and
    // the calculator below take copies of them.
    BuildLayout();
    qvn::windowkit::TCoefficientRowControls one;
    one.Decimal = OneMinusEnergyAlpha;
    one.Bytes = OneMinusBytes;
    qvn::windowkit::TCoefficientRowOptions filled;
    filled.ConvertOnExit = false;  // the window fills it from ASA
    // Built before the ASA row, which keeps a plain pointer to it. The member order in the class
    // matters as well: asa_ is declared later and so is destroyed first.
    oneMinus_ = std::make_unique<TCoefficientRow>(one, filled);

    qvn::windowkit::TCoefficientRowControls a;
    a.Decimal = EnergyAlpha;
    a.Bytes = AsaBytes;
    a.DecimalEnter = EnergyFltBitBtn;
    a.HexEnter = EnergyHexBitBtn;
    qvn::windowkit::TCoefficientRowOptions o;
    o.CanonicalAfterHex = true;
    o.Complement = oneMinus_.get();
    // An ASA that is no number stops the entry with the conversion error.
    o.Strict = true;
    asa_ = std::make_unique<TCoefficientRow>(a, o);

    calculator_ = std::make_unique<qvn::windowkit::TAlphaCalculator>(qvn::windowkit::TAlphaCalculatorControls{
        TimeConstantEdit, SampleRateEdit, AlphaEdit, TimeConstantEnterBitBtn, SampleRateEnterBitBtn});
    calculator_->Run();

    // One handler serves the three buttons, since it reads their checked states itself.
    for (TRadioButton* r : {SA10RadioButton, SA_LR_RadioButton, VURadioButton})
        r->OnClick = [this] { ViewRadioButtonClick(); };
    SpecAnalyzerBitBtn->OnClick = [this] { SpecAnalyzerBitBtnClick(); };
    EnergyAlphaBitBtn->OnClick = [this] { EnergyAlphaBitBtnClick(); };
    FilterEnterBitBtn->OnClick = [this] { FilterEnterBitBtnClick(); };
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
    ApplyBitBtn->OnClick = [this] { ApplyBitBtnClick(); };
    CancelBitBtn->OnClick = [this] { CancelBitBtnClick(); };
    Create();
}

TSpectrumAnalyzerForm::~TSpectrumAnalyzerForm() = default;

namespace {

// Only the checked button's view visible, the other two hidden.
void ShowOnly(bool full, bool leftRight, bool vu) {
    // A view may not exist, so each pointer is tested by itself and a missing view does not stop
    // the others from being switched.
    if (SA10Form) SA10Form->SetVisible(full);
    if (SA_LR_Form) SA_LR_Form->SetVisible(leftRight);
    if (SA_VUForm) SA_VUForm->SetVisible(vu);
}

bool AnyViewVisible() {
    return (SA10Form && SA10Form->Visible()) || (SA_LR_Form && SA_LR_Form->Visible()) ||
           (SA_VUForm && SA_VUForm->Visible());
}

}  // namespace

void TSpectrumAnalyzerForm::ViewRadioButtonClick() {
    // Switches between views only while one is shown; the polling is left
    // as it is.
    if (!AnyViewVisible()) return;
    ShowOnly(SA10RadioButton->Checked(), SA_LR_RadioButton->Checked(), VURadioButton->Checked());
}

// Opens the chosen view even when none is shown, which a click on a view button alone does not do.
// The timer is switched on here and not off again by this window.
void TSpectrumAnalyzerForm::SpecAnalyzerBitBtnClick() {
    ShowOnly(SA10RadioButton->Checked(), SA_LR_RadioButton->Checked(), VURadioButton->Checked());
    if (QV_MAIN && QV_MAIN->SATimer) QV_MAIN->SATimer->SetEnabled(true);
}

// Works as if the alpha had been typed into the ASA edit and entered. Nothing is sent to the chip
// yet.
void TSpectrumAnalyzerForm::EnergyAlphaBitBtnClick() {
    asa_->SetDecimalText(calculator_->AlphaText());
    asa_->DecimalToBytes();
}

void TSpectrumAnalyzerForm::FindFilterFiles() { files_ = FindFilesOfKind("*.cfg", "No cfg Files Exist"); }

// Searches again each time, so files added or removed since the last opening are seen.
void TSpectrumAnalyzerForm::RefreshFilterList() {
    FindFilterFiles();
    ShowFileList(ComboBox1, files_);
}

void TSpectrumAnalyzerForm::SendAsa() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    // Byte 0 is the subaddress, bytes 1 to 4 are ASA and 5 to 8 are 1 - ASA; byte 9 stays 0. A row
    // fills the four bytes after the one it is given, hence image + 4 for the second. A decimal
    // that was typed but not converted is not in the image.
    std::uint8_t image[10] = {};
    image[0] = map->SubaddressOfRegBB();
    asa_->ReadBytes(image);
    oneMinus_->ReadBytes(image + 4);
    map->StoreRegister(kAsaRegister, image);
    map->SendRegister(kAsaRegister);
}

void TSpectrumAnalyzerForm::FilterEnterBitBtnClick() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    map->LoadAndSend(ComboBox1->Text());
    map->SetChanged(1);
}

// The file goes first and the ASA edits after it, so a file that also holds register 0xBB does not
// win over the values on the screen. SendAsa does not mark the map as changed, so that is done
// here.
void TSpectrumAnalyzerForm::ApplyBitBtnClick() {
    FilterEnterBitBtnClick();
    SendAsa();
    if (TConfigData7100Form* map = Map()) map->SetChanged(1);
}

void TSpectrumAnalyzerForm::AOKBitBtnClick() {
    ApplyBitBtnClick();
    Hide();
}
