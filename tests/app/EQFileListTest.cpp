// The equaliser file list: "ALLPASS.EQ" first, the others sorted and upper
// case, at most 50, and the two fatal cases.
#include <gtest/gtest.h>

#include "app/EQFileList.h"

using qvn::app::EQFileListResult;
using qvn::app::MakeEQFileList;

namespace {

TEST(EQFileList, AllPassFirstOthersSortedUpperCase) {
    // The input is neither sorted nor in one case, so the result shows both steps: upper-casing
    // gives B.EQ, ALLPASS.EQ, A.EQ and ROCK.EQ, then ALLPASS.EQ goes to the front. A plain sort
    // would put it second, behind A.EQ.
    const auto r = MakeEQFileList({"b.eq", "allpass.eq", "A.EQ", "Rock.Eq"});
    EXPECT_EQ(r.fatal, EQFileListResult::None);
    EXPECT_EQ(r.names, (std::vector<std::string>{"ALLPASS.EQ", "A.EQ", "B.EQ", "ROCK.EQ"}));
}

TEST(EQFileList, FatalCases) {
    EXPECT_EQ(MakeEQFileList({}).fatal, EQFileListResult::NoFiles);
    EXPECT_EQ(MakeEQFileList({"A.EQ", "B.EQ"}).fatal, EQFileListResult::NoAllPass);
    EXPECT_EQ(qvn::app::EQFileListMessage(EQFileListResult::NoFiles), "No EQ Files Exist");
    EXPECT_EQ(qvn::app::EQFileListMessage(EQFileListResult::NoAllPass),
              "Missing All Pass Data File: ALLPASS.EQ");
}

}  // namespace

#include "support/ScratchDir.h"

namespace {

TEST(EQFileListSearch, FilesOfTheFolderIgnoringCase) {
    qvn::test::ScratchDir dir;
    // "X.EQ71" begins like a preset's extension but goes on, so the extension has to match as a
    // whole. The directory FOLDER.EQ has the right name and must still be left out.
    for (const char* n : {"allpass.eq", "b.eq", "A.EQ", "notes.txt", "X.EQ71"}) dir.Write(n, "");
    std::filesystem::create_directory(dir.Path() / "FOLDER.EQ");
    const auto r = qvn::app::SearchEQFileList();
    EXPECT_EQ(r.fatal, EQFileListResult::None);
    EXPECT_EQ(r.names, (std::vector<std::string>{"ALLPASS.EQ", "A.EQ", "B.EQ"}));
}

TEST(EQFileListSearch, SortedBeforeCutToFifty) {
    qvn::test::ScratchDir dir;
    char name[32];
    for (int i = 0; i < 60; ++i) {
        // Two digits with a leading zero make text order equal number order, which the checks on
        // P00 and P48 rely on.
        std::snprintf(name, sizeof name, "P%02d.EQ", i);
        dir.Write(name, "");
    }
    EXPECT_EQ(qvn::app::SearchEQFileList().fatal, EQFileListResult::NoAllPass);
    dir.Write("ALLPASS.EQ", "");
    const auto r = qvn::app::SearchEQFileList();
    ASSERT_EQ(r.fatal, EQFileListResult::None);
    ASSERT_EQ(r.names.size(), 50u);
    EXPECT_EQ(r.names.front(), "ALLPASS.EQ");
    EXPECT_EQ(r.names[1], "P00.EQ");
    // 61 names sorted, then cut to 50, leave ALLPASS.EQ and the 49 files P00 to P48.
    EXPECT_EQ(r.names.back(), "P48.EQ");
}

TEST(EQFileListSearch, AllPassBeyondTheFirstFiftyIsMissing) {
    qvn::test::ScratchDir dir;
    char name[32];
    for (int i = 0; i < 60; ++i) {
        std::snprintf(name, sizeof name, "A%02d.EQ", i);
        dir.Write(name, "");
    }
    dir.Write("ALLPASS.EQ", "");  // sorts after A59.EQ, the 61st name
    // The cut keeps A00 to A49, and the all-pass name is looked for only among those.
    EXPECT_EQ(qvn::app::SearchEQFileList().fatal, EQFileListResult::NoAllPass);
}

}  // namespace
