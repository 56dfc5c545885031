/*
 * Copies filter files into a chip group by group, where a group is a run of consecutive biquad
 * registers. The constructor ties each LOAD button to a group number; a click takes the name in
 * that group's combo box, loads the file into the chip's register map and block-writes the group's
 * range from there. One index links the group table, the buttons and the combo boxes, so all three
 * must keep the same order.
 */
#include "family2/BQ7100Unit.h"

#include <cctype>
#include <exception>
#include <utility>

#include "app/DeviceTable.h"
#include "drivers/DriverHost.h"
#include "platform/system/Files.h"
#include "regmap/ConfigData7100.h"

TBQ4_7100Form* BQ4_7100Form = nullptr;
TBQ12_7100Form* BQ12_7100Form = nullptr;

namespace {

// Top to bottom as the block diagram's paths; the selector is the place in
// this table.
const std::vector<TBiquadGroup> kBQ4Groups = {
    {"a to de Biquads", "atodeBitBtn", 0x34, 0x37},  {"g to de Biquads", "gtodeBitBtn", 0x3C, 0x3F},
    {"c to de Biquads", "ctodeBitBtn", 0x44, 0x47},  {"h to de Biquads", "htodeBitBtn", 0x40, 0x43},
    {"b to de Biquads", "btodeBitBtn", 0x38, 0x3B},  {"f to Ch3 Biquads", "ftoCh3BitBtn", 0x48, 0x4B},
};
// Twelve registers per set with no gap between sets: 0x4F to 0x5A, then 0x5B to 0x66, then 0x67 to
// 0x72. Both ends are written, so a range one too long would overwrite the next channel's first
// biquad.
const std::vector<TBiquadGroup> kBQ12Groups = {
    {"Ch 1 Biquads", "BitBtn1", 0x4F, 0x5A},
    {"Ch 2 Biquads", "BitBtn2", 0x5B, 0x66},
    {"Ch 3 Biquads", "BitBtn3", 0x67, 0x72},
};

}  // namespace

TBiquadGroupForm::TBiquadGroupForm(const char* name, const char* title, int kind, std::vector<TBiquadGroup> groups,
                                   int clientHeight, int deviceIndex, std::uint8_t address,
                                   std::uint8_t secondAddress, int* bank)
    : TDevice7100Form(deviceIndex, address, secondAddress, bank), kind_(kind), groups_(std::move(groups)) {
    // Must come before the wiring below, which uses the buttons through pointers that are null or
    // absent until the layout exists.
    BuildLayout(name, title, clientHeight);
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const int group = int(i) + 1;
        LoadBitBtns[i]->OnClick = [this, group] { LoadBitBtnClick(group); };
    }
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
    Create();
}

void TBiquadGroupForm::FindFilterFiles() {
    files_.clear();
    // The search pattern carries no path, so the working directory decides which files are found.
    // It is not restored afterwards.
    if (!ProgramDirectory.empty()) qvn::sys::SetCurrentDirectory(ProgramDirectory);
    files_ = qvn::sys::FindFiles("*.EQ710X", kMaxFiles);
    if (files_.empty()) ShowMessage("No EQ710X Files Exist");
    // The cast keeps characters above 127 from reaching toupper as negative values, for which its
    // behaviour is undefined.
    for (std::string& n : files_)
        for (char& c : n) c = char(std::toupper(static_cast<unsigned char>(c)));
}

void TBiquadGroupForm::RefreshFilterLists() {
    FindFilterFiles();
    if (files_.empty()) return;
    TStringList list;
    for (const std::string& n : files_) list.Add(n);
    for (std::size_t k = 0; k < ComboBoxes.size(); ++k) {
        ComboBoxes[k]->Items()->Assign(list);
        // With three files, boxes 0, 1 and 2 select items 0, 1 and 2, and box 3 onwards falls back
        // to item 0.
        ComboBoxes[k]->SetItemIndex(files_.size() > k ? int(k) : 0);
    }
}

bool TBiquadGroupForm::LoadFilterSet(TObject* button, const std::string& name) {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (button != LoadBitBtns[i]) continue;
        // Only the window's own chip takes the file: the other chips' maps
        // must keep matching what those chips hold.
        TConfigData7100Form* map = Map();
        // The button was recognised, so the click counts as handled even though there is no map to
        // load or write.
        if (!map) return true;
        try {
            map->LoadFilterFileNamed(int(i) + 1, kind_, name);
        } catch (const std::exception&) {
            Hide();
            DriverHost().ShowLowResourcesWarning();
        }
        // The block write takes only a register range, so the file must already be in the map at
        // this point.
        map->BlockWriteRegisters(groups_[i].First, groups_[i].Last);
        map->SetChanged(1);
        return true;
    }
    return false;
}

void TBiquadGroupForm::LoadBitBtnClick(int group) {
    // Group numbers start at 1, vector indexes at 0: group 3 uses button and combo box 2.
    const std::size_t i = std::size_t(group - 1);
    LoadFilterSet(LoadBitBtns[i], ComboBoxes[i]->Text());
}

TBQ4_7100Form::TBQ4_7100Form() : TBQ4_7100Form(0, nullptr, nullptr, 0) {}
TBQ4_7100Form::TBQ4_7100Form(int deviceIndex, TComponent* owner, int* bank, std::uint8_t address)
    : TBQ4_7100Form(deviceIndex, owner, bank, address, 0) {}
TBQ4_7100Form::TBQ4_7100Form(int deviceIndex, TComponent*, int* bank, std::uint8_t address,
                             std::uint8_t secondAddress)
    : TBiquadGroupForm("BQ4_7100Form", "BQ 4", 4, kBQ4Groups, 293, deviceIndex, address, secondAddress, bank) {}

TBQ12_7100Form::TBQ12_7100Form() : TBQ12_7100Form(0, nullptr, nullptr, 0) {}
TBQ12_7100Form::TBQ12_7100Form(int deviceIndex, TComponent* owner, int* bank, std::uint8_t address)
    : TBQ12_7100Form(deviceIndex, owner, bank, address, 0) {}
TBQ12_7100Form::TBQ12_7100Form(int deviceIndex, TComponent*, int* bank, std::uint8_t address,
                               std::uint8_t secondAddress)
    : TBiquadGroupForm("BQ12_7100Form", "BQ 12", 12, kBQ12Groups, 172, deviceIndex, address, secondAddress,
                       bank) {}
