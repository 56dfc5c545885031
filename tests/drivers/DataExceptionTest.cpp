/*
 * Checks that TDataException keeps its own copy of a message, cut to 255 characters, for
 * std::string and C-string input alike, and that it can be caught as std::exception.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "drivers/DataException.h"

namespace {

TEST(DataException, KeepsAtMost255Characters) {
    const std::string long300(300, 'x');
    // The final b sits at index 254, so a limit one character too short would show as a missing b.
    const std::string text255 = std::string(254, 'a') + "b";
    const struct {
        std::string text;
        std::string what;
    } cases[] = {
        {"", ""},
        {"Bad line 3 in TREBLE.TR", "Bad line 3 in TREBLE.TR"},
        {long300, long300.substr(0, 255)},
        {text255, text255},
        {text255 + "c", text255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(std::string(TDataException(c.text).what()), c.what);
        EXPECT_EQ(std::string(TDataException(c.text.c_str()).what()), c.what);
    }
    EXPECT_STREQ(TDataException(static_cast<const char*>(nullptr)).what(), "");
}

TEST(DataException, ThrownCaughtAndCopiedAsAStandardException) {
    try {
        throw TDataException("Cannot read BASS.BS");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cannot read BASS.BS");
    }
    TDataException a("first");
    TDataException b = a;
    a = TDataException("second");
    EXPECT_STREQ(b.what(), "first");
    EXPECT_STREQ(a.what(), "second");
    // Different addresses show that each object holds its own text, so assigning to a leaves b
    // intact.
    EXPECT_NE(static_cast<const void*>(a.what()), static_cast<const void*>(b.what()));
}

}  // namespace
