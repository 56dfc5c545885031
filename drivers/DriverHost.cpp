/*
 * Holds the one pointer through which drivers reach the main window. It falls back to a built-in
 * host that does nothing, so callers need no null test.
 */
#include "drivers/DriverHost.h"

#include "platform/system/Desktop.h"

namespace {

class TNullHost final : public TDriverHost {
public:
    void SetStatus(const std::string&, TStatusColour, TStatusColour) override {}
    void SetStatusColours(TStatusColour, TStatusColour) override {}
    std::array<int, 4> Index7100() const override { return {-1, -1, -1, -1}; }
    std::array<int, 4> Index7116() const override { return {-1, -1, -1, -1}; }
    void CreateDeviceButton(TDeviceButtonKind, int, int, const std::string&, int, bool, bool) override {}
    void ShowLowResourcesWarning() override {}
    void RefreshFiles() override {}
    std::vector<std::string> EQFileNames() const override { return {}; }
    int ScreenWidth() const override { return qvn::sys::ScreenWidth(); }
};

TNullHost nullHost;
TDriverHost* installed = &nullHost;

}  // namespace

TDriverHost& DriverHost() { return *installed; }

TDriverHost* SetDriverHost(TDriverHost* host) {
    // The built-in host is returned as null, so passing the result back to SetDriverHost restores
    // the earlier state.
    TDriverHost* previous = installed == &nullHost ? nullptr : installed;
    installed = host ? host : &nullHost;
    return previous;
}

int DeviceGroupBoxIndex(int position, const std::array<int, 4>& index7100,
                        const std::array<int, 4>& index7116) {
    int below = 0;
    // Starts at 1 because a first chip keeps its box. With index7100 {0, 1, 2, -1} and no 7116,
    // position 3 has two such chips below it and gets box 1.
    for (int k = 1; k < 4; ++k) {
        if (index7100[k] >= 0 && index7100[k] < position) ++below;
        if (index7116[k] >= 0 && index7116[k] < position) ++below;
    }
    return position - below;
}
