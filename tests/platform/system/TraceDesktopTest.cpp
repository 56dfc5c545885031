/*
 * Tests trace output and the desktop helpers by swapping their global hooks and looking at what
 * arrives. A setter hands back the hook it replaces, and passing nullptr selects the built-in
 * behaviour. The built-in document opener is tested with a real child process: FakeOpener puts a
 * script first on PATH, OpenDocument starts it, and the script's record is read back. Whatever a
 * test does to PATH is undone afterwards, because later tests run in the same process.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchDir.h"

#include "platform/system/Desktop.h"
#include "platform/system/Trace.h"

using namespace qvn::sys;

namespace {

TEST(Trace, OneLinePerCallToTheSink) {
    std::vector<std::string> lines;
    TraceSink old = SetTraceSink([&](const std::string& l) { lines.push_back(l); });
    Trace("first");
    Trace("");
    Trace("Write 0x80: 01 02");
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "", "Write 0x80: 01 02"}));
    // The lambda holds lines by reference, so the old sink must be back before lines goes out of
    // scope.
    SetTraceSink(old);
    Trace("not captured");
    EXPECT_EQ(lines.size(), 3u);
}

TEST(Trace, DefaultSinkWritesALineToStandardError) {
    SetTraceSink(nullptr);
    ::testing::internal::CaptureStderr();
    Trace("to stderr");
    Trace("second");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to stderr\nsecond\n");
}

TEST(Desktop, ReplacedOpenerGetsThePathAsItIs) {
    std::vector<std::string> opened;
    bool answer = true;
    DocumentOpener old = SetDocumentOpener([&](const std::string& p) {
        opened.push_back(p);
        return answer;
    });
    EXPECT_TRUE(OpenDocument("Manual Board.pdf"));
    answer = false;
    EXPECT_FALSE(OpenDocument("x; rm -rf ~"));
    EXPECT_EQ(opened, (std::vector<std::string>{"Manual Board.pdf", "x; rm -rf ~"}));
    SetDocumentOpener(old);
}

TEST(Desktop, EmptyPathIsNotOpened) {
    SetDocumentOpener(nullptr);
    EXPECT_FALSE(OpenDocument(""));
}

// Puts a stand-in xdg-open first on PATH that records its arguments.
class FakeOpener {
public:
    FakeOpener() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        // The script writes to a temporary name and renames it, so Arguments() never reads a
        // half-written record.
        dir_.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\"\n"
                               "mv \"$0.args.tmp\" \"$0.args\"\n");
        std::filesystem::permissions(dir_.Path() / "xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", (dir_.Path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }
    // The recorded arguments (count first), waiting for the detached child.
    std::string Arguments() const {
        // Polls for at most 500 x 10 ms, about 5 seconds, since OpenDocument returns without
        // waiting for the child.
        for (int i = 0; i < 500 && !dir_.Exists("xdg-open.args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return dir_.Read("xdg-open.args");
    }
    void Reset() const { std::filesystem::remove(dir_.Path() / "xdg-open.args"); }

private:
    qvn::test::ScratchDir dir_;
    std::string oldPath_;
};

TEST(Desktop, StartsXdgOpenWithThePathAsOneArgument) {
    SetDocumentOpener(nullptr);
    FakeOpener fake;
    const struct {
        const char* path;
        const char* arguments;
    } cases[] = {
        {"Manual Board.pdf", "1\nManual Board.pdf\n"},
        {"a;b $(touch x) `y` 'q\"", "1\na;b $(touch x) `y` 'q\"\n"},
        {"--help", "1\n./--help\n"},  // never read as an option of the opener
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Without this, Arguments() would find the previous case's record and return at once.
        fake.Reset();
        EXPECT_TRUE(OpenDocument(c.path));
        EXPECT_EQ(fake.Arguments(), c.arguments);
    }
    // If a shell had interpreted the second path, its touch command would have created x.
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST(Desktop, ReportsAnOpenerThatCannotBeStarted) {
    SetDocumentOpener(nullptr);
    qvn::test::ScratchDir empty;
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // With an empty directory as the whole PATH, xdg-open cannot be found, and the failure must
    // reach the caller as false.
    setenv("PATH", empty.Path().c_str(), 1);
    EXPECT_FALSE(OpenDocument("file.pdf"));
    setenv("PATH", oldPath.c_str(), 1);
}

TEST(Desktop, ScreenWidthOfThePrimaryScreen) {
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(ScreenWidth(), QGuiApplication::primaryScreen()->geometry().width());
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_EQ(ScreenWidth(), 800);
    }
}

}  // namespace
