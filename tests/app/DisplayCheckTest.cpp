// The tool without a display: one line that says how to give it one, and a
// non-zero exit, before the window library can abort the process; with a
// display, or a platform of the user's that needs none, it starts.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <map>
#include <string>
#include <vector>

#include "app/DisplayCheck.h"
#include "support/ScratchDir.h"

namespace qvn::test {
namespace {

struct DisplayCase {
    const char* what;
    std::map<std::string, std::string> env;
    std::vector<const char*> args;  // after the program name
    bool refused;
};

TEST(DisplayCheck, RefusesOnlyWhenNoDisplayIsNamedAndNoPlatformNeedsNone) {
    const std::vector<DisplayCase> cases = {
        {"nothing at all", {}, {}, true},
        {"empty DISPLAY", {{"DISPLAY", ""}}, {}, true},
        {"an X display", {{"DISPLAY", ":0"}}, {}, false},
        {"a remote X display", {{"DISPLAY", "localhost:10.0"}}, {}, false},
        {"a Wayland session", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, false},
        {"offscreen by the environment", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, false},
        {"Wayland chosen without a name", {{"QT_QPA_PLATFORM", "wayland"}}, {}, false},
        {"frame buffer", {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/fb0"}}, {}, false},
        {"X chosen, no display", {{"QT_QPA_PLATFORM", "xcb"}}, {}, true},
        {"X with options, no display", {{"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, true},
        {"X chosen with a display", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, {}, false},
        {"X only, Wayland named", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {"list falling back to offscreen", {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}, false},
        {"list of empty entries", {{"QT_QPA_PLATFORM", ";"}, {"DISPLAY", ":0"}}, {}, false},
        {"-platform offscreen", {}, {"-platform", "offscreen"}, false},
        {"--platform offscreen", {}, {"--platform", "offscreen"}, false},
        {"-platform overrides the environment", {{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, true},
        {"-display names the X server", {}, {"-display", ":2"}, false},
        {"-platform without its value", {}, {"-platform"}, true},
    };
    for (const DisplayCase& c : cases) {
        std::vector<const char*> argv = {"qvn-bin"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const std::string text = qvn::app::MissingDisplayMessage(
            static_cast<int>(argv.size()), argv.data(), [&](const char* name) -> const char* {
                auto it = c.env.find(name);
                return it == c.env.end() ? nullptr : it->second.c_str();
            });
        EXPECT_EQ(!text.empty(), c.refused) << c.what << ": " << text;
        if (!text.empty()) {
            EXPECT_EQ(text.find('\n'), std::string::npos) << c.what;
            EXPECT_NE(text.find("DISPLAY"), std::string::npos) << c.what;
            EXPECT_NE(text.find("Xvfb"), std::string::npos) << c.what;
        }
    }
}

// The tool itself, as ./qvn starts it on a machine without a display.
TEST(DisplayCheck, TheToolSaysItInOneLineAndEndsNonZero) {
    ScratchDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.setWorkingDirectory(QString::fromStdString(scratch.Path().string()));
    tool.start(QStringLiteral(QVN_BINARY_DIR "/qvn-bin"), {});
    ASSERT_TRUE(tool.waitForStarted(-1));
    ASSERT_TRUE(tool.waitForFinished(-1));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);  // not an abort
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput().toStdString(), "");
    const std::string err = tool.readAllStandardError().toStdString();
    EXPECT_EQ(err, qvn::app::MissingDisplayMessage(0, nullptr, [](const char*) { return nullptr; }) + "\n");
    // Nothing was started: no file of the run in the working folder.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}

}  // namespace
}  // namespace qvn::test
