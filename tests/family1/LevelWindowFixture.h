#pragma once
// What the level-window tests share: a chip at 0x68 on the simulated board
// and its write transfers as short hex texts ("04 00 50 F4 00 50 F4"),
// without the address byte.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/components/Testing.h"
#include "support/HexText.h"
#include "support/SimBoard.h"

namespace qvn::test {

using Writes = std::vector<std::string>;

class LevelBench {
public:
    LevelBench() {
        qvn::testing::ResetSeams();
        bus_.board.AddChip(0x68);
    }
    // Every write since the last Clear(); writes to another address are
    // marked with it.
    Writes Sent() const {
        Writes out;
        for (const auto& f : bus_.board.WriteFrames()) {
            std::string t = HexBytes(f, 1);
            if ((f[0] & 0xFE) != 0x68) t = "to " + HexBytes({f[0]}) + ": " + t;
            out.push_back(t);
        }
        return out;
    }
    void Clear() { bus_.board.Clear(); }

private:
    SimBus bus_;
};

inline Writes Repeat(const std::string& w, int n) { return Writes(static_cast<std::size_t>(n), w); }

}  // namespace qvn::test
