// Test entry point: one application object on the offscreen platform, so
// window tests run headless, with the numeric locale kept at "C".
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

#include "bus/PortAccess.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The build machines may run as root: no test ever executes real port
    // instructions, whatever it asks of the port layer.
    qvn::bus::ForbidPortAccess();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
