#pragma once
// A main-window host for driver and window tests: it records the status
// line, the buttons a driver makes, warnings and "Refresh Files", and offers
// the equaliser file list; it stands in while it lives.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "drivers/DriverHost.h"

namespace qvn::test {

struct RecordedButton {
    TDeviceButtonKind kind;
    int box;
    int position;
    std::string caption;
    int top;
    bool visible = true;
    bool checked = false;
};

class RecordingHost final : public TDriverHost {
public:
    RecordingHost() { previous_ = SetDriverHost(this); }
    ~RecordingHost() override { SetDriverHost(previous_); }

    std::vector<std::string> status;  // every text written to the status line
    TStatusColour background = TStatusColour::Unchanged;
    TStatusColour font = TStatusColour::Unchanged;
    std::array<int, 4> index7100 = {-1, -1, -1, -1};
    std::array<int, 4> index7116 = {-1, -1, -1, -1};
    std::vector<RecordedButton> buttons;
    int warnings = 0;
    int refreshes = 0;
    std::vector<std::string> eqFiles = {"ALLPASS.EQ"};
    int screenWidth = 1024;
    // What "Refresh Files" does besides counting: the main window rebuilds
    // the list and refreshes every driver that exists.
    std::function<void()> onRefresh;

    void SetStatus(const std::string& text, TStatusColour bg, TStatusColour fg) override {
        status.push_back(text);
        if (bg != TStatusColour::Unchanged) background = bg;
        if (fg != TStatusColour::Unchanged) font = fg;
    }
    void SetStatusColours(TStatusColour bg, TStatusColour fg) override {
        background = bg;
        font = fg;
    }
    std::array<int, 4> Index7100() const override { return index7100; }
    std::array<int, 4> Index7116() const override { return index7116; }
    void CreateDeviceButton(TDeviceButtonKind kind, int box, int position, const std::string& caption,
                            int top, bool visible, bool checked) override {
        buttons.push_back({kind, box, position, caption, top, visible, checked});
    }
    void ShowLowResourcesWarning() override { ++warnings; }
    void RefreshFiles() override {
        ++refreshes;
        if (onRefresh) onRefresh();
    }
    std::vector<std::string> EQFileNames() const override { return eqFiles; }
    int ScreenWidth() const override { return screenWidth; }

private:
    TDriverHost* previous_ = nullptr;
};

}  // namespace qvn::test
