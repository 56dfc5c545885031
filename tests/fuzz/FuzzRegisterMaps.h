#pragma once
// What the register and filter file targets check of a register map: whole
// maps compared byte for byte, the entries a file's text can name at all,
// and the mute flags against entry 0xF0.
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "regmap/ConfigData7100.h"

namespace qvn::fuzz {

// Every byte of every entry (subaddress bytes included), the flags and the
// device address: two equal states are the same map.
struct MapState {
    std::vector<std::uint8_t> entries;
    std::uint8_t flags[6] = {};

    bool operator==(const MapState&) const = default;
};

inline MapState StateOf(const TConfigData7100Form& map) {
    MapState s;
    for (int p = 0; p < qvn::regmap::kRegisterCount; ++p) {
        const TRegisterEntry* e = map.EntryAt(p);
        s.entries.insert(s.entries.end(), e, e + TConfigData7100Form::SizeAt(p));
    }
    const std::uint8_t flags[6] = {map.DeviceAddress(), map.Changed(),   map.Ch1Muted(),
                                   map.Ch2Muted(),      map.Ch3Muted(), map.AllMuted()};
    for (int i = 0; i < 6; ++i) s.flags[i] = flags[i];
    return s;
}

inline std::vector<std::uint8_t> EntryBytes(const TConfigData7100Form& map, int position) {
    const TRegisterEntry* e = map.EntryAt(position);
    return {e, e + TConfigData7100Form::SizeAt(position)};
}

// Data bytes of every entry but 0xF0 from a pattern of the seed, so that a
// record that lands in the wrong entry, or runs into the next one, shows.
// 0xF0 stays zero: unmuted, as the flags say.
inline void Prefill(TConfigData7100Form& map, std::uint8_t seed) {
    for (int p = 0; p < qvn::regmap::kRegisterCount; ++p) {
        if (p == 0xF0) continue;
        TRegisterEntry* e = map.EntryAt(p);
        for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i)
            e[i] = static_cast<std::uint8_t>(seed + 7 * p + 13 * i);
    }
}

// The text as the record reader sees it: no CR, nothing from a Ctrl-Z on.
inline std::string TextMode(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        if (c == '\x1A') break;
        if (c != '\r') out += c;
    }
    return out;
}

inline int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 89;  // what a character that is no hex digit counts
}

// The subaddresses an "X" record could name anywhere in the text: every X or
// x followed by two characters, whatever stands around it. A load changes no
// entry whose subaddress is not among them (nor, in a filter file, among the
// entries its group records reach).
inline std::bitset<256> SubaddressesAfterAnyX(const std::string& text) {
    std::bitset<256> named;
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == 'X' || text[i] == 'x')
            named.set(((16 * DigitValue(text[i + 1])) % 256) | DigitValue(text[i + 2]));
    return named;
}

inline bool LoadsFromFiles(int position) {
    return TConfigData7100Form::InfoAt(position).HasLoad() &&
           TConfigData7100Form::InfoAt(position).File != qvn::regmap::FileRole::Volatile;
}

// Entries whose data bytes differ between two states of one map.
inline std::vector<int> ChangedPositions(const MapState& before, const MapState& after) {
    std::vector<int> changed;
    std::size_t offset = 0;
    for (int p = 0; p < qvn::regmap::kRegisterCount; ++p) {
        const int size = TConfigData7100Form::SizeAt(p);
        for (int i = 0; i < size; ++i)
            if (before.entries[offset + i] != after.entries[offset + i]) {
                changed.push_back(p);
                break;
            }
        offset += size;
    }
    return changed;
}

// The flags follow data byte 4 of entry 0xF0 (bits 0-2 the channels, 0xFF all).
inline bool MuteFlagsFollowEntryF0(const TConfigData7100Form& map) {
    const std::uint8_t b = map.EntryAt(0xF0)[4];
    return map.Ch1Muted() == ((b & 1) ? 1 : 0) && map.Ch2Muted() == ((b & 2) ? 1 : 0) &&
           map.Ch3Muted() == ((b & 4) ? 1 : 0) && map.AllMuted() == (b == 0xFF ? 1 : 0);
}

// Checks what any load of a file's text may do to a map: only data bytes
// change, only of entries that files load, each named by the text or
// among `reachable` (positions); the mute flags follow 0xF0.
inline void CheckLoad(const MapState& before, const TConfigData7100Form& map, const std::string& text,
                      const std::bitset<256>& reachable = {}) {
    const MapState after = StateOf(map);
    if (before.flags[0] != after.flags[0] || before.flags[1] != after.flags[1]) std::abort();
    if (!MuteFlagsFollowEntryF0(map)) std::abort();
    const std::bitset<256> named = SubaddressesAfterAnyX(TextMode(text));
    for (int p : ChangedPositions(before, after)) {
        const std::uint8_t stored = TConfigData7100Form::InfoAt(p).Subaddress;
        if (map.EntryAt(p)[0] != stored) std::abort();  // a subaddress byte overwritten
        if (!LoadsFromFiles(p)) std::abort();
        if (!named.test(stored) && !reachable.test(p)) std::abort();
    }
}

}  // namespace qvn::fuzz
