/*
 * Checks how bass and treble coefficient and gain tables are read from text files, and how a level
 * in dB becomes a gain code. Helpers build the file text from counting byte values, so an expected
 * byte follows from its position. The first tests call ReadData and GetFileName directly; the
 * later ones go through TBassTrebleTables, where LoadTables takes a list file and reads the .BS
 * and .TR files it names. Files are written to a scratch folder and then opened by bare name, and
 * failures are compared by the text of the TDataException.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "drivers/DataException.h"
#include "family1/BassTrebleTables.h"
#include "family1/ToneTables.h"
#include "platform/system/Numbers.h"
#include "support/OddFiles.h"
#include "support/ScratchDir.h"

namespace {

using qvn::test::ScratchDir;

// Section lines of `count` bytes first, first + 1, ... with `perLine` pairs a line.
std::vector<std::string> SectionLines(int count, int first, int perLine = 17, const char* fmt = "%02X") {
    std::vector<std::string> lines;
    std::string line;
    for (int i = 0; i < count; ++i) {
        // The mask wraps values past 0xFF to 00, so a long or high-starting run still gives two
        // digits per byte.
        line += " " + qvn::sys::Format(fmt, (first + i) & 0xFF);
        // The second condition flushes a short last line: 118 bytes make six lines of 17 and one
        // of 16, 73 bytes make four of 17 and one of 5.
        if ((i + 1) % perLine == 0 || i + 1 == count) {
            lines.push_back(" " + line);
            line.clear();
        }
    }
    return lines;
}

// The last line gets its CRLF too, so the result can be followed directly by a marker or another
// section.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Writes a title line, then the coefficient section, then the gain section with no line between
// them. With the default starts, coefficient i is i and gain i is 100 + i, which makes a mix-up of
// the two sections visible.
std::string DataFile(const char* coefMarker, int coefCount, const char* gainMarker, int gainCount,
                     int coefFirst = 0, int gainFirst = 100) {
    std::vector<std::string> lines = {"Sample table"};
    lines.push_back(coefMarker);
    for (auto& l : SectionLines(coefCount, coefFirst)) lines.push_back(l);
    lines.push_back(gainMarker);
    for (auto& l : SectionLines(gainCount, gainFirst)) lines.push_back(l);
    return Join(lines);
}

std::string BassFile(int coefs = 118, int gains = 73, int coefFirst = 0, int gainFirst = 100) {
    return DataFile("30", coefs, "15", gains, coefFirst, gainFirst);
}
std::string TrebleFile(int coefs = 118, int gains = 73, int coefFirst = 0, int gainFirst = 100) {
    return DataFile("31", coefs, "16", gains, coefFirst, gainFirst);
}

// Turns the outcome into a string, so success and failure can both be checked by one comparison.
// Another exception type is not caught here and fails the test.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const TDataException& e) {
        return e.what();
    }
    return "(no exception)";
}

TEST(ReadData, SeventhLineByteBeyondTheCountIsIgnored) {
    ScratchDir dir;
    // Seven lines of 17 pairs: 119 bytes, of which 118 count.
    dir.Write("A.BS", BassFile(119, 73));
    TBassTrebleData d;
    ReadData("A.BS", d);
    EXPECT_EQ(d.CoefficientCount, 118);
    EXPECT_EQ(d.GainCount, 73);
    EXPECT_EQ(d.Coefficients[0], 0);
    // Byte 118, the last of the 119 written, is dropped, and the reader still finds the gain
    // marker after it.
    EXPECT_EQ(d.Coefficients[117], 117);
    EXPECT_EQ(d.Gains[0], 100);
    EXPECT_EQ(d.Gains[72], 172);
}

TEST(ReadData, SectionLineRules) {
    struct Case {
        const char* name;
        std::string file;
        // Just the leading bytes are compared. The fourth, 0x10, is the first byte of the shared
        // remainder, so it shows that the next line carries on without a gap or a stray byte.
        std::vector<int> firstCoefficients;
    };
    // These 115 bytes complete the three given by each case to the required 118. A case that lost
    // a byte would end in a coefficient error, as 117 is too few.
    const std::string rest117 = Join(SectionLines(115, 0x10));
    const std::string gains = "15\r\n" + Join(SectionLines(73, 0));
    const std::vector<Case> cases = {
        {"data on the marker line", "30AB CD EF\r\n" + rest117 + gains, {0xAB, 0xCD, 0xEF, 0x10}},
        {"pairs without blanks", "30\r\n  ABCDEF\r\n" + rest117 + gains, {0xAB, 0xCD, 0xEF, 0x10}},
        {"lower-case pairs", "30\r\n  ab cd ef\r\n" + rest117 + gains, {0xAB, 0xCD, 0xEF, 0x10}},
        {"tab ends the line, not the section", "30\r\n  AB CD\tEF 77\r\n  EF\r\n" + rest117 + gains,
         {0xAB, 0xCD, 0xEF, 0x10}},
        {"a lone digit ends the line", "30\r\n  AB C\r\n  CD EF\r\n" + rest117 + gains,
         {0xAB, 0xCD, 0xEF, 0x10}},
        {"gain section first, one line between",
         gains + "! coefficients follow\r\n30\r\n  AB CD EF\r\n" + rest117, {0xAB, 0xCD, 0xEF, 0x10}},
        {"a second coefficient section is ignored",
         "30 AB CD EF\r\n" + rest117 + gains + "!\r\n30\r\n  01 02 03\r\n", {0xAB, 0xCD, 0xEF, 0x10}},
    };
    for (const auto& c : cases) {
        // A new folder per case keeps a file of the previous case from being read.
        ScratchDir dir;
        dir.Write("X.BS", c.file);
        TBassTrebleData d;
        // Stops the whole test on a failed read, since the bytes compared below would then mean
        // nothing.
        ASSERT_EQ(MessageOf([&] { ReadData("X.BS", d); }), "(no exception)") << c.name;
        EXPECT_EQ(d.CoefficientCount, 118) << c.name;
        for (std::size_t i = 0; i < c.firstCoefficients.size(); ++i)
            EXPECT_EQ(d.Coefficients[i], c.firstCoefficients[i]) << c.name << " byte " << i;
        EXPECT_EQ(d.GainCount, 73) << c.name;
    }
}

TEST(ReadData, ErrorMessages) {
    struct Case {
        const char* name;
        std::string fileName;
        std::string file;  // empty: no file written
        std::string message;
    };
    // Used for the case with the sections swapped. A gain marker may directly follow the
    // coefficient lines, but a coefficient marker directly after the gain lines is not found; with
    // one other line between them, as in SectionLineRules, it is.
    const std::string gains = "15\r\n" + Join(SectionLines(73, 0));
    const std::vector<Case> cases = {
        {"short bass coefficients", "S.BS", BassFile(117, 73), "Bass Filter Coefficient Data Error."},
        {"short treble coefficients", "S.TR", TrebleFile(117, 73), "Treble Filter Coefficient Data Error."},
        {"short bass gains", "S.BS", BassFile(118, 72), "Bass Gain Data Error."},
        {"short treble gains", "S.TR", TrebleFile(118, 60), "Treble Gain Data Error."},
        {"gain section directly before the coefficient marker", "G.BS",
         gains + "30\r\n" + Join(SectionLines(118, 0)), "Bass Data Missing From G.BS"},
        {"treble markers in a bass file", "W.BS", TrebleFile(), "Bass Data Missing From W.BS"},
        {"no gain section", "N.TR", "31\r\n" + Join(SectionLines(118, 0)), "Treble Data Missing From N.TR"},
        {"empty file", "E.TR", "\r\n", "Treble Data Missing From E.TR"},
        {"bad name", "TABLE.TXT", "x", "Bad File Name while reading Bass or Treble data: TABLE.TXT"},
        {"missing file", "NOPE.BS", "", "Error: NOPE.BS"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        // An empty text stands for an absent file, so the "empty file" case has to hold a bare
        // line end instead.
        if (!c.file.empty()) dir.Write(c.fileName, c.file);
        TBassTrebleData d;
        // A mark that a partial copy would overwrite; in the short-coefficient and short-gain
        // cases much of the file has been good.
        d.Gains[0] = 42;
        EXPECT_EQ(MessageOf([&] { ReadData(c.fileName, d); }), c.message) << c.name;
        // Nothing half-read reaches the caller's record.
        EXPECT_EQ(d.CoefficientCount, 0) << c.name;
        EXPECT_EQ(d.Gains[0], 42) << c.name;
    }
}

TEST(GetFileName, FirstMatchingLineInUpperCase) {
    // The bass line is in lower case and ends in blanks and a tab, which must be stripped before
    // the extension can match. "other.BS" matches too but comes later, so it loses.
    const std::vector<std::string> list = {"! tables", "bass/flat.bs  \t", "flat.tr", "other.BS"};
    EXPECT_EQ(GetFileName(list, ".BS"), "BASS/FLAT.BS");
    EXPECT_EQ(GetFileName(list, ".TR"), "FLAT.TR");
    EXPECT_EQ(MessageOf([&] { GetFileName({"FLAT.BS"}, ".TR"); }),
              "Error:A file name with the \".TR\" extension was not found.");
    EXPECT_EQ(MessageOf([&] { GetFileName({}, ".BS"); }),
              "Error:A file name with the \".BS\" extension was not found.");
}

// The folder is declared first, so it is created before the tables and removed after them.
struct Tables {
    ScratchDir dir;
    TBassTrebleTables tables;
};

// A folder, a pipe or a device named as list or data file cannot be opened:
// no "Data Missing" for a folder, no endless read of a device, no wait.
TEST(TBassTrebleTables, NamesOfNoRegularFileCannotBeOpened) {
    Tables t;
    // A good treble file leaves the bass name as the sole cause of failure in the loop over data
    // files.
    t.dir.Write("GOOD.TR", TrebleFile());
    for (const auto& odd : qvn::test::NotRegularFiles(t.dir))
        EXPECT_EQ(MessageOf([&] { t.tables.LoadTables(odd.name); }), "Error: " + odd.name) << odd.what;
    std::filesystem::create_directory(t.dir.Path() / "DIR.BS");
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo((t.dir.Path() / "FIFO.BS").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", t.dir.Path() / "ZERO.BS");
    for (const std::string data : {"DIR.BS", "FIFO.BS", "ZERO.BS"}) {
        t.dir.Write("L.bt", data + "\r\nGOOD.TR\r\n");
        // The message names the data file, not the list that led to it.
        EXPECT_EQ(MessageOf([&] { t.tables.LoadTables("L.bt"); }), "Error: " + data) << data;
        EXPECT_FALSE(t.tables.DownloadMode()) << data;
    }
}

// Only the lines that name the files are kept of a list; one of a million
// lines and a huge line before them change nothing.
TEST(TBassTrebleTables, LongListsAndHugeLines) {
    Tables t;
    t.dir.Write("A.BS", BassFile(118, 73, 0, 10));
    t.dir.Write("A.TR", TrebleFile(118, 73, 0, 110));
    t.dir.Write("L.bt", std::string(1'000'000, '\n') + std::string(100'000, 'x') + "\r\na.bs\r\na.tr\r\n");
    t.tables.LoadTables("L.bt");
    EXPECT_EQ(t.tables.BassFileName(), "A.BS");
    EXPECT_EQ(t.tables.TrebleFileName(), "A.TR");
}

TEST(TBassTrebleTables, ModesAndConversions) {
    Tables t;
    t.dir.Write("A.bt", "a.bs\r\na.tr\r\n");
    t.dir.Write("a.bs", BassFile(118, 73, 0, 10));
    t.dir.Write("a.tr", TrebleFile(118, 73, 0, 110));
    // Before any download: the built-in tables.
    EXPECT_FALSE(t.tables.DownloadMode());
    // The built-in tables give 114 at 0 dB, while the files written above would give 46, so the
    // result tells which table is in use.
    EXPECT_EQ(t.tables.ConvertBassData(0.0f), 114);
    EXPECT_EQ(t.tables.ConvertTrebleData(17.5f), 1);
    t.tables.LoadTables("A.bt");
    EXPECT_TRUE(t.tables.DownloadMode());
    EXPECT_EQ(t.tables.BassFileName(), "A.BS");
    EXPECT_EQ(t.tables.TrebleFileName(), "A.TR");
    EXPECT_EQ(t.tables.BassData().CoefficientCount, 118);
    // Rows run down from 18 dB in steps of 0.5 dB, so the row is (18 - dB) / 0.5: 0 dB is row 36
    // and gives 10 + 36 = 46, -18 dB is row 72, the last of the 73.
    EXPECT_EQ(t.tables.ConvertBassData(18.0f), 10);
    EXPECT_EQ(t.tables.ConvertBassData(0.0f), 10 + 36);
    EXPECT_EQ(t.tables.ConvertBassData(-18.0f), 10 + 72);
    EXPECT_EQ(t.tables.ConvertTrebleData(-10.0f), 110 + 56);
    // Levels beyond the table take its ends.
    EXPECT_EQ(t.tables.ConvertTrebleData(-30.0f), 110 + 72);
    t.tables.SetNormalOperation();
    EXPECT_FALSE(t.tables.DownloadMode());
    // The downloaded table would give 82 here.
    EXPECT_EQ(t.tables.ConvertBassData(-18.0f), 150);
}

// A failed attempt leaves the tables, the names and the mode as they were.
TEST(TBassTrebleTables, FailedReadChangesNothing) {
    struct Case {
        const char* name;
        std::string list;
        std::string message;
    };
    // In the first case the bass file is complete, so its values would show if it were taken over
    // before the treble file had been read.
    const std::vector<Case> cases = {
        {"good bass, short treble", "GOOD.BS\r\nSHORT.TR\r\n", "Treble Filter Coefficient Data Error."},
        {"no treble line", "GOOD.BS\r\n", "Error:A file name with the \".TR\" extension was not found."},
        {"bass file missing", "MISSING.BS\r\nGOOD.TR\r\n", "Error: MISSING.BS"},
    };
    for (const auto& c : cases) {
        // Runs each case from the built-in state and from an earlier download, as both must
        // survive the failure.
        for (bool downloadedBefore : {false, true}) {
            Tables t;
            t.dir.Write("OLD.bt", "OLD.BS\r\nOLD.TR\r\n");
            // Old and new files start at different values: at 0 dB the old bass table gives 20 +
            // 36 = 56 and the new one 66, and the first coefficient is 1 against 2.
            t.dir.Write("OLD.BS", BassFile(118, 73, 1, 20));
            t.dir.Write("OLD.TR", TrebleFile(118, 73, 1, 120));
            t.dir.Write("GOOD.BS", BassFile(118, 73, 2, 30));
            t.dir.Write("GOOD.TR", TrebleFile(118, 73, 2, 130));
            t.dir.Write("SHORT.TR", TrebleFile(117, 73));
            t.dir.Write("NEW.bt", c.list);
            if (downloadedBefore) t.tables.LoadTables("OLD.bt");
            EXPECT_EQ(MessageOf([&] { t.tables.LoadTables("NEW.bt"); }), c.message) << c.name;
            EXPECT_EQ(t.tables.DownloadMode(), downloadedBefore) << c.name;
            EXPECT_EQ(t.tables.ConvertBassData(0.0f), downloadedBefore ? 20 + 36 : 114) << c.name;
            EXPECT_EQ(t.tables.ConvertTrebleData(0.0f), downloadedBefore ? 120 + 36 : 114) << c.name;
            EXPECT_EQ(t.tables.BassData().Coefficients[0], downloadedBefore ? 1 : 0) << c.name;
            EXPECT_EQ(t.tables.BassFileName(), downloadedBefore ? "OLD.BS" : "") << c.name;
        }
    }
    Tables t;
    EXPECT_EQ(MessageOf([&] { t.tables.LoadTables("NONE.bt"); }), "Error: NONE.bt");
    EXPECT_EQ(MessageOf([&] { t.tables.LoadTables(""); }), "Error: ");
}

TEST(TBassTrebleTables, ListSortedByNamesAsFoundThenUpperCase) {
    Tables t;
    EXPECT_EQ(t.tables.GetBTFileNameList(), 0);
    t.dir.Write("bright.bt", "");
    t.dir.Write("Warm.bt", "");
    t.dir.Write("FLAT.BT", "");
    t.dir.Write("Alpha.bt", "");
    t.dir.Write("notes.txt", "");
    EXPECT_EQ(t.tables.GetBTFileNameList(), 4);
    // Sorting goes by the names as written, where capitals come before small letters, so
    // "bright.bt" ends up after "Warm.bt". Sorting the upper-case names would put it second. The
    // extension matches in either case.
    EXPECT_EQ(t.tables.BtFileNames(),
              (std::vector<std::string>{"ALPHA.BT", "FLAT.BT", "WARM.BT", "BRIGHT.BT"}));
}

TEST(TBassTrebleTables, SampleTablesLoad) {
    Tables t;
    t.dir.CopyFrom(qvn::test::SampleDataDir());
    // Stops here if the lists are not found, because the loop below would otherwise pass without
    // checking anything.
    ASSERT_EQ(t.tables.GetBTFileNameList(), 2);
    for (const std::string& list : t.tables.BtFileNames()) {
        t.tables.LoadTables(list);
        EXPECT_EQ(t.tables.BassData().CoefficientCount, 118) << list;
        EXPECT_EQ(t.tables.TrebleData().GainCount, 73) << list;
        // The sample gain tables are the built-in ones.
        for (int p = 0; p < ToneTableRows; ++p) {
            // Halves are exact in float, so each level falls on its own row without rounding.
            const float dB = 18.0f - 0.5f * p;
            EXPECT_EQ(t.tables.ConvertBassData(dB), ConvertBassData7K2A(dB)) << list << " " << p;
            EXPECT_EQ(t.tables.ConvertTrebleData(dB), ConvertTrebleData7K2A(dB)) << list << " " << p;
        }
    }
}

}  // namespace
