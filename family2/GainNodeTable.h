#pragma once
// The gain nodes of a second-family chip: every coefficient that the two
// block-diagram pages draw as a small node button, with the texts the gain
// editor shows and matches, the register and word that hold it, and where
// its button sits on its page. One row per node; the pages build their node
// buttons from it and the gain editor walks it, so no window spells out a
// node of its own.
//
// The texts are matched character for character: the editor finds the node
// again by its Source and Destination texts when the user confirms, so a
// typo here would silently send the wrong register.
#include <array>
#include <cstdint>
#include <string_view>

#include "regmap/RegisterTable.h"

class TConfigData7100Form;

namespace qvn::family2 {

struct GainNodeRow {
    int Page = 0;                 // 1 or 2
    const char* Button = "";      // the page's speed-button field
    const char* Source = "";
    const char* Destination = "";
    std::uint8_t Subaddress = 0;  // the chip register, as sent and shown
    int Word = -1;                // 0 or 1 of a two-word register; -1 for one word
    std::uint8_t Position = 0;    // the map entry that holds the subaddress
    const char* Node = "";        // the register name of the map's accessors
    int Left = 0;                 // the button in its page's client pixels
    int Top = 0;
    int Width = 12;
    int Height = 12;
    const char* Hint = "";        // "" for a button without hint

    constexpr bool TwoWord() const { return Word >= 0; }
};

inline constexpr int kGainNodeCount = 118;
inline constexpr int kPage1NodeCount = 65;
inline constexpr int kPage2NodeCount = 53;

namespace detail {

constexpr GainNodeRow Node(int page, const char* button, const char* source, const char* destination,
                           std::uint8_t subaddress, int word, const char* node, int left, int top,
                           const char* hint, int width = 12, int height = 12) {
    return GainNodeRow{page,
                       button,
                       source,
                       destination,
                       subaddress,
                       word,
                       qvn::regmap::kPositionOfSubaddress[subaddress],
                       node,
                       left,
                       top,
                       width,
                       height,
                       hint};
}

constexpr int kNone = -1;

// Page 1: the input columns stand at x 134 (A, C, E, G) and 166 (B, D, F,
// H); page 2's output mixer at x 483, 12 pixels per destination.
inline constexpr std::array<GainNodeRow, kGainNodeCount> kRows = {{
    // Input mixer, register order A to a ... F to f.
    Node(1, "A2aButton", "A", "a", 0x01, kNone, "A2a", 134, 11, "A to a", 10, 12),
    Node(1, "A2bButton", "A", "b", 0x02, kNone, "A2b", 134, 35, "A to b"),
    Node(1, "A2cButton", "A", "c", 0x03, kNone, "A2c", 134, 23, "A to c"),
    Node(1, "A2dButton", "A", "d", 0x04, kNone, "A2d", 134, 0, "A to d", 11, 11),
    Node(1, "A2eButton", "A", "e", 0x05, kNone, "A2e", 134, 47, "A to e"),
    Node(1, "A2fButton", "A", "f", 0x06, kNone, "A2f", 134, 59, "A to f"),
    Node(1, "B2aButton", "B", "a", 0x07, kNone, "B2a", 166, 75, "B to a"),
    Node(1, "B2bButton", "B", "b", 0x08, kNone, "B2b", 166, 99, "B to b"),
    Node(1, "B2cButton", "B", "c", 0x09, kNone, "B2c", 166, 87, "B to c"),
    Node(1, "B2dButton", "B", "d", 0x0A, kNone, "B2d", 166, 63, "B to d"),
    Node(1, "B2eButton", "B", "e", 0x0B, kNone, "B2e", 166, 111, "B to e"),
    Node(1, "B2fButton", "B", "f", 0x0C, kNone, "B2f", 166, 123, "B to f"),
    Node(1, "C2aButton", "C", "a", 0x0D, kNone, "C2a", 134, 142, "C to a"),
    Node(1, "C2bButton", "C", "b", 0x0E, kNone, "C2b", 134, 166, "C to b"),
    Node(1, "C2cButton", "C", "c", 0x0F, kNone, "C2c", 134, 154, "C to c"),
    Node(1, "C2dButton", "C", "d", 0x10, kNone, "C2d", 134, 130, "C to d"),
    Node(1, "C2eButton", "C", "e", 0x11, kNone, "C2e", 134, 178, "C to e"),
    Node(1, "C2fButton", "C", "f", 0x12, kNone, "C2f", 134, 190, "C to f"),
    Node(1, "D2aButton", "D", "a", 0x13, kNone, "D2a", 166, 208, "D to a"),
    Node(1, "D2bButton", "D", "b", 0x14, kNone, "D2b", 166, 232, "D to b"),
    Node(1, "D2cButton", "D", "c", 0x15, kNone, "D2c", 166, 220, "D to c"),
    Node(1, "D2dButton", "D", "d", 0x16, kNone, "D2d", 166, 196, "D to d"),
    Node(1, "D2eButton", "D", "e", 0x17, kNone, "D2e", 166, 244, "D to e"),
    Node(1, "D2fButton", "D", "f", 0x18, kNone, "D2f", 166, 256, "D to f"),
    Node(1, "E2aButton", "E", "a", 0x19, kNone, "E2a", 134, 263, "E to a"),
    Node(1, "E2bButton", "E", "b", 0x1A, kNone, "E2b", 134, 287, "E to b"),
    Node(1, "E2cButton", "E", "c", 0x1B, kNone, "E2c", 134, 275, "E to c"),
    Node(1, "E2dButton", "E", "d", 0x1C, kNone, "E2d", 134, 323, "E to d"),
    Node(1, "E2eButton", "E", "e", 0x1D, kNone, "E2e", 134, 299, "E to e"),
    Node(1, "E2fButton", "E", "f", 0x1E, kNone, "E2f", 134, 311, "E to f"),
    Node(1, "F2aButton", "F", "a", 0x1F, kNone, "F2a", 166, 329, "F to a"),
    Node(1, "F2bButton", "F", "b", 0x20, kNone, "F2b", 166, 353, "F to b"),
    Node(1, "F2cButton", "F", "c", 0x21, kNone, "F2c", 166, 341, "F to c"),
    Node(1, "F2dButton", "F", "d", 0x22, kNone, "F2d", 166, 389, "F to d"),
    Node(1, "F2eButton", "F", "e", 0x23, kNone, "F2e", 166, 365, "F to e"),
    Node(1, "F2fButton", "F", "f", 0x24, kNone, "F2f", 166, 377, "F to f"),
    // Internal mixer nodes.
    Node(1, "atocButton", "a", "c", 0x25, kNone, "a2c", 394, 121, "a to c"),
    Node(1, "btocButton", "b", "c", 0x26, kNone, "b2c", 393, 217, "b to c"),
    Node(1, "atogButton", "a", "g", 0x27, kNone, "a2g", 430, 97, "a to g"),
    Node(1, "btohButton", "b", "h", 0x28, kNone, "b2h", 459, 245, ""),
    Node(1, "atodButton", "a", "d", 0x29, kNone, "a2d", 572, 66, "a to d"),
    Node(1, "atoeButton", "a", "e", 0x2A, kNone, "a2e", 572, 83, "a to e"),
    Node(1, "btodButton", "b", "d", 0x2B, kNone, "b2d", 572, 257, "b to d"),
    Node(1, "btoeButton", "b", "e", 0x2C, kNone, "b2e", 572, 277, "b to e"),
    Node(1, "gtodButton", "g", "d", 0x2D, kNone, "g2d", 572, 112, "g to d"),
    Node(1, "gtoeButton", "g", "e", 0x2E, kNone, "g2e", 572, 135, "g to e"),
    Node(1, "htodButton", "h", "d", 0x2F, kNone, "h2d", 572, 208, "h to d"),
    Node(1, "htoeButton", "h", "e", 0x30, kNone, "h2e", 572, 228, "h to e"),
    Node(1, "ctodButton", "c", "d", 0x31, kNone, "c2d", 572, 165, "c to d"),
    Node(1, "ctoeButton", "c", "e", 0x32, kNone, "c2e", 572, 184, "c to e"),
    Node(1, "ftohgButton", "f", "h,g", 0x33, kNone, "f2hg", 432, 245, "f to h & g"),
    Node(1, "dtoaaButton", "d", "aa", 0xD0, kNone, "d2aa", 636, 149, "d to aa"),
    Node(1, "etoaaButton", "e", "aa", 0xD1, kNone, "e2aa", 636, 208, "e to aa"),
    // Bypass and gain words of the three RD blocks.
    Node(1, "RD1bypassButton", "a", "ab bypass", 0x4C, 0, "a2ab", 524, 58, "RD1 bypass"),
    Node(1, "RD1gainButton", "a", "ab", 0x4C, 1, "a2ab", 524, 76, "RD1 gain"),
    Node(1, "RD2bypassButton", "b", "ac bypass", 0x4D, 0, "b2ac", 530, 250, "RD2 bypass"),
    Node(1, "RD2gainButton", "b", "ac", 0x4D, 1, "b2ac", 530, 269, "Rd2 gain"),
    Node(1, "RD3bypassButton", "f", "ad bypass", 0x4E, 0, "f2ad", 529, 342, "RD3 bypass"),
    Node(1, "RD3gainButton", "f", "ad", 0x4E, 1, "f2ad", 530, 362, "RD3 gain"),
    // G and H. G to f is register 0xCB, kept in the map's entry 0xCA.
    Node(1, "G2gButton", "G", "g", 0xCA, kNone, "G2g", 134, 408, "G to g", 12, 10),
    Node(1, "G2fButton", "G", "f", 0xCB, kNone, "G2f", 134, 394, "G to f"),
    Node(1, "G2YButton", "G", "Y", 0xCC, kNone, "G2Y", 134, 418, "G to Y"),
    Node(1, "H2hButton", "H", "h", 0xCD, kNone, "H2h", 166, 477, "H to h"),
    Node(1, "H2fButton", "H", "f", 0xCE, kNone, "H2f", 166, 465, "H to f"),
    Node(1, "H2zButton", "H", "Z", 0xCF, kNone, "H2Z", 166, 489, "H to Z"),

    // Channel inputs.
    Node(2, "ch1touButton", "ch1", "u", 0x73, 0, "ch1BT1tou", 71, 55, "ch1 to u"),
    Node(2, "BT1touButton", "BT1", "u", 0x73, 1, "ch1BT1tou", 92, 91, "BT1 to u"),
    Node(2, "ch2tovButton", "ch2", "v", 0x74, 0, "ch2BT2tov", 71, 150, "ch2 to v"),
    Node(2, "BT2tovButton", "BT2", "v", 0x74, 1, "ch2BT2tov", 90, 186, "BT2 to v"),
    Node(2, "ch3towButton", "ch3", "w", 0x75, 0, "ch3BT3tow", 70, 385, "ch3 to w"),
    Node(2, "BT3towButton", "BT3", "w", 0x75, 1, "ch3BT3tow", 91, 421, "BT3 to w"),
    Node(2, "u2iButton", "u", "i", 0x76, kNone, "u2i", 164, 110, "u to i"),
    Node(2, "v2kButton", "v", "k", 0x77, kNone, "v2k", 163, 173, "v to k"),
    Node(2, "w2mButton", "w", "m", 0x78, kNone, "w2m", 138, 397, "w to m"),
    Node(2, "j2iButton", "j", "i", 0x79, kNone, "j2i", 239, 110, "j to i"),
    Node(2, "l2kButton", "l", "k", 0x7A, kNone, "l2k", 236, 172, "l to k"),
    Node(2, "n2mButton", "n", "m", 0x7B, kNone, "n2m", 216, 395, "n to m"),
    // DRC bypass: the buttons named j2o, l2p, n2q are the bypass words, the
    // ones named jtoo, ltop, ntoq the paths to o, p, q.
    Node(2, "jtooButton", "j", "o", 0x7C, 0, "j2o", 288, 52, "j to o"),
    Node(2, "j2oButton", "j", "DRCBypass1", 0x7C, 1, "j2o", 257, 27, "DRC by 1"),
    Node(2, "ltopButton", "l", "p", 0x7D, 0, "l2p", 289, 232, "l to p"),
    Node(2, "l2pButton", "l", "DRCBypass2", 0x7D, 1, "l2p", 252, 263, "DRC by 2"),
    Node(2, "ntoqButton", "n", "q", 0x7E, 0, "n2q", 261, 425, "n to q"),
    Node(2, "n2qButton", "n", "DRCBypass3", 0x7E, 1, "n2q", 255, 461, "DRC by 3"),
    // Dither and delay; the button named xtop is the node Delay3 to p.
    Node(2, "Dither1tooButton", "Dither1", "o", 0x7F, kNone, "Dither1too", 319, 26, "Dither 1 to o"),
    Node(2, "Dither2topButton", "Dither2", "p", 0x80, kNone, "Dither2top", 318, 260, "Dither 2 to p"),
    Node(2, "Dither3toqButton", "Dither3", "q", 0x81, kNone, "Dither3toq", 284, 455, "Dither3 to q"),
    Node(2, "x2oButton", "x", "o", 0x82, kNone, "x2o", 289, 5, "x to o"),
    Node(2, "xtopButton", "Delay3", "p", 0x83, kNone, "Delay3top", 289, 276, "x to p"),
    Node(2, "otorButton", "o", "r", 0x84, kNone, "o2r", 314, 92, "o to r"),
    Node(2, "o2sButton", "o", "s", 0x85, kNone, "o2s", 340, 91, "o to s"),
    Node(2, "p2rButton", "p", "r", 0x86, kNone, "p2r", 313, 187, "p to r"),
    Node(2, "p2tButton", "p", "t", 0x87, kNone, "p2t", 345, 187, "p to t"),
    Node(2, "q2rButton", "q", "r", 0x88, kNone, "q2r", 286, 142, "q to r"),
    Node(2, "r2stButton", "r", "s & t", 0x89, kNone, "r2st", 338, 142, "r to s,t"),
    // Output mixer: each source's registers run from Z down to U, its
    // buttons from U at the top down to Z.
    Node(2, "z2ZButton", "z", "Z", 0x8A, kNone, "z2Z", 483, 121, "z to Z"),
    Node(2, "z2YButton", "z", "Y", 0x8B, kNone, "z2Y", 483, 109, "z to Y"),
    Node(2, "z2XButton", "z", "X", 0x8C, kNone, "z2X", 483, 97, "z to X"),
    Node(2, "z2WButton", "z", "W", 0x8D, kNone, "z2W", 483, 85, "z to W"),
    Node(2, "z2VButton", "z", "V", 0x8E, kNone, "z2V", 483, 73, "z to V"),
    Node(2, "z2UButton", "z", "U", 0x8F, kNone, "z2U", 483, 61, "z to U"),
    Node(2, "y2ZButton", "y", "Z", 0x90, kNone, "y2Z", 483, 222, "y to Z"),
    Node(2, "y2YButton", "y", "Y", 0x91, kNone, "y2Y", 483, 210, "y to Y"),
    Node(2, "y2XButton", "y", "X", 0x92, kNone, "y2X", 483, 198, "y to X"),
    Node(2, "y2WButton", "y", "W", 0x93, kNone, "y2W", 483, 186, "y to W"),
    Node(2, "y2VButton", "y", "V", 0x94, kNone, "y2V", 483, 174, "y to V"),
    Node(2, "y2UButton", "y", "U", 0x95, kNone, "y2U", 483, 162, "y to U"),
    Node(2, "x2ZButton", "x", "Z", 0x96, kNone, "x2Z", 483, 322, "x to Z"),
    Node(2, "x2YButton", "x", "Y", 0x97, kNone, "x2Y", 483, 310, "x to Y"),
    Node(2, "x2XButton", "x", "X", 0x98, kNone, "x2X", 483, 298, "x to X"),
    Node(2, "x2WButton", "x", "W", 0x99, kNone, "x2W", 483, 286, "x to W"),
    Node(2, "x2VButton", "x", "V", 0x9A, kNone, "x2V", 483, 274, "x to V"),
    Node(2, "x2UButton", "x", "U", 0x9B, kNone, "x2U", 483, 262, "x to U"),
    Node(2, "r2ZButton", "r", "Z", 0x9C, kNone, "r2Z", 483, 432, "r to Z"),
    Node(2, "r2YButton", "r", "Y", 0x9D, kNone, "r2Y", 483, 420, "r to Y"),
    Node(2, "r2XButton", "r", "X", 0x9E, kNone, "r2X", 483, 408, "r to X"),
    Node(2, "r2WButton", "r", "W", 0x9F, kNone, "r2W", 483, 396, "r to W"),
    Node(2, "r2VButton", "r", "V", 0xA0, kNone, "r2V", 483, 384, "r to V"),
    Node(2, "r2UButton", "r", "U", 0xA1, kNone, "r2U", 483, 372, "r to U"),
}};

constexpr bool Same(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

constexpr int CountOnPage(int page) {
    int n = 0;
    for (const GainNodeRow& r : kRows) n += r.Page == page;
    return n;
}

constexpr bool Page1RowsFirst() {
    for (int i = 0; i < kGainNodeCount; ++i)
        if (kRows[i].Page != (i < kPage1NodeCount ? 1 : 2)) return false;
    return true;
}

constexpr bool PairsUnique() {
    for (int i = 0; i < kGainNodeCount; ++i)
        for (int j = i + 1; j < kGainNodeCount; ++j)
            if (Same(kRows[i].Source, kRows[j].Source) && Same(kRows[i].Destination, kRows[j].Destination))
                return false;
    return true;
}

constexpr bool ButtonsUnique() {
    for (int i = 0; i < kGainNodeCount; ++i)
        for (int j = i + 1; j < kGainNodeCount; ++j)
            if (kRows[i].Page == kRows[j].Page && Same(kRows[i].Button, kRows[j].Button)) return false;
    return true;
}

// Every row names the register that holds its subaddress, that register is
// a gain node, and the word fits its kind.
constexpr bool RowsOnGainRegisters() {
    for (const GainNodeRow& r : kRows) {
        const qvn::regmap::RegisterInfo& reg = qvn::regmap::kRegisterTable[r.Position];
        if (reg.Subaddress != r.Subaddress || !Same(reg.Name, r.Node)) return false;
        if (reg.Holds == qvn::regmap::Value::Gain1 && r.Word != -1) return false;
        if (reg.Holds == qvn::regmap::Value::Gain2 && r.Word != 0 && r.Word != 1) return false;
        if (!reg.IsGainNode()) return false;
    }
    return true;
}

// Every gain register is covered: a one-word register by one row, a
// two-word register by one row for each word.
constexpr bool EveryGainWordOnce() {
    for (const qvn::regmap::RegisterInfo& reg : qvn::regmap::kRegisterTable) {
        if (!reg.IsGainNode()) continue;
        const int words = reg.Holds == qvn::regmap::Value::Gain2 ? 2 : 1;
        for (int w = 0; w < words; ++w) {
            int n = 0;
            for (const GainNodeRow& r : kRows)
                n += r.Position == reg.Position && (words == 1 || r.Word == w);
            if (n != 1) return false;
        }
    }
    return true;
}

constexpr bool ButtonsOnTheirPage() {
    for (const GainNodeRow& r : kRows) {
        const int width = r.Page == 1 ? 720 : 719;
        const int height = r.Page == 1 ? 538 : 536;
        if (r.Left < 0 || r.Top < 0 || r.Left + r.Width > width || r.Top + r.Height > height) return false;
    }
    return true;
}

}  // namespace detail

inline constexpr const std::array<GainNodeRow, kGainNodeCount>& kGainNodeTable = detail::kRows;

static_assert(detail::CountOnPage(1) == kPage1NodeCount && detail::CountOnPage(2) == kPage2NodeCount,
              "65 nodes on page 1, 53 on page 2");
static_assert(detail::Page1RowsFirst(), "page-1 rows come first, as the glyph refresh visits them");
static_assert(detail::PairsUnique(), "the editor finds a node by its text pair");
static_assert(detail::ButtonsUnique(), "no button stands for two nodes");
static_assert(detail::RowsOnGainRegisters(), "every row sits on the gain register it names");
static_assert(detail::EveryGainWordOnce(), "every gain word of the register table has one row");
static_assert(detail::ButtonsOnTheirPage(), "every button lies inside its page");

// Index of the row with exactly these texts (case included); -1 for none.
constexpr int FindGainNode(std::string_view source, std::string_view destination) {
    for (int i = 0; i < kGainNodeCount; ++i)
        if (source == kGainNodeTable[i].Source && destination == kGainNodeTable[i].Destination) return i;
    return -1;
}

// Index of the row of the named button on page 1 or 2; -1 for none.
constexpr int FindGainNodeButton(int page, std::string_view button) {
    for (int i = 0; i < kGainNodeCount; ++i)
        if (kGainNodeTable[i].Page == page && button == kGainNodeTable[i].Button) return i;
    return -1;
}

// The row's coefficient and register through the chip's map, the same as the
// map's per-node GainOf, SetGainOf and SubaddressOf members.
double GainOfNode(const TConfigData7100Form& map, const GainNodeRow& row);
void SetGainOfNode(TConfigData7100Form& map, const GainNodeRow& row, std::string_view text);
std::uint8_t SubaddressOfNode(const TConfigData7100Form& map, const GainNodeRow& row);

}  // namespace qvn::family2
