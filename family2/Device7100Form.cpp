/*
 * Ties a window to one chip by its position in ConfigDataForms and looks the register map up
 * afresh at each call, so no map pointer is held. Switching chips goes through SelectDevice, which
 * ends in the derived window's own reload. The file helpers split finding from showing, so a
 * window can keep the names it found.
 */
#include "family2/Device7100Form.h"

#include "app/DeviceTable.h"
#include "platform/components/Components.h"
#include "platform/system/Files.h"

TDevice7100Form::TDevice7100Form(int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, int* bank)
    : deviceIndex_(deviceIndex), address_{address, secondAddress}, bank_(bank) {}

TConfigData7100Form* TDevice7100Form::Map() const {
    return deviceIndex_ >= 0 && deviceIndex_ < 4 ? ConfigDataForms[deviceIndex_] : nullptr;
}

TConfigData7100Form* TDevice7100Form::MapOfChip(int order) {
    if (order < 0 || order >= 4) return nullptr;
    // Two lookups: if Index7100[1] is 2, order 1 gives ConfigDataForms[2]; a position outside 0 to
    // 3 gives null.
    const int position = Index7100[order];
    return position >= 0 && position < 4 ? ConfigDataForms[position] : nullptr;
}

int TDevice7100Form::Bank() const {
    // A bank index outside the five banks would reach past the records.
    if (!bank_ || *bank_ < 0 || *bank_ > 4) return 0;
    return *bank_;
}

void TDevice7100Form::SelectDevice(int deviceIndex, const std::string& caption) {
    // The position must change before the reload, because Map() reads it.
    deviceIndex_ = deviceIndex;
    SetCaption(caption);
    ReloadFromMap();
}

std::vector<std::string> TDevice7100Form::FindFilesOfKind(const char* pattern, const char* noneText) {
    constexpr std::size_t kMaxFiles = 50;
    MakeWorkingFolderCurrent();
    std::vector<std::string> files = qvn::sys::FindFiles(pattern, kMaxFiles);
    if (files.empty()) Application->MessageBox(noneText, "", MB_OK);
    for (std::string& name : files)
        for (char& c : name)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return files;
}

void TDevice7100Form::ShowFileList(TComboBox* list, const std::vector<std::string>& files) {
    if (files.empty()) return;
    TStringList* items = list->Items();
    items->Clear();
    for (const std::string& name : files) items->Add(name);
    // Index 0 exists here, since an empty result returned above.
    list->SetItemIndex(0);
}
