// The second-family sample set of data/ (written by tools/gen_family2_samples.py):
// the demo file and the list files name only files that are there, every
// register file they name loads into a chip's map and sends exactly its
// records, the fixed register files of the demo panel set what their names
// promise, and every filter file loads into the registers its records name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ZOPPageFixture.h"
#include "app/AppFixture.h"
#include "family2/DemoActionsFixture.h"
#include "family2/DemoFiles.h"
#include "family2/GainNodeTable.h"
#include "family2/ZOPPageDiagram.h"
#include "platform/system/Files.h"
#include "regmap/ConfigData7100.h"
#include "regmap/RegisterTable.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"
#include "support/StatusCapture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Calls = std::vector<std::string>;
using qvn::test::StatusCapture;

// Opened as binary so that the CR LF pairs reach the checks unchanged. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// True only for a regular file of exactly this name; a folder of the same name does not count.
bool InData(const std::string& name) { return fs::is_regular_file(qvn::test::SampleDataDir() / name); }

// A record of a register or filter file, read here on the files' own terms
// (CR LF lines; "/" comment lines; a header line such as "Xa2", "L", "Q1"
// or "T"; then lines of hexadecimal pairs), not by the map's reader.
struct Record {
    // The header line without its trailing blanks, for instance "Xa2".
    std::string header;
    // The bytes of all hexadecimal lines up to the next header, joined in file order.
    Bytes data;
};

// Returns the records in file order and keeps duplicates, so callers can check order and
// repetition. Format errors are reported as test failures while reading, and the records read up
// to then are still returned.
std::vector<Record> Records(const std::string& name) {
    const std::string text = ReadBytes(qvn::test::SampleDataDir() / name);
    std::vector<Record> records;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << name << ": every line ends with CR LF";
        // The expectation above does not stop the function, so the loop has to end here; whatever
        // follows the last CR LF is not parsed.
        if (end == std::string::npos) break;
        std::string line = text.substr(pos, end - pos);
        pos = end + 2;
        if (line.empty() || line[0] == '/') continue;
        // Two leading hexadecimal digits mark a line of bytes, and anything else is a header.
        // "Xa2", "Q1" and "L" fail on their first character; "00 40 00 00" passes. The casts are
        // needed because isxdigit is undefined for negative char values.
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.size() >= 2 &&
            std::isxdigit(static_cast<unsigned char>(line[1]))) {
            EXPECT_FALSE(records.empty()) << name << ": bytes before the first header";
            // Without a record to append to, back() would be undefined, so the line is skipped
            // after the failure is noted.
            if (records.empty()) continue;
            std::istringstream pairs(line);
            std::string pair;
            while (pairs >> pair) records.back().data.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
            continue;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // The trailing blanks are gone by now, so tests can compare the header's length and text
        // exactly.
        records.push_back({line, {}});
    }
    return records;
}

// Drops the leading letter and reads the rest as hexadecimal: "Xa2" gives 0xA2. It is meant for
// register files; a header of one letter, such as "L", leaves nothing to convert and stoul throws.
int SubaddressOf(const Record& r) { return static_cast<int>(std::stoul(r.header.substr(1), nullptr, 16)); }

// Gives access by subaddress, at the price of the file order; if a subaddress came twice, the
// later record would win. Tests that care about order use Subaddresses instead.
std::map<int, Bytes> BySubaddress(const std::vector<Record>& records) {
    std::map<int, Bytes> out;
    for (const Record& r : records) out[SubaddressOf(r)] = r.data;
    return out;
}

// Keeps file order and duplicates, so comparing the result with Range checks completeness, order
// and uniqueness at once.
std::vector<int> Subaddresses(const std::vector<Record>& records) {
    std::vector<int> out;
    for (const Record& r : records) out.push_back(SubaddressOf(r));
    return out;
}

// Both ends are included: Range(0xB1, 0xBA) has ten values.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int s = first; s <= last; ++s) out.push_back(s);
    return out;
}

// Reads the index-th four-byte word, most significant byte first. The shifts are done unsigned and
// only the result is made signed, so FF 80 00 00 becomes -0x00800000, which is -1.0 in 5.23. Data
// that is too short makes at() throw instead of reading past the end.
std::int32_t Word(const Bytes& data, std::size_t index) {
    const std::size_t i = 4 * index;
    return static_cast<std::int32_t>(std::uint32_t(data.at(i)) << 24 | std::uint32_t(data.at(i + 1)) << 16 |
                                     std::uint32_t(data.at(i + 2)) << 8 | std::uint32_t(data.at(i + 3)));
}

constexpr std::int32_t kOne = 0x00800000;  // 1.0 in 5.23

// An entry has one leading byte before its data, and SizeAt counts that byte too. Hence the copy
// starts at e + 1 and holds SizeAt(position) - 1 bytes. The argument is a position in the map, not
// a subaddress.
Bytes DataOf(const TConfigData7100Form& map, int position) {
    const TRegisterEntry* e = map.EntryAt(position);
    return Bytes(e + 1, e + TConfigData7100Form::SizeAt(position));
}

// Gives the data bytes values that depend on position and index, so that a load which misses an
// entry or writes into the wrong one shows up. Position 0x4F, byte 1 gets 79 * 5 + 1 = 396, kept
// as 0x8C. The leading byte of each entry is left alone.
void FillPattern(TConfigData7100Form& map) {
    for (int p = 0; p < 256; ++p)
        for (int i = 1; i < TConfigData7100Form::SizeAt(p); ++i) map.EntryAt(p)[i] = static_cast<std::uint8_t>(p * 5 + i);
}

// Copies the data of all 256 entries, indexed by position, so that two states of a map can be
// compared as a whole.
std::vector<Bytes> Snapshot(const TConfigData7100Form& map) {
    std::vector<Bytes> all;
    for (int p = 0; p < 256; ++p) all.push_back(DataOf(map, p));
    return all;
}

// What the demo panel would do, written down as text. Register loads can
// also go to two register maps, as the panel's loads do.
class SampleActions : public qvn::test::RecordingDemoActions {
public:
    // True stands for the 2.1 set-up with its three trims, false for 5.1 with six, as the default
    // demo test shows.
    explicit SampleActions(bool three) : RecordingDemoActions(three) {}
    // The base class writes down the call first; the file then goes to the first chip's map, if a
    // test has set one.
    void LoadConfigDev1(const std::string& name) override {
        RecordingDemoActions::LoadConfigDev1(name);
        Load(name, dev1);
    }
    void LoadConfigDev2(const std::string& name) override {
        RecordingDemoActions::LoadConfigDev2(name);
        Load(name, dev2);
    }
    void LoadListFile(const std::string& name) override {
        lists.push_back(name);
        RecordingDemoActions::LoadListFile(name);
    }

    // The names in the order of loading, for both chips together. A file loaded for both chips
    // stands here twice.
    std::vector<std::string> registerFiles;
    std::vector<std::string> lists;
    // Not owned. While a pointer is null, loads for that chip are only written down and nothing is
    // sent.
    TConfigData7100Form* dev1 = nullptr;
    TConfigData7100Form* dev2 = nullptr;

private:
    void Load(const std::string& name, TConfigData7100Form* map) {
        // Noted before the null check, so tests that only want the names need no map.
        registerFiles.push_back(name);
        if (!map) return;
        // Mute, load and release form one bracket, and their order is what puts each file's
        // register writes between the two writes to 0xF0 that the default demo test expects.
        map->MuteOutputs();
        map->LoadAndSend(name);
        map->ReleaseMute();
    }
};

// Every register file of the set: those the demo file and the list files
// name, and the demo panel's fixed ones.
std::vector<std::string> RegisterFilesOfTheSet() {
    // The demo file, the lists and the search patterns are all given without a folder, so the
    // sample set is first copied into a scratch directory.
    qvn::test::ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    // A set, because files are shared: EQ_FLAT.cfg is loaded for both chips but should be tested
    // once. The result is therefore sorted by name, not in loading order.
    std::set<std::string> names = {"LOUDON.cfg", "LOUDOFF.cfg", "SA10.cfg", "SALR.cfg", "SAVU.cfg"};
    // No map is set here, so running the demo and the lists merely collects names.
    SampleActions actions(true);
    qvn::family2::LoadDemoFile("default.demo", actions);
    for (const char* pattern : {"*.EQ71", "*.FX71", "*.DR71"})
        for (const std::string& list : qvn::sys::FindFiles(pattern, 50)) qvn::family2::LoadListFile(list, actions);
    // Adds the names from the demo and from the lists to the fixed ones.
    names.insert(actions.registerFiles.begin(), actions.registerFiles.end());
    return {names.begin(), names.end()};
}

// The register file a list file names for the first chip.
std::string Dev1FileOf(const std::string& list) {
    qvn::test::ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    SampleActions actions(true);
    qvn::family2::LoadListFile(list, actions);
    // Takes the first recorded load as the first chip's, which holds because list files name DEV1
    // before DEV2; the list file test checks that order. A list that names no register file gives
    // an empty string.
    return actions.registerFiles.empty() ? std::string() : actions.registerFiles.front();
}

}  // namespace

TEST(DemoSampleFiles, StoredFilesAreWhatTheToolWrites) {
    // A harmless one-word program finds out whether python3 can be started at all; without it the
    // test is skipped, not failed.
    if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 to run the tool";
    qvn::test::ScratchDir dir;
    const fs::path tool = qvn::test::SampleDataDir().parent_path() / "tools" / "gen_family2_samples.py";
    // The single quotes keep paths with blanks in one piece for the shell.
    const std::string command = "python3 '" + tool.string() + "' '" + (dir.Path() / "out").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "out")) {
        const std::string name = entry.path().filename().string();
        // The comparison runs from the tool's output to data/: each file written must be there
        // with the same bytes, while further files in data/ are not looked at. A missing one reads
        // as empty and so differs from any output that has content.
        EXPECT_EQ(ReadBytes(qvn::test::SampleDataDir() / name), ReadBytes(entry.path()))
            << name << " differs from the tool's output (python3 tools/gen_family2_samples.py rewrites it)";
        ++count;
    }
    // Without a lower bound, a tool that wrote nothing would pass, as the loop would never run.
    EXPECT_GE(count, 30);
}

TEST(DemoSampleFiles, DefaultDemoLoadsBothChipsTheFlatEqualiserAndNoEffects) {
    qvn::test::ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    // The calls both set-ups share, in order. A list's own register loads come right after its
    // "list" entry and before the "eq" or "fx" entry that names it.
    const Calls common = {"DEV1 [DEMO1.cfg]",   "DEV2 [DEMO2.cfg]",   "list [FLAT.EQ71]", "DEV1 [EQ_FLAT.cfg]",
                          "DEV2 [EQ_FLAT.cfg]", "eq [FLAT.EQ71]",     "list [DRY.FX71]",  "DEV1 [FX_DRY1.cfg]",
                          "DEV2 [FX_DRY2.cfg]", "fx [DRY.FX71]",      "level 76"};
    struct Case {
        bool three;
        // The calls expected after the common ones; they are the only part that depends on the
        // number of channels.
        Calls trims;
    };
    for (const Case& c : {Case{true, {"trim 3LF 12", "trim 3RF 12", "trim 3SW 12"}},
                          Case{false, {"trim 6LF 12", "trim 6RF 12", "trim 6C 12", "trim 6LR 18", "trim 6RR 18",
                                       "trim 6SW 12"}}}) {
        SCOPED_TRACE(c.three ? "2.1" : "5.1");
        SampleActions actions(c.three);
        ASSERT_TRUE(qvn::family2::LoadDemoFile("default.demo", actions));
        Calls expected = common;
        expected.insert(expected.end(), c.trims.begin(), c.trims.end());
        EXPECT_EQ(actions.calls, expected);
    }
}

TEST(DemoSampleFiles, EveryListFileNamesARegisterFileOfTheFolderForEachChip) {
    qvn::test::ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    // The DRC radio buttons' files by their exact names.
    for (const char* name : {"DRCOFF.dr71", "DRC1.dr71", "DRC2.dr71"}) EXPECT_TRUE(InData(name)) << name;
    struct Pattern {
        const char* pattern;
        std::size_t atLeast;
    };
    for (const Pattern& p : {Pattern{"*.EQ71", 2}, Pattern{"*.FX71", 2}, Pattern{"*.DR71", 3}}) {
        const std::vector<std::string> lists = qvn::sys::FindFiles(p.pattern, 50);
        // Makes sure that the loop below has something to check; an empty search result would
        // otherwise pass unnoticed.
        EXPECT_GE(lists.size(), p.atLeast) << p.pattern;
        for (const std::string& list : lists) {
            SCOPED_TRACE(list);
            SampleActions actions(true);
            ASSERT_TRUE(qvn::family2::LoadListFile(list, actions));
            // An ASSERT, because the next two lines index both calls.
            ASSERT_EQ(actions.calls.size(), 2u);
            // rfind with start position 0 can match only at the beginning, so this is a "starts
            // with" test.
            EXPECT_EQ(actions.calls[0].rfind("DEV1 [", 0), 0u);
            EXPECT_EQ(actions.calls[1].rfind("DEV2 [", 0), 0u);
            for (const std::string& name : actions.registerFiles) {
                EXPECT_TRUE(InData(name)) << name;
                EXPECT_EQ(fs::path(name).extension(), ".cfg") << name;
            }
        }
    }
}

TEST(DemoSampleFiles, EveryRegisterFileNamesSavedRegistersWithTheirByteCounts) {
    const std::vector<std::string> files = RegisterFilesOfTheSet();
    // Guards against a short list of names, with which the loop would prove little.
    EXPECT_GE(files.size(), 20u);
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(InData(name));
        const std::vector<Record> records = Records(name);
        EXPECT_FALSE(records.empty());
        // Subaddresses met so far in this file; one file may not set the same register twice.
        std::set<int> seen;
        for (const Record& r : records) {
            // One letter and two characters for the subaddress keep the value within 0 to 0xFF,
            // the range the table lookup below may be indexed with.
            ASSERT_EQ(r.header.size(), 3u) << r.header;
            ASSERT_EQ(r.header[0], 'X') << r.header;
            const int sub = SubaddressOf(r);
            // Two steps: the subaddress gives the position, and the position gives the row of the
            // register table.
            const auto& info = qvn::regmap::kRegisterTable[qvn::regmap::kPositionOfSubaddress[sub]];
            EXPECT_TRUE(info.IsSaved()) << r.header;
            // The mute and the dither seeds have sends of their own; the demo
            // panel's loads bracket the files with a mute already.
            EXPECT_NE(sub, 0xF0);
            EXPECT_NE(sub, 0xC7);
            EXPECT_EQ(r.data.size(), info.DataBytes) << r.header;
            // insert reports false in .second when the subaddress was already there.
            EXPECT_TRUE(seen.insert(sub).second) << r.header << " twice";
        }
    }
}

TEST(DemoSampleFiles, EveryRegisterFileLoadsAndSendsItsRecordsInFileOrder) {
    const std::vector<std::string> files = RegisterFilesOfTheSet();
    qvn::test::ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    qvn::test::SimBus bus;
    bus.board.AddChip(0x68);
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        // A new map for each file, filled with the pattern, so that bytes found in it later cannot
        // stem from the file before.
        TConfigData7100Form map(0x68);
        FillPattern(map);
        // Drops the frames of the previous file, as the comparison at the end covers everything
        // the board has recorded.
        bus.board.Clear();
        StatusCapture status;
        map.LoadAndSend(name);
        EXPECT_TRUE(status.texts.empty());
        std::vector<Bytes> expected;
        for (const Record& r : Records(name)) {
            // A write frame is the chip's address, the subaddress and the data. The first record
            // of LOUDON.cfg becomes 68 A2 00 40 00 00.
            Bytes frame = {0x68, static_cast<std::uint8_t>(SubaddressOf(r))};
            frame.insert(frame.end(), r.data.begin(), r.data.end());
            expected.push_back(frame);
            EXPECT_EQ(DataOf(map, map.PositionOfSubaddress(static_cast<std::uint8_t>(SubaddressOf(r)))), r.data);
        }
        // The frames must match exactly, in number and order. There is no mute among them because
        // LoadAndSend is called here directly, not through SampleActions.
        EXPECT_EQ(bus.board.WriteFrames(), expected);
    }
}

TEST(DemoSampleFiles, LoudnessOnAndOffDifferOnlyInTheLoudnessGainAndFilter) {
    const std::vector<Record> on = Records("LOUDON.cfg");
    const std::vector<Record> off = Records("LOUDOFF.cfg");
    // Fifteen registers, five for each of three channels, in ascending order.
    EXPECT_EQ(Subaddresses(on), Range(0xA2, 0xB0));
    EXPECT_EQ(Subaddresses(off), Range(0xA2, 0xB0));
    const std::map<int, Bytes> a = BySubaddress(on), b = BySubaddress(off);
    std::vector<int> differing;
    for (int s = 0xA2; s <= 0xB0; ++s)
        if (a.at(s) != b.at(s)) differing.push_back(s);
    // LG and the loudness biquad of each channel.
    EXPECT_EQ(differing, (std::vector<int>{0xA2, 0xA6, 0xA7, 0xAB, 0xAC, 0xB0}));
    // A biquad is five four-byte words. Byte 1 set to 0x80 makes the first word 0x00800000, or
    // 1.0, and the other four stay zero, so the signal passes unchanged.
    Bytes passThrough(20, 0x00);
    passThrough[1] = 0x80;
    for (int channel = 0; channel < 3; ++channel) {
        // The channels start at 0xA2, 0xA7 and 0xAC. With the filter at base + 4, that gives 0xA6,
        // 0xAB and 0xB0, the pairs in the list of differing registers above.
        const int base = 0xA2 + 5 * channel;
        EXPECT_EQ(a.at(base), (Bytes{0x00, 0x40, 0x00, 0x00}));  // LG 0.5
        EXPECT_EQ(b.at(base), (Bytes{0x00, 0x00, 0x00, 0x00}));
        EXPECT_EQ(a.at(base + 2), (Bytes{0x00, 0x80, 0x00, 0x00}));  // G 1.0
        EXPECT_EQ(a.at(base + 1), Bytes(8, 0x00));
        EXPECT_EQ(b.at(base + 4), passThrough);
        // All channels use the filter of the first, so checking the response of that one below is
        // enough.
        EXPECT_EQ(a.at(base + 4), a.at(0xA6));
    }
    // The loudness filter of "On" passes the bass: b0 + b1 + b2 over
    // 1 - (-a1) - (-a2) is about 1.0 at 0 Hz.
    const Bytes& f = a.at(0xA6);
    // The last two words are stored with the sign already turned, hence the subtractions.
    // Numerator and denominator carry the same factor of 2 to the 23rd, which cancels, so the raw
    // words can be used.
    const double dc = double(Word(f, 0) + Word(f, 1) + Word(f, 2)) / (kOne - Word(f, 3) - Word(f, 4));
    EXPECT_NEAR(dc, 1.0, 0.01);
}

TEST(DemoSampleFiles, DrcCasesSetBothBlocksAndOffHasAFlatCurve) {
    // Keyed first by list file name, then by subaddress.
    std::map<std::string, std::map<int, Bytes>> cases;
    for (const char* list : {"DRCOFF.dr71", "DRC1.dr71", "DRC2.dr71"}) {
        const std::string file = Dev1FileOf(list);
        ASSERT_FALSE(file.empty()) << list;
        const std::vector<Record> records = Records(file);
        // Ten registers: one block of five from 0xB1 and a second of five from 0xB6.
        EXPECT_EQ(Subaddresses(records), Range(0xB1, 0xBA)) << file;
        cases[list] = BySubaddress(records);
    }
    const auto& off = cases["DRCOFF.dr71"];
    for (int block : {0xB1, 0xB6}) {
        // Slopes 1.0 and gains 1.0: nothing is compressed.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Word(off.at(block + 2), i), kOne);
        // The register at block + 3 holds four words, the one at block + 2 only three.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Word(off.at(block + 3), i), kOne);
        for (const auto& [name, regs] : cases) {
            SCOPED_TRACE(name);
            // Each alpha stands beside its complement.
            EXPECT_NEAR(Word(regs.at(block), 0) + Word(regs.at(block), 1), kOne, 1);
            // The register at block + 4 holds two such pairs, words 0 and 1 and words 2 and 3. A
            // difference of one unit is allowed for rounding.
            for (int i : {0, 2}) EXPECT_NEAR(Word(regs.at(block + 4), i) + Word(regs.at(block + 4), i + 1), kOne, 1);
            // Both blocks alike.
            for (int r = 0; r < 5; ++r) EXPECT_EQ(regs.at(block + r), regs.at(0xB1 + r));
        }
    }
    // The two cases compress differently.
    for (int s : {0xB2, 0xB3, 0xB4}) EXPECT_NE(cases["DRC1.dr71"].at(s), cases["DRC2.dr71"].at(s)) << s;
}

TEST(DemoSampleFiles, SpectrumFilesSetTheSmoothingOfTheirView) {
    std::vector<std::int32_t> asa;
    for (const char* name : {"SA10.cfg", "SALR.cfg", "SAVU.cfg"}) {
        const std::vector<Record> records = Records(name);
        // The file must consist of this one record, which also makes records[0] below valid.
        ASSERT_EQ(Subaddresses(records), std::vector<int>{0xBB}) << name;
        const Bytes& data = records[0].data;
        // One unit of slack is needed: in SA10.cfg the words are 0x00000DA6 and 0x007FF259, whose
        // sum 0x007FFFFF is one below 1.0.
        EXPECT_NEAR(Word(data, 0) + Word(data, 1), kOne, 1) << name;
        // Collected in the order of the names above, so index 0 is SA10.cfg and index 2 is
        // SAVU.cfg. A smaller value means stronger smoothing.
        asa.push_back(Word(data, 0));
    }
    // 50 ms at 48 kHz: 1 - exp(-1 / 2400).
    EXPECT_EQ(Records("SA10.cfg")[0].data, (Bytes{0x00, 0x00, 0x0d, 0xa6, 0x00, 0x7f, 0xf2, 0x59}));
    // The VU meters smooth most, the ten bands least.
    EXPECT_GT(asa[0], asa[1]);
    EXPECT_GT(asa[1], asa[2]);
}

TEST(DemoSampleFiles, DefaultDemoSendsEachChipItsFilesUnderAMute) {
    qvn::test::ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    qvn::test::SimBus bus;
    for (std::uint8_t address : {std::uint8_t(0x68), std::uint8_t(0x6A)})
        bus.board.AddChip(address).readSource = [](int) { return std::uint8_t(0x00); };  // never busy
    TConfigData7100Form first(0x68), second(0x6A);
    // The 5.1 set-up; both maps are attached next, so this time the loads are really sent.
    SampleActions actions(false);
    actions.dev1 = &first;
    actions.dev2 = &second;
    StatusCapture status;
    ASSERT_TRUE(qvn::family2::LoadDemoFile("default.demo", actions));
    EXPECT_TRUE(status.texts.empty());

    // Per chip: the register writes between the mutes, file by file.
    const auto expected = [](const std::vector<std::string>& files, std::uint8_t address) {
        std::vector<Bytes> frames;
        for (const std::string& file : files) {
            // All ones in 0xF0 is the mute, all zeros further down its release. Both are repeated
            // for every file, since each load has its own bracket.
            frames.push_back({address, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF});
            for (const Record& r : Records(file)) {
                Bytes frame = {address, static_cast<std::uint8_t>(SubaddressOf(r))};
                frame.insert(frame.end(), r.data.begin(), r.data.end());
                frames.push_back(frame);
            }
            frames.push_back({address, 0xF0, 0x00, 0x00, 0x00, 0x00});
        }
        return frames;
    };
    // Both chips share one bus, so the frames are sorted by address before comparing. Order is
    // checked within each chip, not between the two.
    std::map<std::uint8_t, std::vector<Bytes>> sent;
    for (const Bytes& frame : bus.board.WriteFrames())
        if (frame.size() > 2) sent[frame[0]].push_back(frame);  // the busy polls' pointer writes left out
    EXPECT_EQ(sent[0x68], expected({"DEMO1.cfg", "EQ_FLAT.cfg", "FX_DRY1.cfg"}, 0x68));
    EXPECT_EQ(sent[0x6A], expected({"DEMO2.cfg", "EQ_FLAT.cfg", "FX_DRY2.cfg"}, 0x6A));
    // The second chip's rears keep their own delay after the effects list.
    EXPECT_EQ(DataOf(second, 0xFA), (Bytes{0x01, 0xE0, 0x00, 0x00, 0x01, 0xE0, 0x00, 0x00, 0, 0, 0, 0}));
    // The first chip's entry stays zero, so the delay found in the second is its own and did not
    // come from a shared file.
    EXPECT_EQ(DataOf(first, 0xFA), Bytes(12, 0x00));
}

// ------------------------------------------------------------ filter files

TEST(DemoSampleFiles, EveryFilterFileLoadsIntoTheRegistersItsRecordsName) {
    qvn::test::ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    struct Load {
        int selector;
        int kind;
        // Positions in the map, not subaddresses, since filter files name their records "Q1", "L"
        // or "T" instead of by register.
        std::map<std::string, int> positions;  // record header -> first entry
    };
    // Pairs consecutive headers with consecutive positions: biquads(0x4F, 12) runs from "Q1" at
    // 0x4F to "QC" at 0x5A. The count may not exceed the twelve characters of the string.
    const auto biquads = [](int first, int count) {
        std::map<std::string, int> m;
        for (int i = 0; i < count; ++i) m[std::string("Q") + "123456789ABC"[i]] = first + i;
        return m;
    };
    struct Kind {
        const char* pattern;
        std::vector<std::string> headers;  // every file of the kind holds these records
        std::vector<Load> loads;
    };
    std::vector<std::string> twelve;
    for (const auto& [header, position] : biquads(0, 12)) twelve.push_back(header);
    // The twelve-record files are loaded in two ways. Kind 12 takes all records; kind 4 takes only
    // "Q1" to "Q4", and the other eight must leave the map untouched. The six starting positions
    // of kind 4 together fill 0x34 to 0x4B without overlap.
    const std::vector<Kind> kinds = {
        {"*.EQ710X", twelve,
         {{1, 12, biquads(0x4F, 12)}, {2, 12, biquads(0x5B, 12)}, {3, 12, biquads(0x67, 12)},
          {1, 4, biquads(0x34, 4)}, {2, 4, biquads(0x3C, 4)}, {3, 4, biquads(0x44, 4)},
          {4, 4, biquads(0x40, 4)}, {5, 4, biquads(0x38, 4)}, {6, 4, biquads(0x48, 4)}}},
        {"*.LD710X", {"L"}, {{1, 0, {{"L", 0xA6}}}, {2, 0, {{"L", 0xAB}}}, {3, 0, {{"L", 0xB0}}}}},
        {"*.DR710X", {"T", "K", "O"},
         {{1, 0, {{"T", 0xB2}, {"K", 0xB3}, {"O", 0xB4}}}, {3, 0, {{"T", 0xB7}, {"K", 0xB8}, {"O", 0xB9}}}}},
    };
    for (const Kind& kind : kinds) {
        const std::vector<std::string> files = qvn::sys::FindFiles(kind.pattern, 50);
        // Three of a kind let the biquad windows' list rule be tried on the
        // sample folder.
        EXPECT_GE(files.size(), 3u) << kind.pattern;
        for (const std::string& name : files) {
            SCOPED_TRACE(name);
            std::map<std::string, Bytes> records;
            for (const Record& r : Records(name)) records[r.header] = r.data;
            // Checked before any load, because operator[] below would quietly create an empty
            // record for a missing header.
            for (const std::string& h : kind.headers) ASSERT_EQ(records.count(h), 1u) << h;
            for (const Load& load : kind.loads) {
                SCOPED_TRACE("selector " + std::to_string(load.selector) + " kind " + std::to_string(load.kind));
                TConfigData7100Form map(0x68);
                FillPattern(map);
                // The expectation starts as the patterned map and only the named entries are
                // replaced, so the final comparison also catches writes to any other entry.
                std::vector<Bytes> expected = Snapshot(map);
                for (const auto& [header, position] : load.positions) {
                    // The entry's size includes its leading byte, the record does not.
                    ASSERT_EQ(records[header].size(), std::size_t(TConfigData7100Form::SizeAt(position) - 1));
                    expected[std::size_t(position)] = records[header];
                }
                StatusCapture status;
                map.LoadFilterFileNamed(load.selector, load.kind, name);
                EXPECT_TRUE(status.texts.empty());
                EXPECT_EQ(Snapshot(map), expected);
            }
        }
    }
}

// ------------------------------------------------------------ the demo's path

namespace {

// Adds nothing to the fixture; it gives the test its own suite name.
class DemoSampleStart : public qvn::test::AppFixture {};

// The base's one plain path, inputs A and B to the front outputs U and V.
const std::set<std::string> kPathButtons = {
    "A2aButton", "B2bButton",    "atodButton",   "btoeButton", "etoaaButton", "RD1bypassButton",
    "RD2bypassButton", "BT1touButton", "BT2tovButton", "u2iButton", "v2kButton", "jtooButton",
    "ltopButton", "o2sButton", "p2tButton", "z2UButton", "y2VButton"};

}  // namespace

TEST_F(DemoSampleStart, AfterStartThePathsNodesAreGreenOnBothPagesOfBothChipsAndTheOthersRed) {
    scratch.CopyFrom(qvn::test::SampleDataDir());
    // The answer to the file dialog has to be set before the start, which asks for the file.
    qvn::testing::ChooseNextFile((scratch.Path() / "QV_7100x2.dat").string());
    ASSERT_EQ(qvn::app::RunEntry(false), -1);
    ASSERT_TRUE(Messages().empty());
    QV_MAIN->Show();
    for (int position : {0, 1}) {
        SCOPED_TRACE(position);
        // The pages as the user first sees them: Detail GUI redraws both.
        ASSERT_TRUE(qvn::testing::Click(DetailGUIButton[position]));
        ASSERT_TRUE(ZOPPage1[position]->Visible());
        // A set of button names, so a button that stands in several rows of the table counts once.
        std::set<std::string> green;
        for (int row = 0; row < qvn::family2::kGainNodeCount; ++row) {
            const auto& r = qvn::family2::kGainNodeTable[std::size_t(row)];
            // The row tells which page the button is on; the position picks the chip's copy of
            // that page.
            const TColor shown = qvn::test::GlyphColour(qvn::test::PageOf(r.Page, position)->NodeButton(row));
            if (shown == qvn::family2::kGlyphOne) green.insert(r.Button);
            else EXPECT_EQ(shown, qvn::family2::kGlyphZero) << r.Button;
        }
        // Comparing whole sets finds both a path node that is not green and a green one that is
        // not on the path.
        EXPECT_EQ(green, kPathButtons);
    }
}
