// The equaliser file list: "ALLPASS.EQ" first, the others sorted and upper
// case, at most 50, and the two fatal cases.
#include <gtest/gtest.h>

#include "app/EQFileList.h"

using qvn::app::EQFileListResult;
using qvn::app::MakeEQFileList;

namespace {

TEST(EQFileList, AllPassFirstOthersSortedUpperCase) {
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
