/*
 * Saves register maps to files and loads written or saved files back, comparing file bytes, map
 * data, mute flags and status messages. The helpers fill a map with a pattern or a marker and copy
 * its data bytes out by position, so a test can compare the whole map before and after a load.
 * Position and chip register number differ at 0xCA and 0xCB, which are swapped, and the
 * expectations keep the two apart. A ScratchDir has to exist before a relative name is used, and a
 * StatusCapture before the call whose message it collects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <cstdio>
#include <string>
#include <vector>

#include "regmap/ConfigData7100.h"
#include "regmap/RegisterFileStreams.h"
#include "support/OddFiles.h"
#include "support/SimBoard.h"
#include "support/StatusCapture.h"
#include "support/ScratchDir.h"
#include "support/WriteFailures.h"

namespace {

// Every data byte of the map different from its neighbours, so a byte in the
// wrong place shows.
void FillPattern(TConfigData7100Form& map, int seed) {
    // Counting starts at 1 because byte 0 of an entry holds its subaddress, which must stay as it
    // is. With seed 0, data byte 1 at position 2 becomes 2 * 7 + 13 = 27 and data byte 2 becomes
    // 40. Maps filled with seeds 1 and 2 differ by one in each data byte.
    for (int p = 0; p < 256; ++p)
        for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i)
            map.EntryAt(p)[i] = static_cast<std::uint8_t>(p * 7 + i * 13 + seed);
}

// Used with 0xEE as a marker, which differs from the zeros of a fresh map and from the 0x30 that a
// short record leaves, so an untouched entry can be told from a loaded one.
void FillWith(TConfigData7100Form& map, std::uint8_t value) {
    for (int p = 0; p < 256; ++p)
        for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i) map.EntryAt(p)[i] = value;
}

// SizeAt counts the subaddress byte too: a four-byte register has size 5 and gives four bytes
// here.
std::vector<std::uint8_t> DataOf(const TConfigData7100Form& map, int position) {
    const TRegisterEntry* e = map.EntryAt(position);
    return std::vector<std::uint8_t>(e + 1, e + TConfigData7100Form::SizeAt(position));
}

// The result is indexed by position, not by register number: after a load of "Xcb" the new bytes
// are in element 0xCA.
std::vector<std::vector<std::uint8_t>> Snapshot(const TConfigData7100Form& map) {
    std::vector<std::vector<std::uint8_t>> all;
    for (int p = 0; p < 256; ++p) all.push_back(DataOf(map, p));
    return all;
}

// The mask keeps the value to two digits, so digits and terminator fit the four characters. Lower
// case matters, since the result is compared with the saved text byte for byte.
std::string Hex2(int v) {
    char b[4];
    std::snprintf(b, sizeof b, "%02x", v & 0xFF);
    return b;
}

// Saved positions in file order, written out from the file format rather
// than taken from the code under test.
std::vector<int> SavedPositionsInFileOrder() {
    // Left out are 0xC8, 0xC9, 0xD2 to 0xEA, 0xEC, 0xED and 0xFD to 0xFF, 32 positions, which
    // leaves 224 records. 0xF9 goes first and is therefore skipped in the later run.
    std::vector<int> order{0xF9};
    for (int p = 0x00; p <= 0xC7; ++p) order.push_back(p);
    for (int p = 0xCA; p <= 0xD1; ++p) order.push_back(p);
    order.push_back(0xEB);
    for (int p = 0xEE; p <= 0xF8; ++p) order.push_back(p);
    for (int p = 0xFA; p <= 0xFC; ++p) order.push_back(p);
    return order;
}

using qvn::test::StatusCapture;

}  // namespace

TEST(RegisterFileSave, FileIsByteExact) {
    qvn::test::ScratchDir dir;
    TConfigData7100Form map(0x68);
    FillPattern(map, 0);
    map.SaveRegisterFile("all.cfg");
    const std::string saved = dir.Read("all.cfg");

    std::string expected;
    for (int p : SavedPositionsInFileOrder()) {
        // The header names the chip register while the data come from the position, so the pair is
        // swapped in the name alone and the order of positions stays.
        const int sub = p == 0xCA ? 0xCB : p == 0xCB ? 0xCA : p;
        expected += "X" + Hex2(sub) + " \r\n";
        const std::vector<std::uint8_t> data = DataOf(map, p);
        for (std::size_t i = 0; i < data.size(); ++i) {
            expected += Hex2(data[i]) + " ";
            // The saved records hold multiples of four data bytes, so this also ends the last line
            // of a record.
            if ((i + 1) % 4 == 0) expected += "\r\n";
        }
    }
    EXPECT_EQ(saved, expected);
    // 224 headers of 6 bytes make 1344, 2236 data bytes at three characters 6708, and 559 data
    // line ends of two bytes 1118, together 9170. The line feeds are 224 + 559 = 783. These fixed
    // numbers also catch a mistake in the expected text itself.
    EXPECT_EQ(saved.size(), 9170u);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 783);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), 'X'), 224);
    EXPECT_EQ(saved.rfind("Xf9 \r\n", 0), 0u);
    // Node G to f (position 0xCA) is chip register 0xCB and comes first.
    EXPECT_LT(saved.find("Xcb "), saved.find("Xca "));
    // From "Xca " on: 4 characters of header, 2 of line end, then four bytes at three characters
    // and a line end, 14.
    EXPECT_EQ(saved.find("Xcc "), saved.find("Xca ") + 4 + 2 + 14);
}

// The 0x4C that leads the buffer sits in the subaddress place and is not data. The eight bytes
// after it must come out as two lines of four.
TEST(RegisterFileSave, RecordLayout) {
    qvn::test::ScratchDir dir;
    TConfigData7100Form map(0x68);
    const std::uint8_t bytes[9] = {0x4C, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00};
    map.StoreRegister(0x4C, bytes);
    map.SaveRegisterFile("one.cfg");
    const std::string saved = dir.Read("one.cfg");
    EXPECT_NE(saved.find("X4c \r\n00 80 00 00 \r\n00 40 00 00 \r\nX4d "), std::string::npos);
    // A zero map is 9,170 bytes as well: every byte takes three characters.
    TConfigData7100Form zero(0x68);
    zero.SaveRegisterFile("zero.cfg");
    EXPECT_EQ(dir.Read("zero.cfg").size(), 9170u);
}

TEST(RegisterFileSave, SaveThenLoadIntoAFreshMap) {
    qvn::test::ScratchDir dir;
    TConfigData7100Form source(0x68);
    FillPattern(source, 5);
    source.SaveRegisterFile("round.cfg");

    TConfigData7100Form target(0x68);
    // Without the marker, a position missing from the file could not be told from one loaded with
    // zeros.
    FillWith(target, 0xEE);
    target.LoadRegisterFile("round.cfg");

    const std::vector<int> saved = SavedPositionsInFileOrder();
    for (int p = 0; p < 256; ++p) {
        const bool isSaved = std::find(saved.begin(), saved.end(), p) != saved.end();
        if (isSaved)
            EXPECT_EQ(DataOf(target, p), DataOf(source, p)) << "position " << p;
        else
            EXPECT_EQ(DataOf(target, p), std::vector<std::uint8_t>(TConfigData7100Form::SizeAt(p) - 1, 0xEE))
                << "position " << p;
    }
    // A load replaces data bytes, not the register number kept in byte 0, so position 0xCA still
    // stands for 0xCB.
    EXPECT_EQ(target.SubaddressOfG2f(), 0xCB);
}

// The message repeats the name as given, so an empty name leaves the bare prefix.
TEST(RegisterFileSave, FailureIsReported) {
    qvn::test::ScratchDir dir;
    StatusCapture status;
    TConfigData7100Form map(0x68);
    map.SaveRegisterFile("no such folder/x.cfg");
    map.SaveRegisterFile("");
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Error: no such folder/x.cfg", "Error: "}));
}

// The file opens, but the bytes never reach it.
TEST(RegisterFileSave, WriteFailureAfterTheOpenIsReported) {
    // /dev/full is a Linux device that can be opened but fails writes for lack of space. A writer
    // that checked the open alone would report nothing here.
    StatusCapture status;
    TConfigData7100Form map(0x68);
    map.SaveRegisterFile("/dev/full");
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Error: /dev/full"}));
}

// SAVE over a file that was there: when the new file cannot be written
// whole, the old one stays byte for byte, and the failure is reported.
TEST(RegisterFileSave, AFailedSaveKeepsTheOldFile) {
    TConfigData7100Form old(0x68);
    FillPattern(old, 1);
    TConfigData7100Form map(0x68);
    FillPattern(map, 2);
    for (const auto& c : qvn::test::FailingWriteSteps()) {
        SCOPED_TRACE(c.name);
        qvn::test::ScratchDir dir;
        old.SaveRegisterFile("page.cfg");
        const std::string before = dir.Read("page.cfg");
        ASSERT_EQ(before.size(), 9170u);
        // Listing the folder before and after shows a temporary file left behind by a failed save,
        // which the contents of page.cfg would not reveal.
        const auto entries = qvn::test::FolderEntries(dir.Path());
        StatusCapture status;
        // Set up after the old file is saved, since that save has to succeed. It ends with the
        // loop pass, so the next pass can write its old file again.
        qvn::test::FailingWrites fail(c.step);
        map.SaveRegisterFile("page.cfg");
        EXPECT_EQ(status.texts, (std::vector<std::string>{"Error: page.cfg"}));
        EXPECT_EQ(dir.Read("page.cfg"), before);
        EXPECT_EQ(qvn::test::FolderEntries(dir.Path()), entries);
    }

    qvn::test::ScratchDir dir;
    qvn::test::FullDisk disk(dir);
    // Where no small disk can be mounted, the rest is skipped; the simulated failures above have
    // already been checked by then.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    old.SaveRegisterFile("full/page.cfg");
    const std::string before = dir.Read("full/page.cfg");
    disk.Fill();
    StatusCapture status;
    map.SaveRegisterFile("full/page.cfg");
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Error: full/page.cfg"}));
    EXPECT_EQ(dir.Read("full/page.cfg"), before);
    // "filler" is what Fill left to use up the space; any third name would be a leftover of the
    // failed save.
    EXPECT_EQ(qvn::test::FolderEntries(disk.Path()), (std::set<std::string>{"page.cfg", "filler"}));
}

// A register file holds one record per register at most; a file far longer
// is refused as one that cannot be opened, before anything of it is read,
// by every load of register and filter files.
TEST(RegisterFileLoad, AFileLongerThanTheBoundIsRefusedUnread) {
    qvn::test::ScratchDir dir;
    qvn::test::SimBus bus;
    bus.board.AddChip(0x68);
    const std::string record = "Xf2 \n11 22 33 44 \n";
    // Sparse files: the tail reads as zero bytes, which the reader drops.
    const struct {
        const char* name;
        std::uintmax_t size;
        bool loads;
    } cases[] = {
        {"bound.cfg", qvn::regmap::kMaxFileBytes, true},
        {"over.cfg", qvn::regmap::kMaxFileBytes + 1, false},
        {"huge.cfg", std::uintmax_t{100} << 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write(c.name, record);
        // Growing the file after the record is written keeps a valid record at its start. Had an
        // oversized file been read even in part, register 0xF2 would change and the snapshot
        // comparison below would fail.
        std::filesystem::resize_file(dir.Path() / c.name, c.size);
        TConfigData7100Form map(0x68);
        const auto before = Snapshot(map);
        StatusCapture status;
        map.LoadRegisterFile(c.name);
        map.LoadFilterFileNamed(1, 0, c.name);
        if (c.loads) {
            EXPECT_TRUE(status.texts.empty());
            EXPECT_EQ(DataOf(map, 0xF2), (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44}));
            continue;
        }
        bus.board.Clear();
        map.LoadAndSend(c.name);
        map.LoadAndBlockSend(c.name);
        const std::string error = std::string("Error: ") + c.name;
        // Four messages: two from the loads before the size check and two from the sending loads
        // after it.
        EXPECT_EQ(status.texts, (std::vector<std::string>(4, error)));
        EXPECT_EQ(Snapshot(map), before);
        EXPECT_TRUE(bus.board.Transfers().empty());
    }
}

namespace {

struct LoadCase {
    const char* name;
    std::string text;
    // position -> data bytes expected after the load; every other entry
    // keeps the marker 0xEE.
    std::vector<std::pair<int, std::vector<std::uint8_t>>> changed;
};

}  // namespace

TEST(RegisterFileLoad, ReaderRules) {
    // The 254 dashes use up the comment limit, so "X01" is read as ordinary text and starts a
    // record, although it stands on the comment's line.
    const std::string longComment = "/" + std::string(254, '-') + "X01 01 02 03 04\n";
    // Some results need working out. In "not hexadecimal" a G counts as 0x59 and the halves are
    // joined by OR: 1G gives 0x10 | 0x59 = 0x59, and GG gives 0x5D9, cut to 0xD9. In "ends inside
    // a record" the lone digit 2 is dropped and its byte stays 0x30. In the first case 40 of the
    // 60 ones fill the 20 bytes of 0xAB and the rest is passed over.
    const LoadCase cases[] = {
        {"upper and lower case", "x4C 00 80 00 00 00 40 00 00\nXaB " + std::string(20 * 3, '1'),
         {{0x4C, {0x00, 0x80, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00}},
          {0xAB, std::vector<std::uint8_t>(20, 0x11)}}},
        {"byte split over lines", "X01 \n1\n2 3 4 5\n6 78",
         {{0x01, {0x12, 0x34, 0x56, 0x78}}}},
        {"crossed pair", "Xcb 01 02 03 04 Xca 05 06 07 08",
         {{0xCA, {1, 2, 3, 4}}, {0xCB, {5, 6, 7, 8}}}},
        {"record no file may set", "Xd5 11 22 33 44 \nX01 01 02 03 04\nXfe 11 22\nX02 05 06 07 08",
         {{0x01, {1, 2, 3, 4}}, {0x02, {5, 6, 7, 8}}}},
        {"loaded though never saved", "Xc8 01 02 03 04 Xed 01 02 03 04 05 06 07 08",
         {{0xC8, {1, 2, 3, 4}}, {0xED, {1, 2, 3, 4, 5, 6, 7, 8}}}},
        {"short record", "X01 11 22 \nX02 01 02 03 04",
         {{0x01, {0x11, 0x22, 0x30, 0x30}}, {0x02, {1, 2, 3, 4}}}},
        {"long record", "X01 11 22 33 44 55 66\nX02 01 02 03 04",
         {{0x01, {0x11, 0x22, 0x33, 0x44}}, {0x02, {1, 2, 3, 4}}}},
        {"ends inside a record", "X01 11 2", {{0x01, {0x11, 0x30, 0x30, 0x30}}}},
        {"ends after the tag", "X01 01 02 03 04 X", {{0x01, {1, 2, 3, 4}}}},
        {"ends after one header digit", "X0", {}},
        {"not hexadecimal", "X01 G0 0G 1G GG", {{0x01, {0x90, 0x59, 0x59, 0xD9}}}},
        {"twice", "X01 01 02 03 04\nX01 05 06 07 08", {{0x01, {5, 6, 7, 8}}}},
        {"comments only", "/ X01 01 02 03 04\n/ nothing here\n", {}},
        {"text between records", "left over words\nX01 01 02 03 04", {{0x01, {1, 2, 3, 4}}}},
        {"long comment", longComment, {{0x01, {1, 2, 3, 4}}}},
        {"empty", "", {}},
    };
    for (const LoadCase& c : cases) {
        qvn::test::ScratchDir dir;
        dir.Write("case.cfg", c.text);
        TConfigData7100Form map(0x68);
        FillWith(map, 0xEE);
        // Starting from the marked map makes each case check the 256 positions, so a record that
        // lands in a wrong place fails as well.
        std::vector<std::vector<std::uint8_t>> expected = Snapshot(map);
        for (const auto& [position, data] : c.changed) expected[position] = data;
        map.LoadRegisterFile("case.cfg");
        const auto got = Snapshot(map);
        for (int p = 0; p < 256; ++p) EXPECT_EQ(got[p], expected[p]) << c.name << ", position " << p;
    }
}

// The flags follow the last data byte: bit 0 is channel 1, bit 1 channel 2, bit 2 channel 3. 0x05
// is binary 101 and mutes channels 1 and 3. The third case shows that 0xFF in the other three
// bytes does not count as mute all.
TEST(RegisterFileLoad, MuteRecordSetsTheMuteFlags) {
    struct Case {
        const char* text;
        std::uint8_t ch1, ch2, ch3, all;
    } cases[] = {
        {"Xf0 00 00 00 05", 1, 0, 1, 0},
        {"Xf0 00 00 00 ff", 1, 1, 1, 1},
        {"Xf0 ff ff ff 02", 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        qvn::test::ScratchDir dir;
        dir.Write("mute.cfg", c.text);
        TConfigData7100Form map(0x68);
        // Muting first means the zeros expected below have to come from the load and not from a
        // fresh map.
        map.EncodeMuteAll(true);
        map.LoadRegisterFile("mute.cfg");
        EXPECT_EQ(map.Ch1Muted(), c.ch1) << c.text;
        EXPECT_EQ(map.Ch2Muted(), c.ch2) << c.text;
        EXPECT_EQ(map.Ch3Muted(), c.ch3) << c.text;
        EXPECT_EQ(map.AllMuted(), c.all) << c.text;
    }
    // Other registers never touch the flags.
    qvn::test::ScratchDir dir;
    dir.Write("other.cfg", "Xf1 ff ff ff ff");
    TConfigData7100Form map(0x68);
    map.LoadRegisterFile("other.cfg");
    EXPECT_EQ(map.AllMuted(), 0);
    EXPECT_EQ(map.Ch1Muted(), 0);
}

TEST(RegisterFileLoad, MissingFileShowsTheNameAndChangesNothing) {
    qvn::test::ScratchDir dir;
    StatusCapture status;
    TConfigData7100Form map(0x68);
    FillPattern(map, 3);
    const auto before = Snapshot(map);
    // Names of any length appear whole.
    const std::string longName = std::string(100, 'n') + ".cfg";
    map.LoadRegisterFile("missing.cfg");
    // The 104-character name would show a message buffer of fixed size that cuts the text.
    map.LoadRegisterFile(longName);
    map.LoadRegisterFile("");
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Error: missing.cfg", "Error: " + longName, "Error: "}));
    EXPECT_EQ(Snapshot(map), before);
}

// A folder, a pipe or a device is a file that cannot be opened, by all
// three loads: no wait for a writer, no endless read, nothing sent.
TEST(RegisterFileLoad, NamesOfNoRegularFileCannotBeOpened) {
    // The pattern gives the map contents that a load clearing it before a failed open would
    // destroy.
    qvn::test::ScratchDir dir;
    TConfigData7100Form map(0x68);
    FillPattern(map, 5);
    const auto before = Snapshot(map);
    for (const auto& odd : qvn::test::NotRegularFiles(dir)) {
        SCOPED_TRACE(odd.what);
        StatusCapture status;
        map.LoadRegisterFile(odd.name);
        map.LoadAndSend(odd.name);
        map.LoadAndBlockSend(odd.name);
        const std::string error = "Error: " + odd.name;
        EXPECT_EQ(status.texts, (std::vector<std::string>{error, error, error}));
        EXPECT_EQ(Snapshot(map), before);
    }
}

TEST(RegisterFileLoad, CrLfAndCaseOfTheName) {
    qvn::test::ScratchDir dir;
    // The "\x1a" escape ends at the X, which is no hex digit, so the file holds a Ctrl-Z followed
    // by a record. That record must not be read, and 0x02 keeps the zeros of a fresh map.
    dir.Write("Mixed.CFG", "X01 \r\n01 02 03 04 \r\n\x1aX02 05 06 07 08");
    TConfigData7100Form map(0x68);
    map.LoadRegisterFile("MIXED.CFG");
    EXPECT_EQ(DataOf(map, 0x01), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(DataOf(map, 0x02), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}
