#pragma once
// Names that open but are no regular file: a folder, a pipe without a
// writer and a device that never ends. Every reader of the tool must treat
// them as files it cannot open, without blocking and without reading on.
#include <string>
#include <vector>

#include "support/ScratchDir.h"

namespace qvn::test {

struct OddFile {
    const char* what;
    std::string name;
};

// Makes "folder" and "pipe" (a FIFO) in the scratch folder; the device is
// "/dev/zero". Names are relative to the scratch folder where they can be.
std::vector<OddFile> NotRegularFiles(const ScratchDir& dir);

}  // namespace qvn::test
