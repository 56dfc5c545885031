// Sets the texts that the debug login of QVN accepts. The texts are asked for
// without echo and stored only as salted hashes in the user's configuration
// folder (see SettingFilePath). "--remove" deletes the setting, so that the
// login accepts nothing; "--path" prints where the setting lives.
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "app/LoginSetting.h"

namespace {

// Reads one line from standard input; the terminal's echo is off meanwhile.
bool ReadSecret(const char* prompt, std::string& out) {
    // The prompt goes to stderr, so that standard output carries only the path printed by
    // "--path".
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios saved{};
    // Input from a pipe or a file has no echo to turn off. The flag also guards the restore below,
    // so a terminal state that could not be read is never written back.
    const bool tty = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty) {
        termios quiet = saved;
        // Only ECHO is cleared; the other modes stay as saved. TCSAFLUSH also drops keys typed
        // ahead but not yet read.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const bool ok = static_cast<bool>(std::getline(std::cin, out));
    if (tty) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The user's Enter was not echoed, so the line break is written here.
        std::fputs("\n", stderr);
    }
    // getline removes only the '\n'; a line piped in with CRLF ends would otherwise be stored with
    // its '\r' and never match the typed text.
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return ok;
}

void Wipe(std::string& s) {
    // Writing through volatile keeps the compiler from dropping the zeros as dead stores before
    // clear().
    volatile char* p = s.data();
    for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
    s.clear();
}

int Usage() {
    std::fputs("usage: qvn-login            ask for the two accepted login texts and store them\n"
               "       qvn-login --remove   delete the setting (the login then accepts nothing)\n"
               "       qvn-login --path     print where the setting is kept\n",
               stderr);
    // Exit code 2 stands for wrong arguments, 1 for a step that failed or was given up.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace qvn::app::login;
    if (argc > 2) return Usage();
    if (argc == 2) {
        if (std::strcmp(argv[1], "--path") == 0) {
            std::printf("%s\n", SettingFilePath().toLocal8Bit().constData());
            return 0;
        }
        if (std::strcmp(argv[1], "--remove") == 0) {
            if (!RemoveSetting()) {
                std::fprintf(stderr, "cannot remove %s\n", SettingFilePath().toLocal8Bit().constData());
                return 1;
            }
            return 0;
        }
        return Usage();
    }

    std::vector<QByteArray> texts;
    for (const char* which : {"first", "second"}) {
        std::string text, again;
        const std::string prompt = std::string("Login text, ") + which + " (empty to stop): ";
        // An empty first text stores nothing; an empty second one stores the first alone.
        if (!ReadSecret(prompt.c_str(), text) || text.empty()) break;
        // This returns before WriteSetting, so a mismatch in the second text also gives up the
        // first.
        if (!ReadSecret("Repeat: ", again) || again != text) {
            Wipe(text);
            Wipe(again);
            std::fputs("The texts differ; nothing was changed.\n", stderr);
            return 1;
        }
        // The byte array holds its own copy, so wiping the string does not touch it.
        texts.push_back(QByteArray::fromStdString(text));
        Wipe(text);
        Wipe(again);
    }
    if (texts.empty()) {
        std::fputs("No text given; nothing was changed.\n", stderr);
        return 1;
    }
    QString error;
    const bool ok = WriteSetting(texts, &error);
    // The fill comes before the result is checked, so it happens on failure too, and it keeps the
    // count printed below.
    for (QByteArray& t : texts) t.fill(0);
    if (!ok) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stderr, "Stored %zu login text(s) in %s\n", texts.size(),
                 SettingFilePath().toLocal8Bit().constData());
    return 0;
}
