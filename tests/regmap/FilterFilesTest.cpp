/*
 * Tests the filter file loader by writing small text files to a scratch directory, loading them by
 * bare name and comparing the data bytes of the whole register map with an expected copy. The
 * helpers build both sides: Body makes the text of a record, while Biquads and Snapshot make the
 * bytes it should leave behind. Comparing every position also catches data that lands in a wrong
 * entry. Failed opens must report the name as status text and leave the map alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regmap/ConfigData7100.h"
#include "support/StatusCapture.h"
#include "support/OddFiles.h"
#include "support/ScratchDir.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

// A body of n data bytes all of value v, written as a filter file has it.
std::string Body(int n, std::uint8_t v) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += digits[v >> 4];
        s += digits[v & 0xF];
        // Four bytes go on a line, like one coefficient word; whatever the count, some white space
        // ends the body, so the next record's tag can follow directly.
        s += (i % 4 == 3) ? '\n' : ' ';
    }
    return s;
}

// Indexed by position and without the subaddress byte, so all[0xB2] holds just the 16 data bytes
// of that entry.
std::vector<Bytes> Snapshot(const TConfigData7100Form& map) {
    std::vector<Bytes> all;
    for (int p = 0; p < 256; ++p) {
        const TRegisterEntry* e = map.EntryAt(p);
        all.emplace_back(e + 1, e + TConfigData7100Form::SizeAt(p));
    }
    return all;
}

struct FilterCase {
    const char* name;
    // What it selects depends on kind: a channel for kind 12, a group of four biquads for kind 4,
    // and a curve block or loudness channel for kind 0.
    int selector;
    int kind;
    std::string text;
    std::vector<std::pair<int, Bytes>> changed;  // everything else stays 0xEE
};

// Expected result of count consecutive records: entry first + i is filled with firstValue + i, so
// swapped records would not compare equal.
std::vector<std::pair<int, Bytes>> Biquads(int first, int count, std::uint8_t firstValue) {
    std::vector<std::pair<int, Bytes>> out;
    for (int i = 0; i < count; ++i) out.push_back({first + i, Bytes(20, static_cast<std::uint8_t>(firstValue + i))});
    return out;
}

}  // namespace

TEST(FilterFileLoad, RecordsGoWhereSelectorAndKindSay) {
    std::string twelve = "! twelve biquads\n";
    const char digits[] = "123456789ABC";
    for (int i = 0; i < 12; ++i) twelve += std::string("Q") + digits[i] + "\n" + Body(20, 0x10 + i);
    std::string four = "/ four biquads\n";
    for (int i = 0; i < 4; ++i) four += std::string("Q") + digits[i] + " " + Body(20, 0x40 + i);
    const std::string curve = "T\n" + Body(16, 0x71) + "K\n" + Body(12, 0x72) + "O\n" + Body(16, 0x73);

    // For kind 12 a channel's biquads start at 0x4F + 12 * (channel - 1), so channel 3 starts at
    // 0x67. The groups of kind 4 do not follow their numbers: group 5 sits at 0x38, before group 2
    // at 0x3C. A curve record cut short after 10 bytes leaves 0x30 in its last six, not the old
    // contents. In the long comment case 255 characters are skipped, and the L after them on the
    // same line counts as a record.
    const FilterCase cases[] = {
        {"twelve, channel 2", 2, 12, twelve, Biquads(0x5B, 12, 0x10)},
        {"twelve, channel 3", 3, 12, twelve, Biquads(0x67, 12, 0x10)},
        {"lower case tag and digit", 1, 12, "qa " + Body(20, 0x5E), {{0x4F + 9, Bytes(20, 0x5E)}}},
        {"four, group 5", 5, 4, four, Biquads(0x38, 4, 0x40)},
        {"four, group 2", 2, 4, four, Biquads(0x3C, 4, 0x40)},
        {"four, group 4", 4, 4, four, Biquads(0x40, 4, 0x40)},
        {"four, group 6", 6, 4, four, Biquads(0x48, 4, 0x40)},
        {"digit outside a group of four", 1, 4, "Q5 " + Body(20, 1) + "Q1 " + Body(20, 2), {{0x34, Bytes(20, 2)}}},
        {"digit outside a channel's twelve", 1, 12, "QD " + Body(20, 1) + "Q2 " + Body(20, 2),
         {{0x50, Bytes(20, 2)}}},
        {"biquads in a kind 0 load", 1, 0, "Q1 " + Body(20, 1) + "L " + Body(20, 2), {{0xA6, Bytes(20, 2)}}},
        {"group outside the kind", 7, 4, four, {}},
        {"channel outside the kind", 4, 12, twelve, {}},
        {"curves of channels 1 and 2", 1, 0, curve,
         {{0xB2, Bytes(16, 0x71)}, {0xB3, Bytes(12, 0x72)}, {0xB4, Bytes(16, 0x73)}}},
        {"selector 2 is the block of channels 1 and 2", 2, 0, curve,
         {{0xB2, Bytes(16, 0x71)}, {0xB3, Bytes(12, 0x72)}, {0xB4, Bytes(16, 0x73)}}},
        {"curves of channel 3", 3, 0, curve,
         {{0xB7, Bytes(16, 0x71)}, {0xB8, Bytes(12, 0x72)}, {0xB9, Bytes(16, 0x73)}}},
        {"curves, selector 4", 4, 0, curve, {}},
        {"loudness of channel 2", 2, 0, "l " + Body(20, 0x22), {{0xAB, Bytes(20, 0x22)}}},
        {"loudness of channel 3", 3, 0, "L " + Body(20, 0x23), {{0xB0, Bytes(20, 0x23)}}},
        {"register record whatever the selector", 9, 4, "X4c " + Body(8, 0x0C), {{0x4C, Bytes(8, 0x0C)}}},
        {"short curve then the next", 1, 0, "T " + Body(10, 0x01) + "K " + Body(12, 0x02),
         {{0xB2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30}}, {0xB3, Bytes(12, 0x02)}}},
        {"both comment marks", 1, 0, "/ L 11\n! L 22\nL " + Body(20, 0x33), {{0xA6, Bytes(20, 0x33)}}},
        {"long comment is read on", 1, 0, "!" + std::string(254, '-') + "L " + Body(20, 0x44) + "\n",
         {{0xA6, Bytes(20, 0x44)}}},
    };
    for (const FilterCase& c : cases) {
        qvn::test::ScratchDir dir;
        dir.Write("case.EQ710X", c.text);
        TConfigData7100Form map(0x68);
        // No case writes 0xEE, so a byte that still holds it was not touched, and even a stray
        // zero is seen.
        for (int p = 0; p < 256; ++p)
            for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i) map.EntryAt(p)[i] = 0xEE;
        std::vector<Bytes> expected = Snapshot(map);
        for (const auto& [position, data] : c.changed) expected[position] = data;
        map.LoadFilterFileNamed(c.selector, c.kind, "case.EQ710X");
        EXPECT_EQ(Snapshot(map), expected) << c.name;
    }
}

TEST(FilterFileLoad, RegisterRecordForTheMuteSetsTheFlags) {
    qvn::test::ScratchDir dir;
    dir.Write("mute.DR710X", "Xf0 00 00 00 03\n");
    TConfigData7100Form map(0x68);
    // The case of the letters differs from the file on disk, so the loader has to find the name
    // regardless of case. The last byte 0x03 has bits 0 and 1 set, which mute channels 1 and 2.
    map.LoadFilterFileNamed(1, 0, "MUTE.dr710x");
    EXPECT_EQ(map.Ch1Muted(), 1);
    EXPECT_EQ(map.Ch2Muted(), 1);
    EXPECT_EQ(map.Ch3Muted(), 0);
    EXPECT_EQ(map.AllMuted(), 0);
}

TEST(FilterFileLoad, NamesOfNoRegularFileCannotBeOpened) {
    qvn::test::ScratchDir dir;
    TConfigData7100Form map(0x68);
    const auto before = Snapshot(map);
    for (const auto& odd : qvn::test::NotRegularFiles(dir)) {
        SCOPED_TRACE(odd.what);
        // A new capture for each name, so exactly one message is expected per failed load.
        qvn::test::StatusCapture status;
        map.LoadFilterFileNamed(1, 12, odd.name);
        EXPECT_EQ(status.texts, (std::vector<std::string>{"Error: " + odd.name}));
        EXPECT_EQ(Snapshot(map), before);
    }
}

TEST(FilterFileLoad, MissingFileShowsTheName) {
    qvn::test::ScratchDir dir;
    qvn::test::StatusCapture status;
    TConfigData7100Form map(0x68);
    const auto before = Snapshot(map);
    map.LoadFilterFileNamed(1, 0, "NONE.LD710X");
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Error: NONE.LD710X"}));
    EXPECT_EQ(Snapshot(map), before);
}
