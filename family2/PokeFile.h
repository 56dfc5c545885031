#pragma once
// Poke files: the debug window's memory dumps read back. A line holds the
// eight bytes of one memory location as four groups of four hex digits
// ("0012 3456 789a bcde", either case), exactly as a peek file writes it.
// The reader touches no window, so that it can be tried on any bytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvn::sys {
class TextReader;
}

namespace qvn::family2 {

inline constexpr int kPokeLocationBytes = 8;
using TPokeLocation = std::array<std::uint8_t, kPokeLocationBytes>;

// One line without its end; false for anything but a peek line.
bool ParsePokeLine(std::string_view line, TPokeLocation& bytes);

// The next `count` lines of an open file (fewer when it ends first), all of
// them checked before the caller writes any: on a bad line `lines` is
// emptied, `badLine` is its number counted from 1 and the result is false.
// A line is read whole however long it is, but only as much of it is kept
// as tells that it is not a peek line.
bool ReadPokeLines(qvn::sys::TextReader& in, int count, std::vector<TPokeLocation>& lines, int& badLine);

}  // namespace qvn::family2
