#include <QApplication>
#include <clocale>

#include "app/Entry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt adopts the user's locale; every number of the tool is read and
    // printed with ".", so the C library must stay in the "C" locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("QVN");
    return qvn::app::RunEntry();
}
