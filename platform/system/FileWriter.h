#pragma once
// Writing the tool's files so that a failed write loses nothing.
//
// A file is never rewritten in place: the new content goes to a temporary
// file in the target's folder, is flushed and synced, and only then renamed
// over the target. Until that rename the old file stays as it was, byte for
// byte; any failed write, sync or rename leaves it so and removes the
// temporary file. A name that is a symbolic link is followed, so the file it
// names is replaced and the link stays; the replaced file keeps its
// permissions. A target that is no regular file (a device, a FIFO) is
// written in place: nothing may ever be renamed over it.
//
// The transfer log appends as it goes and cannot wait for a commit: it uses
// AppendWriter, which reports its first failed write.
#include <cstddef>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace qvn::sys {

// The steps of writing a file, in order.
enum class WriteStep { Create, Write, Sync, Rename };

// The seam through which tests make a step fail where no full disk can be
// made: the hook sees each step with the target's name as the writer was
// given it (resolved for case) and returns true to make that step fail as a
// full disk would (ENOSPC). Returns the hook it replaces; an empty hook
// makes nothing fail.
using WriteFaultHook = std::function<bool(WriteStep step, const std::string& name)>;
WriteFaultHook SetWriteFaultHook(WriteFaultHook hook);

struct WriteOptions {
    // A file of secrets: created 0600 and kept so, whatever the old file's
    // permissions were.
    bool privateFile = false;
};

class FileWriter {
public:
    FileWriter() = default;
    // A file not committed is dropped; the old one stays.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Prepares to replace `name` (resolved as ResolveExistingName does):
    // false when the file cannot be created (no such folder, no right to
    // write there, a folder of that name, a FIFO without a reader).
    bool Open(const std::string& name, WriteOptions options = {});
    bool IsOpen() const { return fd_ >= 0; }
    // Buffered; a failed write fails every later step, and the commit.
    void Write(const char* data, std::size_t size);
    void Write(std::string_view text) { Write(text.data(), text.size()); }
    // The buffer into the file; false once any write has failed.
    bool Flush();
    // Flush, sync and rename over the target (in place: flush only). True
    // when the new content is the file's; else the old file is untouched.
    bool Commit();
    // Drops what was written; the old file stays.
    void Discard();
    bool Failed() const { return failed_; }

private:
    bool Fault(WriteStep step);
    void CloseFd();

    int fd_ = -1;
    bool inPlace_ = false;
    bool failed_ = false;
    std::string name_;    // as given, resolved for case: what the hook sees
    std::string target_;  // the file replaced, symbolic links followed
    std::string temp_;
    std::string buffer_;
};

// Writes `bytes` as the whole new content of `name` through FileWriter.
bool WriteWholeFile(const std::string& name, std::string_view bytes, WriteOptions options = {});

// A std::ostream onto a FileWriter, for writers that take a stream: it
// fails (no file) until Open succeeds, goes bad at the first failed write or
// flush, and its file takes the place of the old one only through Commit.
class FileOutputStream : public std::ostream {
public:
    FileOutputStream();
    ~FileOutputStream() override = default;
    bool Open(const std::string& name, WriteOptions options = {});
    bool is_open() const { return file_.IsOpen(); }
    // False, with the stream bad, when anything written did not reach the
    // file or the file could not be put in place; the old file then stays.
    bool Commit();

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(FileWriter& file) : file_(file) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        FileWriter& file_;
    };
    FileWriter file_;
    Buffer buffer_{file_};
};

// A file written as it goes, for a log: Open creates or empties it.
class AppendWriter {
public:
    AppendWriter() = default;
    ~AppendWriter();
    AppendWriter(const AppendWriter&) = delete;
    AppendWriter& operator=(const AppendWriter&) = delete;

    bool Open(const std::string& name);
    bool IsOpen() const { return fd_ >= 0; }
    void Write(std::string_view text);  // buffered until Flush
    // The buffer into the file; false when this or an earlier write failed.
    bool Flush();
    // Flushes and closes; false when a write or the close failed.
    bool Close();

private:
    int fd_ = -1;
    bool failed_ = false;
    std::string name_;
    std::string buffer_;
};

}  // namespace qvn::sys
