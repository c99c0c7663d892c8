// main() for the player window tests: a private X server, and a QApplication
// on it through the xcb platform, so the engine and the window share a
// display. Without Xvfb the tests skip.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "XvfbServer.h"

int main(int argc, char* argv[]) {
    testing_support::XvfbServer server;
    if (server.Display().empty()) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else {
        ::setenv("DISPLAY", server.Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
