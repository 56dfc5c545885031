/*
 * Makes file writes fail in two ways, by filling a real but tiny tmpfs and by a hook that refuses
 * one chosen step, and reads back what a folder holds afterwards. The destructors undo the mount
 * and the hook, so overlapping FailingWrites objects must end in reverse order of creation, or an
 * outdated hook is put back.
 */
#include "support/WriteFailures.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace qvn::test {

namespace fs = std::filesystem;

FullDisk::FullDisk(const ScratchDir& dir, const std::string& folder) : path_(dir.Path() / folder) {
    std::error_code ec;
    fs::create_directory(path_, ec);
    if (ec) {
        why_ = "cannot make " + path_.string() + ": " + ec.message();
        return;
    }
    // 64 KB: room for the old files a test puts there, then filled.
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0755") != 0) {
        why_ = std::string("no small full filesystem here (mount of a tmpfs: ") + std::strerror(errno) + ")";
        return;
    }
    mounted_ = true;
}

FullDisk::~FullDisk() {
    // MNT_DETACH takes the mount away even while a file on it is still open, where a plain unmount
    // would fail as busy.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
}

void FullDisk::Fill() {
    const fs::path filler = path_ / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string block(4096, 'f');
    // A partial write still counts as progress, so the loop ends only at an error or zero bytes.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last page may still take a few bytes.
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
}

FailingWrites::FailingWrites(qvn::sys::WriteStep step, std::string nameEnd) {
    previous_ = qvn::sys::SetWriteFaultHook(
        [this, step, end = std::move(nameEnd)](qvn::sys::WriteStep s, const std::string& name) {
            // An empty `end` matches every name. The length check comes first because subtracting
            // a longer ending from a shorter name would wrap around.
            const bool named = name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
            if (s != step || !named) return false;
            ++failures_;
            return true;
        });
}

FailingWrites::~FailingWrites() { qvn::sys::SetWriteFaultHook(std::move(previous_)); }

std::set<std::string> FolderEntries(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename().string());
    return names;
}

std::string BytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<WriteStepCase> FailingWriteSteps() {
    using qvn::sys::WriteStep;
    return {{WriteStep::Write, "write"}, {WriteStep::Sync, "sync"}, {WriteStep::Rename, "rename"}};
}

}  // namespace qvn::test
