#pragma once
// The transfer log as the second-family tests read it: its lines, and the
// lines a register file's records make when the tool sends the file to a
// chip under a temporary mute.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qvn::test {

// The lines of "DataLog.txt" text, without their CR LF.
inline std::vector<std::string> LogLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One logged write: the chip's address, then the bytes, as the log writes
// them ("{0x68 0xf0 0x0 }").
inline std::string LogLine(int address, const std::vector<int>& bytes) {
    std::string line = "{";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%x ", address);
    line += hex;
    for (int b : bytes) {
        std::snprintf(hex, sizeof hex, "0x%x ", b);
        line += hex;
    }
    return line + "}";
}

// A busy poll of the chip (the write of its status subaddress).
inline std::string BusyPoll(int address) { return LogLine(address, {0xFF}); }

// The output mute register set to all ones (mute) or all zeros, between
// busy polls.
inline std::vector<std::string> MuteWrite(int address, bool mute) {
    const int v = mute ? 0xFF : 0x00;
    return {BusyPoll(address), LogLine(address, {0xF0, v, v, v, v}), BusyPoll(address)};
}

// What sending a register file to a chip logs: the mute, one write per
// record in file order (its subaddress, then its data bytes), the release.
// Records start with "X" and a two-digit subaddress; "/" starts a comment.
inline std::vector<std::string> RegisterFileSent(int address, const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<int>> records;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '/') continue;
        if (line[0] == 'X') {
            records.push_back({std::stoi(line.substr(1, 2), nullptr, 16)});
            continue;
        }
        if (records.empty()) continue;
        std::istringstream bytes(line);
        std::string b;
        while (bytes >> b) records.back().push_back(std::stoi(b, nullptr, 16));
    }
    std::vector<std::string> lines = MuteWrite(address, true);
    for (const auto& r : records) lines.push_back(LogLine(address, r));
    return lines + MuteWrite(address, false);
}

}  // namespace qvn::test
