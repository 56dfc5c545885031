#pragma once
// What the driver tests share: a recording main-window host, the simulated
// board with a marker of the board's reset pulse, and the transfers written
// as short hex texts ("01 69").
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "drivers/DriverHost.h"
#include "drivers/ZVA7000.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"

namespace qvn::test {

struct RecordedButton {
    TDeviceButtonKind kind;
    int box;
    int position;
    std::string caption;
    int top;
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
                            int top) override {
        buttons.push_back({kind, box, position, caption, top});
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

// Marks every transfer with the number of reset pulses made before it.
class PulseMarker final : public SimSlave {
public:
    explicit PulseMarker(SimBoard& board) : board_(board) {}
    std::vector<std::size_t> dataWritesAtStart;
    void OnStart() override { dataWritesAtStart.push_back(board_.DataWrites().size()); }
    bool OnAddress(uint8_t) override { return false; }

private:
    SimBoard& board_;
};

inline std::string Hex(const std::vector<uint8_t>& bytes, std::size_t from = 0) {
    std::string s;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        char b[4];
        std::snprintf(b, sizeof b, "%02X", bytes[i]);
        if (!s.empty()) s += ' ';
        s += b;
    }
    return s;
}

// A chip at `address` on the simulated board; Writes() gives the data bytes
// of every write transfer since the last Clear(), "reset" where the board's
// reset line was pulsed.
class DriverBench {
public:
    explicit DriverBench(uint8_t address = 0x68) : address_(address), marker_(bus_.board) {
        bus_.board.AddChip(address);
        bus_.board.AddSlave(&marker_);
    }
    SimBoard& Board() { return bus_.board; }
    void Clear() {
        bus_.board.Clear();
        marker_.dataWritesAtStart.clear();
    }
    std::vector<std::string> Writes() const {
        std::vector<std::string> out;
        const auto& transfers = bus_.board.Transfers();
        std::size_t pulsesSeen = 0;
        for (std::size_t i = 0; i < transfers.size(); ++i) {
            const std::size_t writes = i < marker_.dataWritesAtStart.size() ? marker_.dataWritesAtStart[i] : 0;
            if (writes > pulsesSeen) {
                out.push_back("reset");
                pulsesSeen = writes;
            }
            if (transfers[i].IsRead()) continue;
            std::string t = Hex(transfers[i].bytes);
            if ((transfers[i].address & 0xFE) != address_) t = "to " + Hex({transfers[i].address}) + ": " + t;
            out.push_back(t);
        }
        if (bus_.board.DataWrites().size() > pulsesSeen) out.push_back("reset");
        return out;
    }
    int ResetPulses() const {
        // A pulse writes the data register three times.
        return static_cast<int>(bus_.board.DataWrites().size() / 3);
    }

private:
    SimBus bus_;
    uint8_t address_;
    PulseMarker marker_;
};

}  // namespace qvn::test
