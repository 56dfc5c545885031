#pragma once
// Demo panel actions written down as text, one line an action, for the demo
// and list file tests. A list file named by a demo file is read at once, as
// the panel reads it, so its lines land in their place.
#include <string>
#include <vector>

#include "family2/DemoFiles.h"

namespace qvn::test {

inline const char* TrimName(qvn::family2::TDemoTrim trim) {
    using qvn::family2::TDemoTrim;
    switch (trim) {
        case TDemoTrim::ThreeLeftFront: return "3LF";
        case TDemoTrim::ThreeRightFront: return "3RF";
        case TDemoTrim::ThreeSubWoofer: return "3SW";
        case TDemoTrim::SixLeftFront: return "6LF";
        case TDemoTrim::SixRightFront: return "6RF";
        case TDemoTrim::SixCenter: return "6C";
        case TDemoTrim::SixLeftRear: return "6LR";
        case TDemoTrim::SixRightRear: return "6RR";
        case TDemoTrim::SixSubWoofer: return "6SW";
    }
    return "?";
}

class RecordingDemoActions : public qvn::family2::TDemoFileActions {
public:
    explicit RecordingDemoActions(bool threeChannel = true) : three_(threeChannel) {}
    bool ThreeChannelMode() const override { return three_; }
    bool SixChannelMode() const override { return !three_; }
    void LoadConfigDev1(const std::string& name) override { calls.push_back("DEV1 [" + name + "]"); }
    void LoadConfigDev2(const std::string& name) override { calls.push_back("DEV2 [" + name + "]"); }
    void LoadListFile(const std::string& name) override {
        calls.push_back("list [" + name + "]");
        qvn::family2::LoadListFile(name, *this);
    }
    void SelectEqFile(const std::string& name) override { calls.push_back("eq [" + name + "]"); }
    void SelectEffectsFile(const std::string& name) override { calls.push_back("fx [" + name + "]"); }
    void SetMasterLevel(int position) override { calls.push_back("level " + std::to_string(position)); }
    void SetMasterPosition(int position) override { calls.push_back("master " + std::to_string(position)); }
    void SetBalanceTrim(qvn::family2::TDemoTrim trim, int position) override {
        calls.push_back(std::string("trim ") + TrimName(trim) + " " + std::to_string(position));
    }
    void ReportOpenError(const std::string& name) override { calls.push_back("Error: " + name); }

    std::vector<std::string> calls;

private:
    bool three_;
};

}  // namespace qvn::test
