#include "platform/system/Desktop.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <mutex>

namespace qvn::sys {

namespace {
std::mutex& OpenerMutex() {
    static std::mutex m;
    return m;
}
DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

bool RunXdgOpen(const std::string& path) {
    if (path.empty()) return false;
    // A name starting with "-" would be taken as an option by the opener.
    std::string arg = path;
    if (arg[0] == '-') arg = "./" + arg;
    // The program runs directly with an argument list (no shell). Only its
    // exit status tells whether a viewer took the document: without one
    // xdg-open starts fine and then fails.
    QProcess opener;
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setProcessChannelMode(QProcess::ForwardedChannels);
    opener.start(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(arg)});
    if (!opener.waitForStarted(-1)) return false;
    opener.waitForFinished(-1);
    return opener.exitStatus() == QProcess::NormalExit && opener.exitCode() == 0;
}
}  // namespace

bool OpenDocument(const std::string& path) {
    DocumentOpener opener;
    {
        std::lock_guard<std::mutex> lock(OpenerMutex());
        opener = Opener();
    }
    if (opener) return opener(path);
    return RunXdgOpen(path);
}

DocumentOpener SetDocumentOpener(DocumentOpener opener) {
    std::lock_guard<std::mutex> lock(OpenerMutex());
    DocumentOpener old = std::move(Opener());
    Opener() = std::move(opener);
    return old;
}

int ScreenWidth() {
    if (!QGuiApplication::instance()) return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

}  // namespace qvn::sys
