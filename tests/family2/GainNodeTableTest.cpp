// The gain-node table: the rows the pages and the gain editor rely on, its
// look-ups, and its generic accessors against the map's per-node members.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bus/I2CForm.h"
#include "family2/GainNodeTable.h"
#include "regmap/ConfigData7100.h"
#include "support/SimBoard.h"

using qvn::family2::FindGainNode;
using qvn::family2::FindGainNodeButton;
using qvn::family2::GainNodeRow;
using qvn::family2::kGainNodeCount;
using qvn::family2::kGainNodeTable;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Turns the index from FindGainNode into a row pointer. A pair that is no node gives -1, which
// must not reach the table as an index, so it becomes nullptr and the caller asserts on that
// before reading the row.
const GainNodeRow* Row(const char* source, const char* destination) {
    const int i = FindGainNode(source, destination);
    return i < 0 ? nullptr : &kGainNodeTable[i];
}

// Each case looks a row up by source and destination, checks the row's fields, then finds the same
// row again by page and button. The pairs differ in as little as one letter's case or one
// character of the button name: jtooButton is word 0 of 0x7C, j2oButton is word 1.
TEST(GainNodeTable, PairsThatLookAlikeLeadToTheirOwnButtonRegisterAndWord) {
    const struct {
        const char* source;
        const char* destination;
        int page;
        const char* button;
        int subaddress;
        // -1 marks a register that holds a single gain; 0 or 1 picks the gain within a register
        // that holds two, as with a to ab bypass and a to ab, which share 0x4C.
        int word;
        // Differs from the subaddress for two of these nodes: G to f is register 0xCB at position
        // 0xCA, and G to g is 0xCA at 0xCB. Neither number can stand in for the other.
        int position;
    } cases[] = {
        {"j", "o", 2, "jtooButton", 0x7C, 0, 0x7C},
        {"j", "DRCBypass1", 2, "j2oButton", 0x7C, 1, 0x7C},
        {"l", "p", 2, "ltopButton", 0x7D, 0, 0x7D},
        {"l", "DRCBypass2", 2, "l2pButton", 0x7D, 1, 0x7D},
        {"n", "q", 2, "ntoqButton", 0x7E, 0, 0x7E},
        {"n", "DRCBypass3", 2, "n2qButton", 0x7E, 1, 0x7E},
        {"Delay3", "p", 2, "xtopButton", 0x83, -1, 0x83},
        {"x", "o", 2, "x2oButton", 0x82, -1, 0x82},
        {"f", "h,g", 1, "ftohgButton", 0x33, -1, 0x33},
        {"r", "s & t", 2, "r2stButton", 0x89, -1, 0x89},
        {"G", "f", 1, "G2fButton", 0xCB, -1, 0xCA},
        {"G", "g", 1, "G2gButton", 0xCA, -1, 0xCB},
        {"H", "Z", 1, "H2zButton", 0xCF, -1, 0xCF},
        {"a", "ab bypass", 1, "RD1bypassButton", 0x4C, 0, 0x4C},
        {"a", "ab", 1, "RD1gainButton", 0x4C, 1, 0x4C},
        {"f", "ad", 1, "RD3gainButton", 0x4E, 1, 0x4E},
        {"ch1", "u", 2, "ch1touButton", 0x73, 0, 0x73},
        {"BT1", "u", 2, "BT1touButton", 0x73, 1, 0x73},
        {"r", "U", 2, "r2UButton", 0xA1, -1, 0xA1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " to " + c.destination);
        const GainNodeRow* r = Row(c.source, c.destination);
        // Must be fatal, because the lines below dereference the row.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Page, c.page);
        EXPECT_STREQ(r->Button, c.button);
        EXPECT_EQ(r->Subaddress, c.subaddress);
        EXPECT_EQ(r->Word, c.word);
        EXPECT_EQ(r->Position, c.position);
        // Both look-ups have to give the same table index. The assertion above has already ruled
        // out -1, so two failed look-ups cannot pass as a match here.
        EXPECT_EQ(FindGainNodeButton(c.page, c.button), FindGainNode(c.source, c.destination));
    }
}

// Look-ups compare whole strings exactly. Case, a trailing space as in "ab ", and the spacing in
// "h, g" all count, and a button's hint text is no key either: "DRC by 1" is the hint of
// j2oButton, whose destination is DRCBypass1.
TEST(GainNodeTable, PairsAndButtonsThatAreNoNodeFindNothing) {
    const struct {
        const char* source;
        const char* destination;
    } pairs[] = {{"j", "DRC by 1"}, {"x", "p"},  {"f", "h, g"}, {"f", "h & g"}, {"r", "s,t"}, {"g", "G"},
                 {"G", "F"},        {"g", "f"},  {"H", "z"},    {"a", "ab "},   {"Ch1", "u"}, {"", ""},
                 {"A", "A"},        {"RD1", "bypass"}};
    for (const auto& p : pairs)
        EXPECT_EQ(FindGainNode(p.source, p.destination), -1) << p.source << " to " << p.destination;

    // Page and button name form the key together. A2aButton is a node on page 1, yet it finds
    // nothing on pages 0, 2 and 3, and j2oButton is known on page 2 only.
    const struct {
        int page;
        const char* button;
    } buttons[] = {{1, "j2oButton"}, {2, "A2aButton"}, {1, "G4Button"}, {1, "H6Button"},
                   {1, "BQ4Button1"}, {2, "a2aButton"}, {3, "A2aButton"}, {0, "A2aButton"}};
    for (const auto& b : buttons) EXPECT_EQ(FindGainNodeButton(b.page, b.button), -1) << b.page << b.button;
}

TEST(GainNodeTable, MixersRunInRegisterOrder) {
    // Input mixer: rows 0-35 are A to a ... F to f at 0x01-0x24.
    const char* inputs = "ABCDEF";
    const char* nodes = "abcdef";
    // Six destinations for each source, so i / 6 picks the source and i % 6 the destination. Row
    // 35 gives F to f at 1 + 35 = 0x24. Code that indexes these rows directly depends on this
    // order.
    for (int i = 0; i < 36; ++i) {
        const GainNodeRow& r = kGainNodeTable[i];
        EXPECT_EQ(r.Subaddress, 1 + i) << i;
        EXPECT_EQ(std::string(r.Source), std::string(1, inputs[i / 6])) << i;
        EXPECT_EQ(std::string(r.Destination), std::string(1, nodes[i % 6])) << i;
    }
    // Output mixer: the last 24 rows, z y x r each from Z down to U, 0x8A-0xA1.
    const char* sources = "zyxr";
    const char* outputs = "ZYXWVU";
    for (int i = 0; i < 24; ++i) {
        // Counted back from the end of the table, so rows added in the middle do not disturb this
        // check. For i = 23 the row is r to U at 0x8A + 23 = 0xA1.
        const GainNodeRow& r = kGainNodeTable[kGainNodeCount - 24 + i];
        EXPECT_EQ(r.Subaddress, 0x8A + i) << i;
        EXPECT_EQ(std::string(r.Source), std::string(1, sources[i / 6])) << i;
        EXPECT_EQ(std::string(r.Destination), std::string(1, outputs[i % 6])) << i;
        // Buttons stand from U at the top, 12 pixels apart.
        EXPECT_EQ(r.Left, 483);
        // The destinations run from Z down to U while the buttons run the other way, hence 5 - i %
        // 6. In the z group, Z (i = 0) sits at 61 + 60 = 121 and U (i = 5) at 61.
        EXPECT_EQ(r.Top, (i / 6 == 0 ? 61 : i / 6 == 1 ? 162 : i / 6 == 2 ? 262 : 372) + 12 * (5 - i % 6)) << i;
    }
}

// These places and sizes break the regular 12 by 12 grid or carry a hint that does not follow from
// the node's names, so they are pinned one by one. An empty hint, as for btohButton, is a valid
// value.
TEST(GainNodeTable, ButtonPlacesOfTheOddOnes) {
    const struct {
        int page;
        const char* button;
        int left, top, width, height;
        const char* hint;
    } cases[] = {
        {1, "A2dButton", 134, 0, 11, 11, "A to d"},     {1, "A2aButton", 134, 11, 10, 12, "A to a"},
        {1, "G2gButton", 134, 408, 12, 10, "G to g"},   {1, "G2fButton", 134, 394, 12, 12, "G to f"},
        {1, "H2zButton", 166, 489, 12, 12, "H to Z"},   {1, "E2dButton", 134, 323, 12, 12, "E to d"},
        {1, "F2aButton", 166, 329, 12, 12, "F to a"},   {1, "btohButton", 459, 245, 12, 12, ""},
        {1, "ftohgButton", 432, 245, 12, 12, "f to h & g"}, {1, "RD2gainButton", 530, 269, 12, 12, "Rd2 gain"},
        {2, "j2oButton", 257, 27, 12, 12, "DRC by 1"},  {2, "jtooButton", 288, 52, 12, 12, "j to o"},
        {2, "xtopButton", 289, 276, 12, 12, "x to p"},  {2, "r2stButton", 338, 142, 12, 12, "r to s,t"},
        {2, "Dither3toqButton", 284, 455, 12, 12, "Dither3 to q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const int i = FindGainNodeButton(c.page, c.button);
        // Stops the test before a failed look-up could index the table with -1.
        ASSERT_GE(i, 0);
        const GainNodeRow& r = kGainNodeTable[i];
        EXPECT_EQ(r.Left, c.left);
        EXPECT_EQ(r.Top, c.top);
        EXPECT_EQ(r.Width, c.width);
        EXPECT_EQ(r.Height, c.height);
        EXPECT_STREQ(r.Hint, c.hint);
    }
}

// Every byte of the map differs, so a row that reads the wrong entry or word
// gives another value than the per-node member.
void FillDistinct(TConfigData7100Form& map) {
    // Starts at byte 1 because byte 0 of an entry is its subaddress, which must stay intact. At
    // position 0x4C word 0 begins with 76 * 7 + 29 = 561, cut to 0x31, and word 1 with 532 + 145 =
    // 677, cut to 0xA5, so mixing up the two words shows.
    for (int p = 0; p < 256; ++p)
        for (int i = 1; i < map.SizeAt(p); ++i) map.EntryAt(p)[i] = static_cast<std::uint8_t>(p * 7 + i * 29);
}

// Finds a row by node name and word together, as the two gains of one register share the name.
// Pass -1 as the word for a single-gain register.
const GainNodeRow& RowOfNode(const char* node, int word) {
    for (const GainNodeRow& r : kGainNodeTable)
        if (std::string(r.Node) == node && r.Word == word) return r;
    // Records a failure without ending the test; row 0 is then returned only so that the reference
    // stays valid.
    ADD_FAILURE() << "no row for " << node << " word " << word;
    return kGainNodeTable[0];
}

TEST(GainNodeTable, RowAccessorsAgreeWithTheMapsPerNodeMembers) {
    TConfigData7100Form map(0x68);
    FillDistinct(map);
    // Both maps start out the same and get the same gains, one through the named members and one
    // through the table rows. The byte comparison at the end then shows any write that landed
    // elsewhere.
    TConfigData7100Form byName(0x68), byRow(0x68);
    // Counts one for each gain the register list expands to. Comparing it with the table size
    // catches a row that no register in the list accounts for.
    int checked = 0;
// Registers without a gain have no row, so they expand to nothing.
#define QVN_CHECK_Data(name)
#define QVN_CHECK_Gain1(name)                                                                      \
    {                                                                                              \
        const GainNodeRow& r = RowOfNode(#name, -1);                                               \
        EXPECT_EQ(qvn::family2::GainOfNode(map, r), map.GainOf##name()) << #name;                  \
        EXPECT_EQ(qvn::family2::SubaddressOfNode(map, r), map.SubaddressOf##name()) << #name;      \
        byName.SetGainOf##name("-0.3");                                                            \
        qvn::family2::SetGainOfNode(byRow, r, "-0.3");                                             \
        ++checked;                                                                                 \
    }
// The two words get different gains, so a setter that ignores or swaps the word leaves byRow
// different from byName.
#define QVN_CHECK_Gain2(name)                                                                      \
    for (int w = 0; w < 2; ++w) {                                                                  \
        const GainNodeRow& r = RowOfNode(#name, w);                                                \
        EXPECT_EQ(qvn::family2::GainOfNode(map, r), map.GainOf##name(w)) << #name << w;            \
        EXPECT_EQ(qvn::family2::SubaddressOfNode(map, r), map.SubaddressOf##name()) << #name;      \
        byName.SetGainOf##name(w, w ? "1.25" : "-2.5");                                            \
        qvn::family2::SetGainOfNode(byRow, r, w ? "1.25" : "-2.5");                                \
        ++checked;                                                                                 \
    }
// The value column of the register list is pasted into the macro name and so selects the check. A
// new kind of value does not compile here until it has its own QVN_CHECK_ macro.
#define QVN_CHECK_ROW(pos, sub, data, name, use, value, xfer, file) QVN_CHECK_##value(name)
    QVN_REGISTERS(QVN_CHECK_ROW)
#undef QVN_CHECK_ROW
#undef QVN_CHECK_Gain2
#undef QVN_CHECK_Gain1
#undef QVN_CHECK_Data
    EXPECT_EQ(checked, kGainNodeCount);
    // Covers every position and byte 0 too, so a write that strays into an unrelated register or
    // over a subaddress is found. The assertion stops at the first difference.
    for (int p = 0; p < 256; ++p)
        for (int i = 0; i < map.SizeAt(p); ++i) ASSERT_EQ(byRow.EntryAt(p)[i], byName.EntryAt(p)[i]) << p << " " << i;
}

// Setting a gain changes only the map; SendRegister then writes the register in one frame,
// including a second word that was not touched.
TEST(GainNodeTable, StoredNodeGoesOutAsItsWholeRegister) {
    qvn::test::SimBus bus;
    bus.board.AddChip(0x68);
    bus.board.SetTracing(false);
    TConfigData7100Form map(0x68);
    const std::uint8_t oldGain[] = {0x00, 0x12, 0x34, 0x56};
    // Byte 0 is the subaddress, bytes 1 to 4 hold word 0 and bytes 5 to 8 word 1. This puts the
    // old gain in word 1, where it has to survive the change of word 0.
    std::copy(std::begin(oldGain), std::end(oldGain), map.EntryAt(0x4C) + 5);

    const struct {
        const char* source;
        const char* destination;
        // Chip address, subaddress, then the data. A gain of 0.5 is 0.5 * 2^23 = 0x00400000, high
        // byte first.
        Bytes frame;
    } cases[] = {
        {"G", "f", {0x68, 0xCB, 0x00, 0x40, 0x00, 0x00}},
        {"G", "g", {0x68, 0xCA, 0x00, 0x40, 0x00, 0x00}},
        {"a", "ab bypass", {0x68, 0x4C, 0x00, 0x40, 0x00, 0x00, 0x00, 0x12, 0x34, 0x56}},
        {"j", "DRCBypass1", {0x68, 0x7C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " to " + c.destination);
        bus.board.Clear();
        const GainNodeRow* r = Row(c.source, c.destination);
        ASSERT_NE(r, nullptr);
        qvn::family2::SetGainOfNode(map, *r, "0.5");
        // Takes the subaddress, not the row's position; for G to f those are 0xCB and 0xCA, and
        // sending by position would write the other node's register.
        map.SendRegister(qvn::family2::SubaddressOfNode(map, *r));
        EXPECT_EQ(bus.board.WriteFrames(), std::vector<Bytes>{c.frame});
    }
}

}  // namespace
