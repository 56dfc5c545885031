/*
 * Checks how file names are matched, listed and resolved without regard to case, and how the
 * current and the start folder are kept. The file tests work on real files in a scratch folder,
 * which is the current folder while its object lives, so relative names lead into it. Several
 * tests put names side by side that differ only in case, so they need a file system that tells
 * such names apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/Files.h"
#include "support/ScratchDir.h"

using namespace qvn::sys;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

TEST(WildcardMatch, TableOfPatterns) {
    // A pattern has to cover the whole name: "a*b*c" fails on "aXXbYYcZZ" because of the rest
    // after the c. "*.EQ" needs the dot, so "eq" alone fails, while "*.*" also takes a name
    // without a dot.
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.EQ", "allpass.eq", true},
        {"*.eq", "ALLPASS.EQ", true},
        {"*.EQ", "allpass.eqx", false},
        {"*.EQ", "eq", false},
        {"*", "anything.at.all", true},
        {"*", "", true},
        {"*.*", "NODOT", true},
        {"*.*", "a.b", true},
        {"*.SET", "a.b.set", true},
        {"?.SET", "a.set", true},
        {"?.SET", "ab.set", false},
        {"QV_*.dat", "qv_main.DAT", true},
        {"QV_*.dat", "xqv_main.dat", false},
        {"a*b*c", "aXXbYYbZZc", true},
        {"a*b*c", "aXXbYYcZZ", false},
        {"**x", "x", true},
        {"", "", true},
        {"", "a", false},
        {"abc", "ABC", true},
        {"abc", "abcd", false},
        // A star in the name is a character like any other; the pattern's
        // star stays a wildcard when it meets one.
        {"*", "*x", true},
        {"*.EQ", "*x.EQ", true},
        {"*x", "**x", true},
        {"a*", "a*b", true},
        {"a*c", "a*bc", true},
        {"?", "*", true},
        {"a*", "b*", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match);
    }
}

class FilesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("b.eq", "");
        dir.Write("A.EQ", "");
        dir.Write("c.Eq", "");
        dir.Write("ALLPASS.EQ", "");
        dir.Write("notes.txt", "");
        // Matches "*.eq" by name but is a folder, so FindFiles must leave it out, while
        // ResolveExistingName does find it.
        fs::create_directory(dir.Path() / "folder.eq");
        fs::create_directory(dir.Path() / "Sub");
        dir.Write("Sub/Deep.EQ", "");
        dir.Write("Sub/other.txt", "");
    }
    qvn::test::ScratchDir dir;
};

TEST_F(FilesFixture, FindFilesListsPlainFilesSortedIgnoringCase) {
    const struct {
        const char* pattern;
        // Applied after sorting: with 2, the result is the first two names in order, not the first
        // two met on disk. 0 gives an empty list.
        std::size_t max;
        const char* folder;
        Names names;
    } cases[] = {
        {"*.EQ", 100, ".", {"A.EQ", "ALLPASS.EQ", "b.eq", "c.Eq"}},
        {"*.eq", 2, ".", {"A.EQ", "ALLPASS.EQ"}},
        {"*.EQ", 0, ".", {}},
        {"*.TXT", 10, ".", {"notes.txt"}},
        {"*.none", 10, ".", {}},
        {"*", 100, "sub", {}},  // the folder argument is taken as given
        {"*", 100, "Sub", {"Deep.EQ", "other.txt"}},
        {"sub/*.eq", 100, ".", {"Deep.EQ"}},
        {"*.EQ", 100, "missing", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " in " + c.folder);
        EXPECT_EQ(FindFiles(c.pattern, c.max, c.folder), c.names);
    }
    // Without a folder argument the current folder is searched.
    EXPECT_EQ(FindFiles("*.EQ", 100), (Names{"A.EQ", "ALLPASS.EQ", "b.eq", "c.Eq"}));
}

TEST_F(FilesFixture, FindFilesOrderIsFixedForNamesDifferingOnlyInCase) {
    dir.Write("a.eq", "");
    // Names equal but for case are ordered by their bytes, "A" before "a", so the limit of 1 below
    // always keeps the same file.
    EXPECT_EQ(FindFiles("a.eq", 10), (Names{"A.EQ", "a.eq"}));
    EXPECT_EQ(FindFiles("a.eq", 1), (Names{"A.EQ"}));
}

TEST_F(FilesFixture, ResolveExistingNameTable) {
    const std::string abs = dir.Path().string();
    // Each part of the path is resolved on its own. In "sub/new.set" the folder becomes Sub and
    // the missing file keeps its spelling; where the folder is missing too, the name comes back
    // unchanged. A leading "./" or an absolute path is kept.
    const struct {
        std::string name;
        std::string resolved;
    } cases[] = {
        {"b.eq", "b.eq"},
        {"B.EQ", "b.eq"},
        {"allpass.eq", "ALLPASS.EQ"},
        {"missing.eq", "missing.eq"},
        {"SUB/DEEP.EQ", "Sub/Deep.EQ"},
        {"sub/deep.eq", "Sub/Deep.EQ"},
        {"./sub/OTHER.TXT", "./Sub/other.txt"},
        {"sub/new.set", "Sub/new.set"},       // a new file goes into the folder that exists
        {"nowhere/deep.eq", "nowhere/deep.eq"},
        {"FOLDER.EQ", "folder.eq"},
        {abs + "/SUB/deep.EQ", abs + "/Sub/Deep.EQ"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveExistingName(c.name), c.resolved);
    }
}

TEST_F(FilesFixture, ResolvePrefersTheExactNameAndElseAFixedOne) {
    dir.Write("a.eq", "");
    // An exact match wins, although A.EQ comes earlier in byte order.
    EXPECT_EQ(ResolveExistingName("a.eq"), "a.eq");
    EXPECT_EQ(ResolveExistingName("A.EQ"), "A.EQ");
    EXPECT_EQ(ResolveExistingName("a.EQ"), "A.EQ");  // first in byte order
}

TEST(Folders, CurrentDirectoryGetAndSet) {
    qvn::test::ScratchDir dir;
    fs::create_directory(dir.Path() / "Work");
    EXPECT_EQ(CurrentDirectory(), dir.Path().string());
    // The folder is found ignoring case, and CurrentDirectory then reports it as spelled on disk.
    EXPECT_TRUE(SetCurrentDirectory("work"));
    EXPECT_EQ(CurrentDirectory(), (dir.Path() / "Work").string());
    EXPECT_TRUE(SetCurrentDirectory(dir.Path().string()));
    EXPECT_EQ(CurrentDirectory(), dir.Path().string());
    EXPECT_FALSE(SetCurrentDirectory("missing"));
    EXPECT_FALSE(SetCurrentDirectory(""));
    // Neither failed call has moved the current folder.
    EXPECT_EQ(CurrentDirectory(), dir.Path().string());
}

TEST(Folders, StartFolderStaysWhenTheCurrentOneChanges) {
    const std::string start = StartFolder();
    EXPECT_FALSE(start.empty());
    {
        qvn::test::ScratchDir dir;
        // The scratch folder is current now, but the start folder moves only when it is recorded
        // again.
        EXPECT_EQ(StartFolder(), start);
        RecordStartFolder();
        EXPECT_EQ(StartFolder(), dir.Path().string());
    }
    // The scratch folder is gone and the earlier current folder is back, so recording here
    // restores the start folder for later tests.
    RecordStartFolder();
    EXPECT_EQ(StartFolder(), start);
}

}  // namespace
