#pragma once
// Register bytes as tests show them: upper-case pairs between blanks
// ("04 00 50 F4"), from index `from` on.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qvn::test {

inline std::string HexBytes(const std::vector<uint8_t>& bytes, std::size_t from = 0) {
    std::string s;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        char b[4];
        std::snprintf(b, sizeof b, "%02X", bytes[i]);
        if (!s.empty()) s += ' ';
        s += b;
    }
    return s;
}

}  // namespace qvn::test
