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

bool StartXdgOpen(const std::string& path) {
    if (path.empty()) return false;
    // A name starting with "-" would be taken as an option by the opener.
    std::string arg = path;
    if (arg[0] == '-') arg = "./" + arg;
    // startDetached runs the program directly with an argument list (no shell)
    // and reports whether it could be started; the child is not left a zombie.
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   QStringList{QString::fromStdString(arg)});
}
}  // namespace

bool OpenDocument(const std::string& path) {
    DocumentOpener opener;
    {
        std::lock_guard<std::mutex> lock(OpenerMutex());
        opener = Opener();
    }
    if (opener) return opener(path);
    return StartXdgOpen(path);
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
