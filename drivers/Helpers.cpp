/*
 * Converts hex characters and levels, clamps values, and sorts or upper-cases names in place.
 * HexDigitValue marks a bad character with 89, which IsHexDigit tests for, while HexPairToByte has
 * no such mark and turns any two characters into some byte. The pointer versions accept null and
 * then do nothing or return 0.
 */
#include "drivers/Helpers.h"

#include <cstring>
#include <utility>

#include "windowkit/BarScale.h"

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 89;
}

bool IsHexDigit(char c) { return HexDigitValue(c) != 89; }

namespace {
// Lower case is not folded: 'f' is 102 - 55 = 47, so "1f" becomes 63 where "1F" becomes 31.
int PairDigit(char c) {
    const int code = static_cast<unsigned char>(c);
    return (c >= '0' && c <= '9') ? code - 48 : code - 55;
}
}  // namespace

std::uint8_t HexPairToByte(const char* text) {
    if (!text) return 0;
    const char first = text[0];
    // For a text of one character the terminator serves as the second: "A" gives 160 - 55 = 105.
    const char second = first == '\0' ? '\0' : text[1];
    // Conversion to an unsigned byte is the modulo 256, also of a negative sum.
    return static_cast<std::uint8_t>(16 * PairDigit(first) + PairDigit(second));
}

int DbToPosition(float db) { return qvn::kit::kLevelScale.ToPosition(db); }

void ClampToRange(int* value, int minimum, int maximum) {
    if (!value) return;
    if (*value < minimum) *value = minimum;
    if (*value > maximum) *value = maximum;
}

void SortFileNames(TFileName* names, int count) {
    if (!names) return;
    for (int i = 0; i + 1 < count; ++i) {
        int smallest = i;
        for (int j = i + 1; j < count; ++j)
            if (std::strncmp(names[j], names[smallest], kFileNameChars) < 0) smallest = j;
        // Arrays cannot be assigned, so the full 256 bytes are swapped through a buffer.
        if (smallest != i) {
            char held[kFileNameChars];
            std::memcpy(held, names[i], kFileNameChars);
            std::memcpy(names[i], names[smallest], kFileNameChars);
            std::memcpy(names[smallest], held, kFileNameChars);
        }
    }
}

void SortFileNames(std::vector<std::string>& names) { SortFileNames(names, names.size()); }

void SortFileNames(std::vector<std::string>& names, std::size_t count) {
    // A count beyond the list would index past its end. Writing i + 1 < count below also keeps a
    // count of 0 from wrapping around.
    if (count > names.size()) count = names.size();
    // std::string compares bytes as unsigned characters, as strcmp does.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < count; ++j)
            if (names[j] < names[smallest]) smallest = j;
        if (smallest != i) std::swap(names[i], names[smallest]);
    }
}

void UpperCaseText(char* text) {
    if (!text) return;
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

void UpperCaseText(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}
