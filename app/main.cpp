#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/DisplayCheck.h"
#include "app/Entry.h"

int main(int argc, char** argv) {
    // Said before the window library starts: without a display it would end
    // the process with an abort that does not say how to give one.
    const std::string noDisplay =
        qvn::app::MissingDisplayMessage(argc, argv, [](const char* name) { return std::getenv(name); });
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", noDisplay.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    // Qt adopts the user's locale; every number of the tool is read and
    // printed with ".", so the C library must stay in the "C" locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("QVN");
    return qvn::app::RunEntry();
}
