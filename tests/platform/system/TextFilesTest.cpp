/*
 * Checks how text files are written with CR LF ends and read back as lines, pieces, cut lines or
 * single characters. Reading drops CRs, takes Ctrl-Z as the end of the file and splits lines
 * longer than a limit. Each test works in its own ScratchDir, which is the current folder, so
 * files are opened by bare name; the raw bytes are written or inspected through the ScratchDir to
 * keep the reader and writer out of the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/TextFiles.h"
#include "platform/system/Files.h"
#include "support/OddFiles.h"
#include "support/ScratchDir.h"

using qvn::sys::ReadAllLines;
using qvn::sys::TextReader;
using qvn::sys::TextWriter;

namespace {

using Lines = std::vector<std::string>;

// Reads the whole file with the given limit and checks that the reader then reports its end. A
// limit of 0 asks for the default one; the length check then compares the size with itself and so
// always holds.
std::vector<std::string> ReadPieces(const std::string& name, std::size_t maxChars) {
    TextReader reader;
    EXPECT_TRUE(reader.Open(name));
    std::vector<std::string> pieces;
    std::string line;
    while (reader.ReadLine(line, maxChars)) {
        EXPECT_LE(line.size(), maxChars == 0 ? line.size() : maxChars);
        pieces.push_back(line);
    }
    EXPECT_TRUE(reader.AtEnd());
    return pieces;
}

TEST(TextWriter, EndsLinesWithCrLf) {
    qvn::test::ScratchDir dir;
    TextWriter w;
    ASSERT_TRUE(w.Open("out.txt"));
    EXPECT_TRUE(w.IsOpen());
    w.WriteLine("[Volume]");
    w.WriteLine("");
    // A newline inside the text is written as CR LF too, not just the one WriteLine adds.
    w.Write("a\nb");
    w.Write("\n");
    w.WriteLine("Gain=-6.5");
    EXPECT_TRUE(w.Close());
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(dir.Read("out.txt"), "[Volume]\r\n\r\na\r\nb\r\nGain=-6.5\r\n");
}

TEST(TextWriter, TruncatesAndWritesOverAFileInAnotherCase) {
    qvn::test::ScratchDir dir;
    dir.Write("qv_main.set", "old old old\r\n");
    TextWriter w;
    ASSERT_TRUE(w.Open("QV_MAIN.SET"));
    w.WriteLine("new");
    EXPECT_TRUE(w.Close());
    EXPECT_EQ(dir.Read("qv_main.set"), "new\r\n");
    // The existing file was reused; a second one spelled as in Open must not appear beside it.
    EXPECT_FALSE(dir.Exists("QV_MAIN.SET"));
}

TEST(TextWriter, ReportsAFileThatCannotBeOpened) {
    qvn::test::ScratchDir dir;
    TextWriter w;
    EXPECT_FALSE(w.Open("no-such-folder/out.txt"));
    EXPECT_FALSE(w.IsOpen());
    // Writing without an open file is allowed and does nothing; Close then reports the failure.
    w.WriteLine("lost");
    EXPECT_FALSE(w.Close());
}

TEST(TextReader, TableOfFiles) {
    // Literals are split after \x1A and \xB0 because a following C would be read as another hex
    // digit. The text with a NUL needs its length given, or it would end there.
    const struct {
        const char* name;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"empty", "", {}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf only", "a\nb\n", {"a", "b"}},
        {"last line without end", "a\r\nlast", {"a", "last"}},
        {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"every CR dropped", "a\rb\r\r\nc\r", {"ab", "c"}},
        {"Ctrl-Z ends the file", "a\r\nb\x1A" "c\r\nd\r\n", {"a", "b"}},
        {"Ctrl-Z after the last line", "a\r\n\x1A", {"a"}},
        {"Ctrl-Z first", std::string("\x1A" "a\r\n"), {}},
        {"only CRs", "\r\r", {}},
        {"bytes above 127 kept", "\xB0" "C\r\n", {"\xB0" "C"}},
        {"NUL kept", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qvn::test::ScratchDir dir;
        dir.Write("in.txt", c.bytes);
        EXPECT_EQ(ReadPieces("in.txt", 0), c.lines);
        // The old entry shows that the lines are replaced and not added to.
        Lines all{"stale"};
        EXPECT_TRUE(ReadAllLines("in.txt", all));
        EXPECT_EQ(all, c.lines);
    }
}

// A piece ends at the limit or at the line end, whichever comes first. With 3, "abcdefg" gives
// abc, def and g, while "abcdef" gives two pieces, since the line end right after a full piece is
// taken with it.
TEST(TextReader, SplitsLongLinesIntoPiecesOfTheLimit) {
    const struct {
        std::string bytes;
        std::size_t limit;
        Lines pieces;
    } cases[] = {
        {"abcdefg\r\nxy\r\n", 3, {"abc", "def", "g", "xy"}},
        {"abcdef\r\nxy\r\n", 3, {"abc", "def", "xy"}},   // exactly the limit: no empty piece
        {"abc\r\n\r\nxy", 3, {"abc", "", "xy"}},
        {"abcdefgh", 4, {"abcd", "efgh"}},
        {"abcdefghi", 4, {"abcd", "efgh", "i"}},
        {"ab\r\ncd\r\n", 1, {"a", "b", "c", "d"}},
        {"ab\rc\r\n", 2, {"ab", "c"}},                   // CR inside does not count
        {"abcd\x1A" "ef", 3, {"abc", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        qvn::test::ScratchDir dir;
        dir.Write("in.txt", c.bytes);
        EXPECT_EQ(ReadPieces("in.txt", c.limit), c.pieces);
    }
}

TEST(TextReader, AtEndBeforeAndAfterTheLastLine) {
    qvn::test::ScratchDir dir;
    // The last byte is a lone CR, which holds no text, so after "two" the reader must look past it
    // and report the end.
    dir.Write("in.txt", "one\r\ntwo\r\n\r");
    TextReader r;
    ASSERT_TRUE(r.Open("in.txt"));
    std::string line;
    EXPECT_FALSE(r.AtEnd());
    EXPECT_FALSE(r.AtEnd());  // looking ahead twice loses nothing
    ASSERT_TRUE(r.ReadLine(line));
    EXPECT_EQ(line, "one");
    EXPECT_FALSE(r.AtEnd());
    ASSERT_TRUE(r.ReadLine(line));
    EXPECT_EQ(line, "two");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.ReadLine(line));
    // A failed read also empties the line, so no old text is left in it.
    EXPECT_EQ(line, "");
    EXPECT_FALSE(r.ReadLine(line));
}

TEST(TextReader, OpensIgnoringCaseAndReportsMissingFiles) {
    qvn::test::ScratchDir dir;
    dir.Write("ALLPASS.EQ", "x\r\n");
    TextReader r;
    ASSERT_TRUE(r.Open("allpass.eq"));
    std::string line;
    EXPECT_TRUE(r.ReadLine(line));
    EXPECT_EQ(line, "x");
    r.Close();
    EXPECT_FALSE(r.IsOpen());
    EXPECT_FALSE(r.Open("missing.eq"));
    // After a failed Open the reader acts like one at the end of a file: no line, and AtEnd is
    // true.
    EXPECT_FALSE(r.ReadLine(line));
    EXPECT_TRUE(r.AtEnd());
    Lines lines{"stale"};
    EXPECT_FALSE(ReadAllLines("missing.eq", lines));
    EXPECT_TRUE(lines.empty());
}

TEST(TextFiles, WrittenLinesReadBack) {
    qvn::test::ScratchDir dir;
    const Lines lines{"[EQ]", "", "Band1=1.5", "  indented  ", "end"};
    TextWriter w;
    ASSERT_TRUE(w.Open("round.txt"));
    for (const auto& l : lines) w.WriteLine(l);
    ASSERT_TRUE(w.Close());
    Lines back;
    ASSERT_TRUE(ReadAllLines("round.txt", back));
    EXPECT_EQ(back, lines);
}

}  // namespace

namespace {

TEST(TextReader, OpensRegularFilesOnly) {
    qvn::test::ScratchDir dir;
    // Covers names that exist but are not plain files; each must be refused by the reader, by
    // ReadAllLines and by the open function itself.
    for (const auto& odd : qvn::test::NotRegularFiles(dir)) {
        SCOPED_TRACE(odd.what);
        TextReader r;
        EXPECT_FALSE(r.Open(odd.name));
        EXPECT_FALSE(r.IsOpen());
        Lines lines{"stale"};
        EXPECT_FALSE(ReadAllLines(odd.name, lines));
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(qvn::sys::OpenRegularFileForReading(odd.name), nullptr);
    }
}

// The default limit is 255: 1000 characters give three full pieces, 765 in all, and one of 235,
// then comes "b". ReadAllLines splits in the same way.
TEST(TextReader, AHugeLineComesInPiecesOfTheDefaultLimit) {
    qvn::test::ScratchDir dir;
    dir.Write("in.txt", std::string(1000, 'a') + "\r\nb\r\n");
    const Lines pieces = ReadPieces("in.txt", 0);
    ASSERT_EQ(pieces.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(pieces[i], std::string(255, 'a'));
    EXPECT_EQ(pieces[3], std::string(1000 - 3 * 255, 'a'));
    EXPECT_EQ(pieces[4], "b");
    Lines all;
    ASSERT_TRUE(ReadAllLines("in.txt", all));
    EXPECT_EQ(all, pieces);
}

// Unlike ReadLine, the rest of a long line is thrown away, so the next read starts at the next
// line. CRs do not count towards the limit: "ab", CR, "cd" cut to 3 gives "abc".
TEST(TextReader, CutLinesKeepTheirStartAndDropTheRest) {
    const struct {
        std::string bytes;
        std::size_t keep;
        Lines lines;
    } cases[] = {
        {"abcdefg\r\nxy\r\n", 3, {"abc", "xy"}},
        {"abc\r\n\r\nxy", 3, {"abc", "", "xy"}},
        {"abcdefgh", 4, {"abcd"}},
        {"ab\rcd\x1A" "ef\r\n", 3, {"abc"}},
        {"", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        qvn::test::ScratchDir dir;
        dir.Write("in.txt", c.bytes);
        TextReader r;
        ASSERT_TRUE(r.Open("in.txt"));
        Lines lines;
        std::string line;
        while (r.ReadLineCut(line, c.keep)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(TextReader, CharactersAsTheLinesHoldThem) {
    qvn::test::ScratchDir dir;
    dir.Write("in.txt", "a\r\n\rb\x1A" "c");
    TextReader r;
    ASSERT_TRUE(r.Open("in.txt"));
    std::string got;
    // The result is kept in an int so that EOF stays apart from every byte value. The CRs vanish,
    // LF arrives as a newline, and Ctrl-Z ends the text before the c.
    for (int c = r.GetChar(); c != EOF; c = r.GetChar()) got += static_cast<char>(c);
    EXPECT_EQ(got, "a\nb");
    // The end stays the end: asking again does not go on to the character behind Ctrl-Z.
    EXPECT_EQ(r.GetChar(), EOF);
}

}  // namespace
