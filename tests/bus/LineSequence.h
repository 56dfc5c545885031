#pragma once
// Expected port traces written the way the line sequences are read: "c3 H W
// c2 P W c0 P". H and P are the quarter and half period spins, W a clock
// stretch wait that finds SCL high (one status read), R a status read, A an
// acknowledge seen at the first poll (a read, then the rest of SclCount).
#include <cstdint>
#include <sstream>
#include <string>

namespace qvn::test {

struct LineSequence {
    uint32_t half;  // HalfSclCount
    uint32_t full;  // SclCount

    std::string Expand(const std::string& symbols) const {
        std::istringstream in(symbols);
        std::string out, tok;
        uint64_t spin = 0;
        auto emit = [&](const std::string& t) {
            if (spin) {
                out += (out.empty() ? "" : " ") + ("s" + std::to_string(spin));
                spin = 0;
            }
            out += (out.empty() ? "" : " ") + t;
        };
        while (in >> tok) {
            if (tok == "H") spin += half;
            else if (tok == "P") spin += full;
            else if (tok == "W" || tok == "R") emit("r");
            else if (tok == "A") { emit("r"); spin += full - 1; }
            else emit(tok);
        }
        if (spin) out += (out.empty() ? "" : " ") + ("s" + std::to_string(spin));
        return out;
    }

    static std::string Start() { return "c3 H W c2 P W c0 P "; }
    static std::string Stop() { return "c0 P c2 P W c3 P W "; }
    // A byte written and acknowledged at the first poll.
    static std::string Byte(uint8_t v) {
        std::string s;
        for (int bit = 7; bit >= 0; --bit) {
            int d = (v >> bit) & 1;
            s += "c" + std::to_string(d) + " H " + (bit == 7 ? "H " : "") + "c" + std::to_string(d + 2) +
                 " W P c" + std::to_string(d) + " H ";
        }
        return s + "c1 H c3 W A ";
    }
    static std::string ReadByte() {
        std::string s = "c1 P P ";
        for (int i = 0; i < 8; ++i) s += "c3 P P W R c1 P P ";
        return s;
    }
    static std::string Ack() { return "c0 P c2 P P P W c0 P c1 P P P "; }
    static std::string Nack() { return "c1 P P c3 P P P W c1 P P P "; }
};

}  // namespace qvn::test
