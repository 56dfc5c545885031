/*
 * Checks that a ScratchDir makes its folder current, keeps written bytes such as CR LF unchanged,
 * and at its end restores the previous folder and removes its own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScratchDir.h"

TEST(Harness, ScratchFolderIsCurrentAndRemoved) {
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::path scratch;
    {
        qvn::test::ScratchDir dir;
        scratch = dir.Path();
        EXPECT_EQ(std::filesystem::current_path(), scratch);
        dir.Write("a.txt", "x\r\n");
        EXPECT_EQ(dir.Read("a.txt"), "x\r\n");
    }
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_FALSE(std::filesystem::exists(scratch));
}
