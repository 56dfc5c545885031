#include "platform/system/FileWriter.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/Files.h"

namespace qvn::sys {

namespace fs = std::filesystem;

namespace {

// Large enough that a register file or an EEPROM image goes out in one
// write, small enough that a huge peek run never sits whole in memory.
constexpr std::size_t kBufferBytes = 64 * 1024;
// As the system resolves names: a longer chain of links is a loop.
constexpr int kMaxLinkHops = 40;
// Room for the temporary file's prefix and suffix within a name's 255 bytes.
constexpr std::size_t kMaxTempBase = 200;

WriteFaultHook& Hook() {
    static WriteFaultHook hook;
    return hook;
}

bool HookFails(WriteStep step, const std::string& name) {
    if (!Hook() || !Hook()(step, name)) return false;
    errno = ENOSPC;
    return true;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file a name stands for once its symbolic links are followed; a
// dangling link gives the name of the file it would create. A loop is left
// as a link, which the caller refuses.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) return path;
        path = link.is_absolute() ? link.string() : (fs::path(path).parent_path() / link).string();
    }
    return path;
}

// Opens a name for writing without waiting: a FIFO without a reader is a
// file that cannot be created, never a hang.
int OpenWithoutWaiting(const std::string& path, int flags, mode_t mode = 0666) {
    const int fd = ::open(path.c_str(), flags | O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) return fd;
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

// A fresh file next to the target, its name hidden from the tool's lists.
int CreateTemp(const fs::path& target, mode_t mode, std::string& temp) {
    static std::mt19937 random{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string base = target.filename().string().substr(0, kMaxTempBase);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (int i = 0; i < 8; ++i) suffix += letters[random() % (sizeof letters - 1)];
        temp = (target.parent_path() / ("." + base + ".tmp" + suffix)).string();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) temp.clear();
            return fd;
        }
    }
    temp.clear();
    return -1;
}

// So that the rename itself survives a power cut; a folder that cannot be
// synced has the file in place all the same.
// The path is absolute, so it has a folder.
void SyncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WriteFaultHook SetWriteFaultHook(WriteFaultHook hook) { return std::exchange(Hook(), std::move(hook)); }

// ---- FileWriter -------------------------------------------------------------

FileWriter::~FileWriter() { Discard(); }

bool FileWriter::Fault(WriteStep step) { return HookFails(step, name_); }

bool FileWriter::Open(const std::string& name, WriteOptions options) {
    Discard();
    failed_ = false;
    inPlace_ = false;
    name_ = ResolveExistingName(name);
    if (name_.empty() || Fault(WriteStep::Create)) return false;
    // Absolute, so that a change of folder before the commit (a file dialog
    // does that) does not move the file.
    std::error_code ec;
    const fs::path absolute = fs::absolute(name_, ec);
    if (ec) return false;
    target_ = FollowLinks(absolute.string());
    if (fs::path(target_).filename().empty()) return false;
    struct stat st {};
    const bool exists = ::lstat(target_.c_str(), &st) == 0;
    if (exists && (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode))) return false;
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a FIFO: what is written goes straight to it.
        fd_ = OpenWithoutWaiting(target_, 0);
        inPlace_ = fd_ >= 0;
        return fd_ >= 0;
    }
    // A file its owner may not write stays as it is, as it would if it were
    // written in place.
    if (exists && ::access(target_.c_str(), W_OK) != 0) return false;
    fd_ = CreateTemp(target_, options.privateFile ? 0600 : 0666, temp_);
    if (fd_ < 0) return false;
    if (exists) {
        // The file's owner where this user may keep it; the permissions as
        // they were (set after, as a change of owner clears set-id bits).
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) ::fchown(fd_, st.st_uid, st.st_gid);
        if (!options.privateFile) ::fchmod(fd_, st.st_mode & 07777);
    }
    if (options.privateFile) ::fchmod(fd_, 0600);
    return true;
}

void FileWriter::Write(const char* data, std::size_t size) {
    if (fd_ < 0 || failed_) {
        failed_ = true;
        return;
    }
    buffer_.append(data, size);
    if (buffer_.size() >= kBufferBytes) Flush();
}

bool FileWriter::Flush() {
    if (fd_ < 0) failed_ = true;
    if (!failed_ && !buffer_.empty())
        failed_ = Fault(WriteStep::Write) || !WriteAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return !failed_;
}

void FileWriter::CloseFd() {
    if (fd_ >= 0 && ::close(fd_) != 0) failed_ = true;
    fd_ = -1;
}

bool FileWriter::Commit() {
    if (fd_ < 0) return false;
    Flush();
    if (!failed_ && !inPlace_) failed_ = Fault(WriteStep::Sync) || ::fsync(fd_) != 0;
    CloseFd();
    if (!inPlace_ && !failed_) {
        // Whatever took the target's name meanwhile, a device is never
        // renamed over.
        struct stat st {};
        if (::lstat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) failed_ = true;
        if (!failed_) failed_ = Fault(WriteStep::Rename) || ::rename(temp_.c_str(), target_.c_str()) != 0;
        if (!failed_) {
            temp_.clear();
            SyncFolderOf(target_);
        }
    }
    const bool ok = !failed_;
    Discard();
    return ok;
}

void FileWriter::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    buffer_.clear();
}

bool WriteWholeFile(const std::string& name, std::string_view bytes, WriteOptions options) {
    FileWriter file;
    if (!file.Open(name, options)) return false;
    file.Write(bytes);
    return file.Commit();
}

// ---- FileOutputStream -------------------------------------------------------

FileOutputStream::FileOutputStream() : std::ostream(nullptr) {
    rdbuf(&buffer_);
    setstate(std::ios::failbit);
}

bool FileOutputStream::Open(const std::string& name, WriteOptions options) {
    if (!file_.Open(name, options)) {
        setstate(std::ios::failbit);
        return false;
    }
    clear();
    return true;
}

bool FileOutputStream::Commit() {
    if (!file_.IsOpen()) return false;
    const bool ok = !bad() && file_.Commit();
    if (!ok) {
        file_.Discard();
        setstate(std::ios::badbit);
    }
    return ok;
}

FileOutputStream::Buffer::int_type FileOutputStream::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    file_.Write(&ch, 1);
    return file_.Failed() ? traits_type::eof() : c;
}

std::streamsize FileOutputStream::Buffer::xsputn(const char* s, std::streamsize n) {
    file_.Write(s, static_cast<std::size_t>(n));
    return file_.Failed() ? 0 : n;
}

int FileOutputStream::Buffer::sync() { return file_.Flush() ? 0 : -1; }

// ---- AppendWriter -----------------------------------------------------------

AppendWriter::~AppendWriter() { Close(); }

bool AppendWriter::Open(const std::string& name) {
    Close();
    failed_ = false;
    name_ = ResolveExistingName(name);
    if (name_.empty() || HookFails(WriteStep::Create, name_)) return false;
    fd_ = OpenWithoutWaiting(name_, O_CREAT | O_TRUNC);
    return fd_ >= 0;
}

void AppendWriter::Write(std::string_view text) {
    if (fd_ < 0 || failed_) return;
    buffer_.append(text);
    if (buffer_.size() >= kBufferBytes) Flush();
}

bool AppendWriter::Flush() {
    if (fd_ < 0) return false;
    if (!failed_ && !buffer_.empty())
        failed_ = HookFails(WriteStep::Write, name_) || !WriteAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return !failed_;
}

bool AppendWriter::Close() {
    if (fd_ < 0) return false;
    Flush();
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
    return !failed_;
}

}  // namespace qvn::sys
