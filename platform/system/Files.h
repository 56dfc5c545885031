#pragma once
// Directory search, name resolution and folders.
#include <cstddef>
#include <string>
#include <vector>

namespace qvn::sys {

// Plain files (no folders) of `folder` (default: current directory) whose
// names match the wildcard `pattern` ("*" and "?") ignoring case, sorted by
// name ignoring case, at most `maxCount` names (the first ones of that order).
std::vector<std::string> FindFiles(const std::string& pattern, std::size_t maxCount,
                                   const std::string& folder = ".");

// A relative or absolute name to open: the file of exactly that name when it
// exists, else the one file of its folder whose name matches ignoring case,
// else the name unchanged (so the open fails as it would have).
std::string ResolveExistingName(const std::string& name);

bool WildcardMatch(const std::string& pattern, const std::string& name);  // ignoring case

std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& folder);
// The folder the program was started in (recorded at first call / start-up).
std::string StartFolder();
void RecordStartFolder();

}  // namespace qvn::sys
