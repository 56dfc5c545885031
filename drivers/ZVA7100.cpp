#include "drivers/ZVA7100.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "app/DeviceTable.h"
#include "drivers/DriverHost.h"
#include "drivers/DriverWindows.h"
#include "bus/I2CForm.h"
#include "family2/BQ7100Unit.h"
#include "family2/BalanceForms.h"
#include "family2/DRCE7100Unit.h"
#include "family2/DebugFormUnit.h"
#include "family2/DelayForms.h"
#include "family2/DemoFormUnit.h"
#include "family2/Dither7100Unit.h"
#include "family2/Loudness7100Unit.h"
#include "family2/SAView.h"
#include "family2/SpectrumAnalyzerUnit.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "platform/components/Components.h"
#include "platform/system/Files.h"
#include "regmap/ConfigData7100.h"
#include "regmap/RegisterTable.h"

// ------------------------------------------------------------ shared base

TSecondFamilyDriver::TSecondFamilyDriver(int count, const std::array<int, 4>& positions,
                                         const std::array<std::uint8_t, 4>& addresses, const char* label) {
    CurrentBank = 0;
    // Entries beyond the chip count stay unset.
    for (int k = 0; k < count; ++k) {
        DeviceIndex[k] = positions[k];
        Address[k] = addresses[k];
    }
    SetLabel(label);
    ChipCount = count;
}

TSecondFamilyDriver::TSecondFamilyDriver(int position1, int position2, int position3, int position4,
                                         std::uint8_t address1, std::uint8_t address2, std::uint8_t address3,
                                         std::uint8_t address4, const char* label, std::uint8_t)
    : TSecondFamilyDriver(4, {position1, position2, position3, position4}, {address1, address2, address3, address4},
                          label) {}

TSecondFamilyDriver::TSecondFamilyDriver(int position1, int position2, int position3, std::uint8_t address1,
                                         std::uint8_t address2, std::uint8_t address3, const char* label,
                                         std::uint8_t)
    : TSecondFamilyDriver(3, {position1, position2, position3, 0}, {address1, address2, address3, 0}, label) {}

TSecondFamilyDriver::TSecondFamilyDriver(int position1, int position2, std::uint8_t address1,
                                         std::uint8_t address2, const char* label, std::uint8_t)
    : TSecondFamilyDriver(2, {position1, position2, 0, 0}, {address1, address2, 0, 0}, label) {}

TSecondFamilyDriver::TSecondFamilyDriver(int position1, std::uint8_t address1, const char* label, std::uint8_t)
    : TSecondFamilyDriver(1, {position1, 0, 0, 0}, {address1, 0, 0, 0}, label) {}

void TSecondFamilyDriver::AddDetailAndDebugButtons(std::vector<TDeviceButtonRow>& rows) const {
    static const char* const captions[4] = {"Detail GUI A", "Detail GUI B", "Detail GUI C", "Detail GUI D"};
    for (int k = 0; k < ChipCount && k < 4; ++k)
        rows.push_back({TDeviceButtonKind::DetailGUI, captions[k], 86 + 40 * k, k});
    rows.push_back({TDeviceButtonKind::DebugMode, "Debug Mode", 246});
}

// DebugForm: the driver's own window once the driver has made one, else the
// start-up instance (six-channel chips alone).
void TSecondFamilyDriver::ShowDebug() { ShowDeviceWindow(DebugForm); }

// ------------------------------------------------------------ model 7100

TZVA7100::~TZVA7100() {
    // No global may be left on a window deleted below.
    RestoreGlobals();
    TZVA7100Windows& w = Windows;
    // Those that take the demo panel go before it.
    DeleteDeviceWindows(w.Vol, w.Treble, w.ThreeChDelay, w.ThreeChBalance, w.SixChDelay, w.SixChBalance, w.SA10,
                        w.SA_VU, w.SA_LR, w.SpectrumAnalyzer, w.Loudness, w.DRCE, w.Dither, DemoForm, w.Debug, w.BQ4,
                        w.BQ12, w.Bass);
}

void TZVA7100::RestoreGlobals() {
    while (!restores_.empty()) {
        restores_.back()();
        restores_.pop_back();
    }
}

// ----------------------------------------------------------------- windows

template <class T>
void TZVA7100::Keep(T*& mine, T*& global, T* window) {
    mine = window;
    RepointGlobal(global, window);
}

void TZVA7100::CreateWindows() {
    const int first = DeviceIndex[0];
    const std::uint8_t a1 = Address[0];
    const std::uint8_t a2 = Address[1];
    // The two-chip forms serve the first two chips; a third and fourth chip
    // are reached through their own pages.
    const bool two = ChipCount > 1;
    int* const bank = &CurrentBank;
    TZVA7100Windows& w = Windows;
    // Each window is kept before the next is made, so that the destructor
    // finds every one when a later constructor throws.
    const auto placed = [this](auto* window) {
        PlaceDeviceWindow(window, *this);
        return window;
    };

    Keep(w.Bass, Bass7100Form,
         placed(two ? new TBass7100Form(first, a1, a2, Bass, bank) : new TBass7100Form(first, a1, Bass, bank)));
    Keep(w.BQ12, BQ12_7100Form,
         placed(two ? new TBQ12_7100Form(first, nullptr, bank, a1, a2) : new TBQ12_7100Form(first, nullptr, bank, a1)));
    Keep(w.BQ4, BQ4_7100Form,
         placed(two ? new TBQ4_7100Form(first, nullptr, bank, a1, a2) : new TBQ4_7100Form(first, nullptr, bank, a1)));
    Keep(w.Debug, DebugForm, placed(new TDebugForm()));
    // The panel the user sees; the global one keeps the demo mode.
    DemoForm = placed(two ? new TDemoForm(a1, a2, Volume, bank) : new TDemoForm(a1, Volume, bank));
    DemoLists = DemoForm->PanelLists();
    Keep(w.Dither, Dither7100Form,
         placed(two ? new TDither7100Form(first, nullptr, bank, a1, a2)
                    : new TDither7100Form(first, nullptr, bank, a1)));
    Keep(w.DRCE, DRCE7100Form,
         placed(two ? new TDRCE7100Form(first, nullptr, bank, a1, a2) : new TDRCE7100Form(first, nullptr, bank, a1)));
    Keep(w.Loudness, Loudness7100Form,
         placed(two ? new TLoudness7100Form(first, nullptr, bank, a1, a2)
                    : new TLoudness7100Form(first, nullptr, bank, a1)));
    Keep(w.SpectrumAnalyzer, SpectrumAnalyzerForm,
         placed(two ? new TSpectrumAnalyzerForm(first, nullptr, bank, a1, a2)
                    : new TSpectrumAnalyzerForm(first, nullptr, bank, a1)));
    // The spectrum views keep their own captions and places.
    Keep(w.SA_LR, SA_LR_Form, two ? new TSA_LR_Form(a1, nullptr, first, a2) : new TSA_LR_Form(a1, nullptr, first));
    Keep(w.SA_VU, SA_VUForm, two ? new TSA_VUForm(a1, nullptr, first, a2) : new TSA_VUForm(a1, nullptr, first));
    Keep(w.SA10, SA10Form, two ? new TSA10Form(a1, nullptr, first, a2) : new TSA10Form(a1, nullptr, first));
    // Six channels need two chips.
    if (two) {
        Keep(w.SixChBalance, SixChBalanceForm, placed(new TSixChBalanceForm(a1, a2, Volume, bank, DemoForm)));
        Keep(w.SixChDelay, SixChDelayForm, placed(new TSixChDelayForm(a1, a2, bank, DemoForm)));
    }
    Keep(w.ThreeChBalance, ThreeChBalanceForm, placed(new TThreeChBalanceForm(a1, Volume, bank, DemoForm)));
    Keep(w.ThreeChDelay, ThreeChDelayForm, placed(new TThreeChDelayForm(first, a1, bank, DemoForm)));
    Keep(w.Treble, Treble7100Form,
         placed(two ? new TTreble7100Form(first, a1, a2, Treble, bank)
                    : new TTreble7100Form(first, a1, Treble, bank)));
    Keep(w.Vol, Vol7100Form,
         placed(two ? new TVol7100Form(first, a1, a2, Volume, bank) : new TVol7100Form(first, a1, Volume, bank)));

    // Only the driver of the board's first chip starts the board. A missing
    // default demo is on the status line; the lists are filled all the same.
    if (first != 0) return;
    I2CForm->PulseResetLine();
    DemoForm->ReloadDefaultDemo(false);
    RefreshDemoLists();
    DemoForm->MuteCheckBoxClick();
}

void TZVA7100::RefreshDemoLists() {
    CheckDRCFiles();
    FillDemoEffectsLists();
    FillDemoEQLists();
}

void TZVA7100::ShowDemo() {
    MakeWorkingFolderCurrent();
    // Cancelled, or no default demo: the panel stays as it is.
    if (!DemoForm || !DemoForm->ReloadDefaultDemo(true)) return;
    RefreshDemoLists();
    DemoForm->MuteCheckBoxClick();
    ShowDeviceWindow(DemoForm);
}

// The panel's Mute check box is left as the reload set it: not applied.
void TZVA7100::ResetDevice() {
    Mute();
    if (DeviceIndex[0] != 0) return;
    if (TConfigData7100Form* map = ConfigDataForms[0]) map->SetChanged(0);
    if (DemoForm) DemoForm->ReloadDefaultDemo(false);
    RefreshDemoLists();
}

void TZVA7100::CloseWindows() {
    Mute();
    CloseDeviceWindows({DemoForm, DebugForm});
}

// ----------------------------------------------------------------- buttons

void TZVA7100::CreateButtons() {
    std::vector<TDeviceButtonRow> rows = {
        {TDeviceButtonKind::DemoGUI, "Demo GUI", 16},
        // The two radio buttons are the only ones of the box: one group.
        {TDeviceButtonKind::Mode2_1, "2.1 Mode", 44, 0, true, true},
        // Six channels need two chips.
        {TDeviceButtonKind::Mode5_1, "5.1 Mode", 64, 0, ChipCount > 1, false},
    };
    AddDetailAndDebugButtons(rows);
    CreateDeviceButtons(*this, rows);
}

int TZVA7100::SetBank(int bank) {
    CurrentBank = bank;
    return CurrentBank;
}

// ---------------------------------------------------------- detail pages

void TZVA7100::ShowDetail(int position) {
    if (position < 0 || position >= 4) return;
    ShowDetailPages(ZOPPage1[position], ZOPPage2[position]);
}

// --------------------------------------------------------- demo panel lists

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

constexpr std::size_t kMaxListedFiles = 50;
constexpr const char* kNoFiles = "No Files Exist";

// One row of choices: a radio button captioned with the text of its combo
// box, the combo box listing the names and selecting its own name (name k of
// row k, the first when there are fewer).
template <std::size_t N>
void FillChoiceRows(const std::vector<std::string>& names, const std::array<TRadioButton*, N>& radios,
                    const std::array<TComboBox*, N>& combos) {
    if (names.empty()) {
        for (TRadioButton* r : radios)
            if (r) {
                r->SetCaption(kNoFiles);
                r->SetEnabled(false);
            }
        for (TComboBox* c : combos)
            if (c) c->SetVisible(false);
        return;
    }
    for (std::size_t k = 0; k < N; ++k) {
        TComboBox* combo = combos[k];
        if (!combo) continue;
        TStringList* items = combo->Items();
        items->BeginUpdate();
        items->Clear();
        for (const std::string& name : names) items->Add(name);
        items->EndUpdate();
        combo->SetItemIndex(k < names.size() ? static_cast<int>(k) : 0);
        if (radios[k]) radios[k]->SetCaption(combo->Text());
    }
    for (TRadioButton* r : radios)
        if (r) r->SetEnabled(true);
    // The first choice's name stands in its radio button; the others show
    // their lists to choose from.
    for (std::size_t k = 0; k < N; ++k)
        if (combos[k]) combos[k]->SetVisible(k != 0);
}

}  // namespace

void FindDemoFileList(const char* pattern, std::vector<std::string>& list, const char* noFilesText) {
    list.clear();
    MakeWorkingFolderCurrent();
    list = qvn::sys::FindFiles(pattern, kMaxListedFiles);
    if (list.empty()) Application->MessageBox(noFilesText, "", MB_OK);
    for (std::string& name : list) name = Upper(name);
}

void FindDemoEqFiles() { FindDemoFileList("*.EQ71", DemoEQFileList, "No EQ71 Files Exist"); }

void FindDemoEffectsFiles() { FindDemoFileList("*.FX71", DemoEffectsFileList, "No FX71 Files Exist"); }

void TZVA7100::CheckDRCFiles() {
    MakeWorkingFolderCurrent();
    std::vector<std::string> names = qvn::sys::FindFiles("*.DR71", kMaxListedFiles);
    for (std::string& name : names) name = Upper(name);
    const auto has = [&names](const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    const struct {
        TRadioButton* button;
        const char* file;
    } rows[] = {{DemoLists.DRCoffRadioButton, "DRCOFF.DR71"},
                {DemoLists.DRC2ndRadioButton, "DRC1.DR71"},
                {DemoLists.DRC3rdRadioButton, "DRC2.DR71"}};
    for (const auto& row : rows)
        if (row.button) row.button->SetEnabled(has(row.file));
}

void TZVA7100::FillDemoEQLists() {
    if (DemoLists.FindEqFiles)
        DemoLists.FindEqFiles();
    else
        FindDemoEqFiles();
    FillChoiceRows(DemoEQFileList, DemoLists.EQSelectRadioButton, DemoLists.EQSelectComboBox);
    if (DemoEQFileList.empty()) return;
    // Unlike the effects rows, the equaliser rows are also shown and their
    // lists enabled.
    for (TRadioButton* r : DemoLists.EQSelectRadioButton)
        if (r) r->SetVisible(true);
    for (TComboBox* c : DemoLists.EQSelectComboBox)
        if (c) c->SetEnabled(true);
}

void TZVA7100::FillDemoEffectsLists() {
    if (DemoLists.FindEffectsFiles)
        DemoLists.FindEffectsFiles();
    else
        FindDemoEffectsFiles();
    FillChoiceRows(DemoEffectsFileList, DemoLists.EffectsLoadRadioButton, DemoLists.EffectsLoadComboBox);
}

// ----------------------------------------------------------- register image

namespace {

// The image in subaddress order: runs of registers, each giving the data
// bytes of every subaddress from `first` to `last`, and runs of zeros of a
// fixed length where registers are left out (the length is the image's, not
// the size of the registers it stands for).
struct TImageRun {
    int first;
    int last;
    int zeros;
};
constexpr TImageRun kImageRuns[] = {
    {0x00, 0xC7, 0}, {-1, -1, 12},  // 0xC8, 0xC9
    {0xCA, 0xD1, 0}, {-1, -1, 100},  // 0xD2..0xEA
    {0xEB, 0xEB, 0}, {-1, -1, 8},    // 0xEC, 0xED
    {0xEE, 0xFC, 0}, {-1, -1, 12},
};

constexpr int DataBytesOfSubaddress(int s) {
    return qvn::regmap::kRegisterTable[qvn::regmap::kPositionOfSubaddress[s]].DataBytes;
}

// Offset of subaddress s in the image, or the whole length for s = -1.
constexpr int ImageOffset(int subaddress) {
    int offset = 0;
    for (const TImageRun& run : kImageRuns) {
        if (run.first < 0) {
            offset += run.zeros;
            continue;
        }
        for (int s = run.first; s <= run.last; ++s) {
            if (s == subaddress) return offset;
            offset += DataBytesOfSubaddress(s);
        }
    }
    return offset;
}

static_assert(ImageOffset(-1) == kRegisterImageSize, "the register image is 0x940 bytes");
static_assert(ImageOffset(0x34) == 0x0D0 && ImageOffset(0x4F) == 0x2C8 && ImageOffset(0x7F) == 0x5E0 &&
                  ImageOffset(0xBC) == 0x780 && ImageOffset(0xC7) == 0x850,
              "the register groups start where the EEPROM loader expects them");
static_assert(ImageOffset(0xCA) == 2144 && ImageOffset(0xEB) == 2276 && ImageOffset(0xEE) == 2288 &&
                  ImageOffset(0xFA) == 2336 && ImageOffset(0xFB) == 2348,
              "the registers after the zero runs start where the EEPROM loader expects them");

template <class Put>
void ForEachImageByte(const TConfigData7100Form& map, Put put) {
    for (const TImageRun& run : kImageRuns) {
        if (run.first < 0) {
            for (int i = 0; i < run.zeros; ++i) put(0);
            continue;
        }
        for (int s = run.first; s <= run.last; ++s) {
            const auto subaddress = static_cast<std::uint8_t>(s);
            const TRegisterEntry* entry = map.EntryAddress(subaddress);
            const int size = map.EntrySize(subaddress);
            for (int i = 1; entry && i < size; ++i) put(entry[i]);
        }
    }
}

// The register map of the model's first chip, or none.
const TConfigData7100Form* FirstChipMap() {
    const int first = Index7100[0];
    return first >= 0 && first < 4 ? ConfigDataForms[first] : nullptr;
}

}  // namespace

std::vector<std::uint8_t> RegisterImage(const TConfigData7100Form& map) {
    std::vector<std::uint8_t> image;
    image.reserve(kRegisterImageSize);
    ForEachImageByte(map, [&image](std::uint8_t b) { image.push_back(b); });
    return image;
}

void TZVA7100::WriteHexImage2048(std::ostream& hex) {
    const TConfigData7100Form* map = FirstChipMap();
    if (!map) return;
    const std::vector<std::uint8_t> image = RegisterImage(*map);
    WriteHexLines(hex, image.data(), 0, static_cast<int>(image.size()));
}

void TZVA7100::WriteHexImage512(std::ostream& hex) { WriteHexImage2048(hex); }

void TZVA7100::WriteBinaryImage2048(std::ostream& binary, std::ostream& listing) {
    const TConfigData7100Form* map = FirstChipMap();
    if (!map) return;
    const std::vector<std::uint8_t> image = RegisterImage(*map);
    WriteImageBytes(binary, listing, image.data(), 0, static_cast<int>(image.size()));
}

void TZVA7100::WriteBinaryImage512(std::ostream& binary, std::ostream& listing) {
    WriteBinaryImage2048(binary, listing);
}
