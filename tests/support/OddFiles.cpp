/*
 * Builds the non-regular files on disk; a failed mkfifo records a test failure without stopping,
 * so the three entries are returned even then.
 */
#include "support/OddFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace qvn::test {

std::vector<OddFile> NotRegularFiles(const ScratchDir& dir) {
    std::filesystem::create_directory(dir.Path() / "folder");
    const std::string pipe = (dir.Path() / "pipe").string();
    EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << "mkfifo " << pipe;
    return {{"folder", "folder"}, {"pipe without a writer", "pipe"}, {"never-ending device", "/dev/zero"}};
}

}  // namespace qvn::test
