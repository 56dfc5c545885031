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
#include "support/HexText.h"
#include "support/RecordingHost.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"

namespace qvn::test {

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
            std::string t = HexBytes(transfers[i].bytes);
            if ((transfers[i].address & 0xFE) != address_) t = "to " + HexBytes({transfers[i].address}) + ": " + t;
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
