#pragma once
// The list of equaliser preset files that every first-family driver draws its
// banks from: "ALLPASS.EQ" first, then the others alphabetically, upper case.
#include <cstddef>
#include <string>
#include <vector>

namespace qvn::app {

constexpr std::size_t MaxListedFiles = 50;

struct EQFileListResult {
    enum Fatal { None, NoFiles, NoAllPass };
    std::vector<std::string> names;
    Fatal fatal = None;
};

// `found`: the names the directory search returned (already limited).
EQFileListResult MakeEQFileList(std::vector<std::string> found);

// Searches the current directory for "*.EQ" (sorted, at most 50) and makes the list.
EQFileListResult SearchEQFileList();

std::string EQFileListMessage(EQFileListResult::Fatal fatal);

}  // namespace qvn::app
