/*
 * Turns text lines of four hex groups into eight bytes each, singly or as a run of lines. Input
 * that ends before count lines still succeeds, so the size of lines tells how many were read.
 */
#include "family2/PokeFile.h"

#include <cctype>

#include "drivers/HexConverts.h"
#include "platform/system/TextFiles.h"

namespace qvn::family2 {

namespace {

// "0012 3456 789a bcde"
constexpr std::size_t kPokeLineChars = 4 * 4 + 3;

}  // namespace

// On false, bytes may already hold the pairs decoded before the bad character.
bool ParsePokeLine(std::string_view line, TPokeLocation& bytes) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() != kPokeLineChars) return false;
    int n = 0;
    // Groups start at 0, 5, 10 and 15; the last has no separator to check, since 15 + 4 equals the
    // line length.
    for (std::size_t i = 0; i < line.size(); i += 5) {
        if (i + 4 < line.size() && line[i + 4] != ' ') return false;
        for (std::size_t k = i; k < i + 4; k += 2) {
            const unsigned char hi = static_cast<unsigned char>(line[k]), lo = static_cast<unsigned char>(line[k + 1]);
            if (!std::isxdigit(hi) || !std::isxdigit(lo)) return false;
            bytes[n++] = std::uint8_t(THexConvertForm::HexCharValue(char(hi)) * 16 +
                                      THexConvertForm::HexCharValue(char(lo)));
        }
    }
    return true;
}

bool ReadPokeLines(qvn::sys::TextReader& in, int count, std::vector<TPokeLocation>& lines, int& badLine) {
    lines.clear();
    badLine = 0;
    std::string line;
    // One character more than a peek line is enough to refuse a longer one.
    for (int i = 0; i < count && in.ReadLineCut(line, kPokeLineChars + 1); ++i) {
        TPokeLocation bytes{};
        if (!ParsePokeLine(line, bytes)) {
            // One bad line discards the whole run; badLine counts from 1, leaving 0 for none.
            lines.clear();
            badLine = i + 1;
            return false;
        }
        lines.push_back(bytes);
    }
    return true;
}

}  // namespace qvn::family2
