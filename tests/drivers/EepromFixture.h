#pragma once
// What the EEPROM tests share: drivers with recognisable biquads in every
// bank, the images those drivers must give, built here from the layout
// tables and not from the drivers' code, and the hex form parsed back.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"

namespace qvn::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline Bytes Zeros(std::size_t n) { return Bytes(n, 0); }

// Coefficient byte j (0..14) of biquad i of a bank's channel (0 left, 1
// right); the model-1 driver gets other values than the model-2 one.
inline std::uint8_t Coefficient(int model, int bank, int side, int i, int j) {
    return static_cast<std::uint8_t>(0x11 * (bank + 1) + 0x40 * side + 7 * i + j + (model == 1 ? 0x80 : 0));
}

// Biquad 3 of every channel is left invalid, so the all-pass biquad stands in
// for it.
constexpr int kInvalidBiquad = 3;

template <class Bank>
void FillBank(Bank& bank, int model, int index) {
    for (int i = 0; i < Bank::BiquadCount; ++i) {
        bank.LeftBiquad[i][0] = static_cast<std::uint8_t>(0x0A + i);
        bank.RightBiquad[i][0] = static_cast<std::uint8_t>(0x13 + i);
        for (int j = 0; j < 15; ++j) {
            bank.LeftBiquad[i][1 + j] = Coefficient(model, index, 0, i, j);
            bank.RightBiquad[i][1 + j] = Coefficient(model, index, 1, i, j);
        }
        // A 16th byte of a longer file line never reaches an image.
        bank.LeftBiquad[i][16] = 0xEE;
        bank.RightBiquad[i][16] = 0xEE;
        bank.LeftValid[i] = i == kInvalidBiquad ? 0 : 1;
        bank.RightValid[i] = i == kInvalidBiquad ? 0 : 1;
    }
}

inline Bytes AllPass() { return Bytes{0x10} + Zeros(14); }

// Seven biquads of 15 bytes: the model-2 chip's seven, or the model-1
// chip's six and the all-pass dummy.
inline Bytes BiquadBlock(int model, int bank, int side) {
    Bytes out;
    for (int i = 0; i < 7; ++i) {
        if (i == kInvalidBiquad || (model == 1 && i == 6)) {
            out = out + AllPass();
            continue;
        }
        for (int j = 0; j < 15; ++j) out.push_back(Coefficient(model, bank, side, i, j));
    }
    return out;
}

inline Bytes ToneTables() {
    return Bytes{0x72, 0x72, 0x50, 0x62, 0x72, 0x7E, 0x84, 0x8C, 0x62, 0x72, 0x78, 0x7E, 0x86, 0x8E} +
           Zeros(105 + 105 + 6 + 6);
}

// The four layouts. `form` is the main chip's 33 form-data bytes, `subForm`
// the sub-device's 17; `bank` the main chip's current bank, `subBank` the
// sub-device's.
inline Bytes ImageOneBank(const Bytes& form, int bank) {
    return Bytes{0x2A, 0x00} + form + Zeros(14) + BiquadBlock(2, bank, 0) + ToneTables() +
           BiquadBlock(2, bank, 1) + Bytes{0x00};
}

inline Bytes ImageFiveBanks(const Bytes& form) {
    Bytes image = Bytes{0x2A, 0x82} + form + Zeros(14) + BiquadBlock(2, 0, 0) + ToneTables() + Zeros(122);
    for (int b = 1; b <= 4; ++b) image = image + BiquadBlock(2, b, 0);
    for (int b = 0; b <= 4; ++b) image = image + BiquadBlock(2, b, 1);
    return image;
}

inline Bytes ImageOneBankSubDevice(const Bytes& form, int bank, const Bytes& subForm, int subBank) {
    return Bytes{0x2A, 0x03} + form + Zeros(14) + BiquadBlock(2, bank, 0) + ToneTables() +
           BiquadBlock(1, subBank, 0) + subForm;
}

inline Bytes ImageFiveBanksSubDevice(const Bytes& form, const Bytes& subForm) {
    Bytes image = Bytes{0x2A, 0x81} + form + Zeros(14) + BiquadBlock(2, 0, 0) + ToneTables() +
                  BiquadBlock(1, 0, 0) + subForm;
    for (int b = 1; b <= 4; ++b) image = image + BiquadBlock(2, b, 0);
    for (int b = 0; b <= 4; ++b) image = image + BiquadBlock(1, b, 1);
    for (int b = 1; b <= 4; ++b) image = image + BiquadBlock(1, b, 0);
    return image;
}

// The hex form as the bytes it stands for; every line must be a hex byte
// ended by CR LF (a stray line fails the test through `ok`).
inline Bytes ParseHexLines(const std::string& text, bool* ok = nullptr) {
    Bytes out;
    bool good = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            good = false;
            break;
        }
        const std::string line = text.substr(pos, end - pos);
        const bool hex = !line.empty() && line.size() <= 2 &&
                         line.find_first_not_of("0123456789abcdef") == std::string::npos &&
                         (line.size() == 1 || line[0] != '0');
        if (!hex) good = false;
        out.push_back(hex ? static_cast<std::uint8_t>(std::stoul(line, nullptr, 16)) : 0);
        pos = end + 2;
    }
    if (ok) *ok = good;
    return out;
}

inline Bytes AsBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The lines of a listing (CR LF ends), in order.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

inline bool IsHexLine(const std::string& line) {
    return !line.empty() && line.size() <= 2 && line.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The caption lines of a listing, in order.
inline std::vector<std::string> Captions(const std::string& listing) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(listing))
        if (!IsHexLine(line)) out.push_back(line);
    return out;
}

// The hex lines of a listing, in order, as one text.
inline std::string HexLinesOf(const std::string& listing) {
    std::string out;
    for (const std::string& line : Lines(listing))
        if (IsHexLine(line)) out += line + "\r\n";
    return out;
}

}  // namespace qvn::test
