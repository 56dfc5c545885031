// The one writer of the tool's files: a failed write, sync or rename leaves
// the old file byte for byte and no temporary file; links are followed,
// permissions kept, and what is no regular file is written in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/FileWriter.h"
#include "platform/system/TextFiles.h"
#include "support/ScratchDir.h"
#include "support/WriteFailures.h"

namespace fs = std::filesystem;
using qvn::sys::AppendWriter;
using qvn::sys::FileOutputStream;
using qvn::sys::FileWriter;
using qvn::sys::TextWriter;
using qvn::sys::WriteStep;
using qvn::test::FailingWrites;
using qvn::test::FolderEntries;

namespace {

const std::string kOld = "old content\r\nkept whole\r\n";

mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// The three ways the tool writes a whole file, each given the new text and
// asked to put it in place.
struct Writer {
    const char* name;
    bool (*write)(const std::string& file, const std::string& text);
};

const Writer kWriters[] = {
    {"text writer",
     [](const std::string& file, const std::string& text) {
         TextWriter w;
         if (!w.Open(file)) return false;
         w.Write(text);
         return w.Close();
     }},
    {"stream",
     [](const std::string& file, const std::string& text) {
         FileOutputStream out;
         if (!out.Open(file)) return false;
         out << text << std::flush;
         return out.Commit();
     }},
    {"whole file", [](const std::string& file, const std::string& text) {
         return qvn::sys::WriteWholeFile(file, text);
     }},
};

// Bigger than the writer's buffer, so that writes also fail before the commit.
std::string LongText() {
    std::string text;
    while (text.size() < 200 * 1024) text += "X4c \n00 80 00 00 \n";
    return text;
}

}  // namespace

TEST(FileWriter, AFailedStepLeavesTheOldFileAndNoTemporaryFile) {
    for (const Writer& w : kWriters)
        for (const auto& c : qvn::test::FailingWriteSteps())
            for (const std::string& text : {std::string("new\n"), LongText()}) {
                SCOPED_TRACE(std::string(w.name) + ", failing " + c.name + ", " + std::to_string(text.size()) +
                             " bytes");
                qvn::test::ScratchDir dir;
                dir.Write("out.cfg", kOld);
                const auto before = FolderEntries(dir.Path());
                FailingWrites fail(c.step);
                EXPECT_FALSE(w.write("out.cfg", text));
                EXPECT_GE(fail.Failures(), 1);
                EXPECT_EQ(dir.Read("out.cfg"), kOld);
                EXPECT_EQ(FolderEntries(dir.Path()), before);
            }
}

TEST(FileWriter, OnAFullDiskTheOldFileStaysWhole) {
    qvn::test::ScratchDir dir;
    qvn::test::FullDisk disk(dir);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    dir.Write("full/out.cfg", kOld);
    disk.Fill();
    const auto before = FolderEntries(disk.Path());
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        EXPECT_FALSE(w.write("full/out.cfg", LongText()));
        EXPECT_FALSE(w.write("full/out.cfg", "short\n"));
        EXPECT_EQ(dir.Read("full/out.cfg"), kOld);
        EXPECT_EQ(FolderEntries(disk.Path()), before);
    }
    // Once there is room again the file is written.
    fs::remove(disk.Path() / "filler");
    EXPECT_TRUE(qvn::sys::WriteWholeFile("full/out.cfg", "new"));
    EXPECT_EQ(dir.Read("full/out.cfg"), "new");
}

TEST(FileWriter, ReplacesTheFileALinkNamesAndKeepsItsPermissions) {
    qvn::test::ScratchDir dir;
    fs::create_directory(dir.Path() / "real");
    dir.Write("real/target.cfg", kOld);
    ::chmod((dir.Path() / "real/target.cfg").c_str(), 0640);
    fs::create_symlink("real/target.cfg", dir.Path() / "link.cfg");
    fs::create_symlink("link.cfg", dir.Path() / "link2.cfg");  // a chain

    ASSERT_TRUE(qvn::sys::WriteWholeFile("link2.cfg", "new"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link2.cfg"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.cfg"));
    EXPECT_EQ(dir.Read("real/target.cfg"), "new");
    EXPECT_EQ(ModeOf(dir.Path() / "real/target.cfg"), 0640u);
    EXPECT_EQ(FolderEntries(dir.Path() / "real"), (std::set<std::string>{"target.cfg"}));

    // A link to a file not there yet: the file is made where the link points.
    fs::create_symlink("real/made.cfg", dir.Path() / "dangling.cfg");
    ASSERT_TRUE(qvn::sys::WriteWholeFile("dangling.cfg", "made"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling.cfg"));
    EXPECT_EQ(dir.Read("real/made.cfg"), "made");

    // A file its owner may not write is not replaced either (root may).
    dir.Write("read-only.cfg", kOld);
    ::chmod((dir.Path() / "read-only.cfg").c_str(), 0444);
    EXPECT_EQ(qvn::sys::WriteWholeFile("read-only.cfg", "new"), ::geteuid() == 0);

    // A new file gets the permissions every new file gets here.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(qvn::sys::WriteWholeFile("fresh.cfg", "x"));
    EXPECT_EQ(ModeOf(dir.Path() / "fresh.cfg"), 0666u & ~mask);
    // A file of secrets stays private whatever it was before.
    ::chmod((dir.Path() / "fresh.cfg").c_str(), 0644);
    ASSERT_TRUE(qvn::sys::WriteWholeFile("fresh.cfg", "y", {.privateFile = true}));
    EXPECT_EQ(ModeOf(dir.Path() / "fresh.cfg"), 0600u);
}

TEST(FileWriter, WhatIsNoRegularFileIsWrittenInPlaceOrNotAtAll) {
    qvn::test::ScratchDir dir;
    const fs::path fifo = dir.Path() / "pipe.cfg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Without a reader the open fails at once instead of waiting for one.
    FileWriter none;
    EXPECT_FALSE(none.Open("pipe.cfg"));

    // With a reader, through a link: the bytes go into the pipe, which stays.
    fs::create_symlink("pipe.cfg", dir.Path() / "link.cfg");
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(qvn::sys::WriteWholeFile("link.cfg", "through the pipe"));
    char got[64] = {};
    const ssize_t n = ::read(reader, got, sizeof got);
    ::close(reader);
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<std::size_t>(n) : 0), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.cfg"));

    // A folder, a missing folder, a loop of links: nothing can be made.
    fs::create_directory(dir.Path() / "folder.cfg");
    fs::create_symlink("loop2", dir.Path() / "loop1");
    fs::create_symlink("loop1", dir.Path() / "loop2");
    for (const char* name : {"folder.cfg", "no-such-folder/x.cfg", "loop1", ""}) {
        FileWriter w;
        EXPECT_FALSE(w.Open(name)) << name;
    }
    EXPECT_EQ(FolderEntries(dir.Path()),
              (std::set<std::string>{"pipe.cfg", "link.cfg", "folder.cfg", "loop1", "loop2"}));
}

TEST(FileWriter, AnUncommittedFileIsDroppedAndTheFolderMayChangeBeforeTheCommit) {
    qvn::test::ScratchDir dir;
    dir.Write("out.cfg", kOld);
    {
        FileWriter w;
        ASSERT_TRUE(w.Open("out.cfg"));
        w.Write("half");
    }
    EXPECT_EQ(dir.Read("out.cfg"), kOld);
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<std::string>{"out.cfg"}));

    // A file dialog changes the current folder between open and commit.
    fs::create_directory(dir.Path() / "elsewhere");
    FileWriter w;
    ASSERT_TRUE(w.Open("out.cfg"));
    w.Write("new");
    fs::current_path(dir.Path() / "elsewhere");
    EXPECT_TRUE(w.Commit());
    fs::current_path(dir.Path());
    EXPECT_EQ(dir.Read("out.cfg"), "new");
    EXPECT_TRUE(fs::is_empty(dir.Path() / "elsewhere"));
    EXPECT_FALSE(w.Commit());  // once only
}

TEST(AppendWriter, WritesAsItGoesAndReportsAFailedWrite) {
    qvn::test::ScratchDir dir;
    dir.Write("log.txt", "from an earlier run");
    AppendWriter log;
    ASSERT_TRUE(log.Open("log.txt"));
    EXPECT_EQ(dir.Read("log.txt"), "");  // emptied
    log.Write("line 1\r\n");
    ASSERT_TRUE(log.Flush());
    EXPECT_EQ(dir.Read("log.txt"), "line 1\r\n");
    {
        FailingWrites fail(WriteStep::Write, "log.txt");
        log.Write("line 2\r\n");
        EXPECT_FALSE(log.Flush());
    }
    log.Write("line 3\r\n");
    EXPECT_FALSE(log.Flush());  // failed stays failed
    EXPECT_FALSE(log.Close());
    EXPECT_EQ(dir.Read("log.txt"), "line 1\r\n");

    // A full disk the same.
    qvn::test::FullDisk disk(dir);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    disk.Fill();
    AppendWriter full;
    ASSERT_TRUE(full.Open("full/log.txt"));
    full.Write("lost\r\n");
    EXPECT_FALSE(full.Flush());
}

// Every file the tool writes goes through the writer above: no other source
// of the tool opens a file for writing, so none can truncate a file first.
TEST(FileWriter, IsTheOnlyWayTheToolWritesAFile) {
    const fs::path root = qvn::test::SampleDataDir().parent_path();
    // A descriptor opened for reading (O_RDONLY) may become a FILE; one for
    // writing is caught where it is opened.
    const char* const writes[] = {"ofstream", "fopen(", "O_WRONLY", "O_RDWR", "QSaveFile", "QIODevice::WriteOnly",
                                  "QIODevice::ReadWrite", "QIODevice::Append", "::rename(", "::creat("};
    std::vector<std::string> found;
    int sources = 0;
    for (const char* folder : {"app", "bus", "drivers", "regmap", "family1", "family2", "forms", "platform",
                               "windowkit", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& p = entry.path();
            if (p.extension() != ".cpp" && p.extension() != ".h") continue;
            if (p.parent_path().filename() == "system" && p.stem() == "FileWriter") continue;
            ++sources;
            std::ifstream in(p);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (const char* w : writes)
                if (text.find(w) != std::string::npos) found.push_back(fs::relative(p, root).string() + ": " + w);
        }
    }
    EXPECT_GT(sources, 100);
    EXPECT_EQ(found, std::vector<std::string>{});
}
