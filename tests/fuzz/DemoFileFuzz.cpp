// The demo and list file reader, in the three-channel and the six-channel
// mode: any bytes give only names without blanks or line ends, positions
// within their bars, trims of the mode's own bars, at most the actions of the
// lines the file has, and a selection only right after its list file, by the
// upper-case name of that list. The list files a demo file names are opened
// as the panel opens them: the lists of the working folder give exactly the
// register files they name, in their order, whatever the case of the name in
// the demo file; a name that is no file is reported once, and gives nothing.
// seeds: *.demo *.EQ71 *.FX71 *.dr71
#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "family2/DemoFiles.h"
#include "fuzz/FuzzInput.h"
#include "platform/system/Files.h"

namespace {

using qvn::family2::TDemoTrim;

// The lists of the working folder: name, text, and the register files it
// names (1 or 2: the chip).
struct ListFile {
    const char* name;
    const char* text;
    std::vector<std::pair<int, std::string>> loads;
};
const std::vector<ListFile>& Lists() {
    static const std::vector<ListFile> lists = {
        {"FLAT.EQ71", "DEV1 EQ_FLAT.cfg\r\nDEV2 EQ_FLAT.cfg\r\n", {{1, "EQ_FLAT.cfg"}, {2, "EQ_FLAT.cfg"}}},
        {"Hall.FX71", "; hall\nDEV2 FX_HALL2.cfg\nDEV1\tFX_HALL1.cfg  old\n", {{2, "FX_HALL2.cfg"}, {1, "FX_HALL1.cfg"}}},
        {"DRC1.dr71", "DEV1 DRC1.cfg\r\nDEV1\r\ndev2 DRC1.cfg\r\n", {{1, "DRC1.cfg"}, {1, ""}}},
    };
    return lists;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void CheckName(const std::string& name) {
    if (name.size() >= qvn::family2::kDemoLineChars) std::abort();
    if (name.find_first_of(" \t\n\r") != std::string::npos) std::abort();
}

void CheckPosition(int position, int top) {
    if (position < 0 || position > top) std::abort();
}

class CheckingActions : public qvn::family2::TDemoFileActions {
public:
    explicit CheckingActions(bool three) : three_(three) {}
    bool ThreeChannelMode() const override { return three_; }
    bool SixChannelMode() const override { return !three_; }
    void LoadConfigDev1(const std::string& name) override { Load(1, name); }
    void LoadConfigDev2(const std::string& name) override { Load(2, name); }
    void LoadListFile(const std::string& name) override {
        Count();
        CheckName(name);
        lastList_ = name;
        // Opened as the panel does, in the working folder; a name with a
        // folder part is left alone, the fuzzer should not walk the disk.
        if (name.find('/') == std::string::npos && !name.empty()) OpenList(name);
    }
    void SelectEqFile(const std::string& name) override { Select(name); }
    void SelectEffectsFile(const std::string& name) override { Select(name); }
    void SetMasterLevel(int position) override {
        Count();
        CheckPosition(position, qvn::family2::kMasterMaxPosition);
    }
    void SetMasterPosition(int position) override {
        Count();
        CheckPosition(position, qvn::family2::kMasterMaxPosition);
    }
    void SetBalanceTrim(TDemoTrim trim, int position) override {
        Count();
        const bool threeTrim = trim == TDemoTrim::ThreeLeftFront || trim == TDemoTrim::ThreeRightFront ||
                               trim == TDemoTrim::ThreeSubWoofer;
        if (threeTrim != three_) std::abort();
        CheckPosition(position, 36);
    }
    void ReportOpenError(const std::string& name) override { errors.push_back(name); }

    std::size_t actions = 0;
    std::vector<std::pair<int, std::string>> loads;
    std::vector<std::string> errors;

private:
    void Count() { ++actions; }
    void Load(int chip, const std::string& name) {
        Count();
        CheckName(name);
        loads.emplace_back(chip, name);
    }
    void Select(const std::string& name) {
        // Only right after the list it selects, by that list's upper-case name.
        if (!lastList_ || name != Upper(*lastList_)) std::abort();
        lastList_.reset();
    }
    void OpenList(const std::string& name) {
        CheckingActions list(three_);
        const std::string path = qvn::fuzz::ScratchFolder() + "/" + name;
        const bool opened = qvn::family2::LoadListFile(path, list);
        const ListFile* known = nullptr;
        for (const ListFile& l : Lists())
            if (Upper(l.name) == Upper(name)) known = &l;
        if (known) {
            if (!opened || !list.errors.empty() || list.loads != known->loads) std::abort();
        } else if (!opened) {
            if (list.errors != std::vector<std::string>{path} || !list.loads.empty()) std::abort();
        } else {
            // Opened: some other file of the folder (the demo file itself).
            std::FILE* f = qvn::sys::OpenRegularFileForReading(path);
            if (!f || !list.errors.empty()) std::abort();
            std::fclose(f);
        }
    }

    bool three_;
    std::optional<std::string> lastList_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool made = [] {
        for (const ListFile& l : Lists())
            qvn::fuzz::InputFile(l.name, reinterpret_cast<const std::uint8_t*>(l.text), std::strlen(l.text));
        return true;
    }();
    (void)made;
    const std::string name = qvn::fuzz::InputFile("IN.demo", data, size);
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == '\n') ++lines;
    for (bool three : {true, false}) {
        CheckingActions demo(three);
        if (!qvn::family2::LoadDemoFile(name, demo) || !demo.errors.empty()) std::abort();
        if (demo.actions > lines) std::abort();
        CheckingActions list(three);
        if (!qvn::family2::LoadListFile(name, list) || !list.errors.empty()) std::abort();
        if (list.actions > lines) std::abort();
    }
    return 0;
}
