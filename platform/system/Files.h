#pragma once
// Directory search, name resolution and folders.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace qvn::sys {

// Plain files (no folders) of `folder` (default: current directory) whose
// names match the wildcard `pattern` ("*" and "?") ignoring case, sorted by
// name ignoring case, at most `maxCount` names (the first ones of that order).
// A folder part in the pattern ("sub/*.EQ") is searched below `folder`,
// resolved ignoring case. "*.*" matches every name, with or without a dot.
std::vector<std::string> FindFiles(const std::string& pattern, std::size_t maxCount,
                                   const std::string& folder = ".");

// A relative or absolute name to open: the file of exactly that name when it
// exists, else the one file of its folder whose name matches ignoring case
// (the first in byte order when several differ only in case). Folder parts
// are resolved the same way; a part found in no case, and all after it, stay
// as given (so an open for reading fails as it would have, and a new file is
// created in the folder that does exist in another case).
std::string ResolveExistingName(const std::string& name);

// Opens `name` (resolved as above) for reading when it is a regular file.
// Null for a folder, a device, a pipe or a socket as for a missing file: the
// tool's files are all regular, and anything else could block the open (a
// pipe without a writer) or never end (a device). The caller closes it.
std::FILE* OpenRegularFileForReading(const std::string& name);

bool WildcardMatch(const std::string& pattern, const std::string& name);  // ignoring case

std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& folder);
// The folder the program was started in (recorded at first call / start-up).
std::string StartFolder();
void RecordStartFolder();

}  // namespace qvn::sys
