// The demo and list file reader: any bytes give only names without blanks
// or line ends, positions within their bars, and at most the actions of the
// lines the file has.
// seeds: *.demo *.EQ71 *.FX71 *.dr71
#include <string>

#include "family2/DemoFiles.h"
#include "fuzz/FuzzInput.h"

namespace {

using qvn::family2::TDemoTrim;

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
    void LoadConfigDev1(const std::string& name) override {
        Count();
        CheckName(name);
    }
    void LoadConfigDev2(const std::string& name) override {
        Count();
        CheckName(name);
    }
    // The list file is not opened: the name is the fuzzer's, not a file here.
    void LoadListFile(const std::string& name) override {
        Count();
        CheckName(name);
    }
    void SelectEqFile(const std::string& name) override { CheckName(name); }
    void SelectEffectsFile(const std::string& name) override { CheckName(name); }
    void SetMasterLevel(int position) override {
        Count();
        CheckPosition(position, 176);
    }
    void SetMasterPosition(int position) override {
        Count();
        CheckPosition(position, 176);
    }
    void SetBalanceTrim(TDemoTrim trim, int position) override {
        Count();
        const bool threeTrim = trim == TDemoTrim::ThreeLeftFront || trim == TDemoTrim::ThreeRightFront ||
                               trim == TDemoTrim::ThreeSubWoofer;
        if (threeTrim != three_) std::abort();
        CheckPosition(position, 36);
    }
    void ReportOpenError(const std::string&) override { std::abort(); }

    std::size_t actions = 0;

private:
    void Count() { ++actions; }
    bool three_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = qvn::fuzz::InputFile("IN.demo", data, size);
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == '\n') ++lines;
    for (bool three : {true, false}) {
        CheckingActions demo(three);
        if (!qvn::family2::LoadDemoFile(name, demo)) std::abort();
        if (demo.actions > lines) std::abort();
        CheckingActions list(three);
        if (!qvn::family2::LoadListFile(name, list)) std::abort();
        if (list.actions > lines) std::abort();
    }
    return 0;
}
