#pragma once
// Two ways to make the tool's file writes fail, for tests that show nothing
// is lost when they do:
//
//   FullDisk disk(dir);                // a small tmpfs in the scratch folder
//   if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
//   dir.Write("full/old.cfg", old);    // the old file, before the disk fills
//   disk.Fill();                       // not one byte more fits
//
//   FailingWrites fail(WriteStep::Sync);   // every sync fails, full disk or not
//
// A FullDisk is unmounted when it goes out of scope, also after a failed
// assertion; declare it after the ScratchDir it lives in.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/system/FileWriter.h"
#include "support/ScratchDir.h"

namespace qvn::test {

class FullDisk {
public:
    // Mounts a tmpfs of a few pages at <scratch>/<folder>; where the machine
    // does not allow it, Mounted() is false and Why() says why.
    explicit FullDisk(const ScratchDir& dir, const std::string& folder = "full");
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return path_; }
    // Fills the disk with a file of its own ("filler") until no byte fits.
    void Fill();

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

// The step `step` of every file write fails as on a full disk (for names
// that end with `nameEnd`, when given); the hook before it comes back when
// this goes out of scope.
class FailingWrites {
public:
    explicit FailingWrites(qvn::sys::WriteStep step, std::string nameEnd = "");
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    int Failures() const { return failures_; }

private:
    qvn::sys::WriteFaultHook previous_;
    int failures_ = 0;
};

// The names of a folder's entries (hidden ones too), to see that a failed
// write left no temporary file behind.
std::set<std::string> FolderEntries(const std::filesystem::path& folder);

// A file's bytes exactly as stored (empty when it cannot be read).
std::string BytesOf(const std::filesystem::path& file);

// The write steps that can fail once a file is open, with their names.
struct WriteStepCase {
    qvn::sys::WriteStep step;
    const char* name;
};
std::vector<WriteStepCase> FailingWriteSteps();

}  // namespace qvn::test
