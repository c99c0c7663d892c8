// The converter program: the application object over Qt.
#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>

#include <clocale>
#include <cstdlib>
#include <iostream>

#include "app/BatchMode.h"
#include "app/ConverterApp.h"
#include "platform/EndRequests.h"
#include "platform/Paths.h"
#include "platform/qt/DbusSleepInhibitor.h"
#include "platform/qt/DisplayConnection.h"
#include "ui/QtAppHost.h"

int main(int argc, char* argv[]) {
    // --batch and --help run without a window; Qt only carries the inhibitor
    // lock's D-Bus calls, in the C locale the command line always had.
    if (app::IsCommandLineMode(argc, argv)) {
        int qtArgc = 1;
        QCoreApplication core(qtArgc, argv);
        std::setlocale(LC_ALL, "C");
        platform::DbusSleepInhibitor inhibitor;
        return app::RunCommandLine(argc, argv, inhibitor);
    }
    // The preview draws into a native X11 window; under Wayland that means XWayland.
    ::setenv("QT_QPA_PLATFORM", "xcb", 0);
    if (!app::HasDisplay()) {
        std::cerr << app::kNoDisplayMessage << std::endl;
        return app::kBatchWrongArguments;
    }
    if (app::UsesX11() && !platform::CanConnectToDisplay()) {
        std::cerr << app::kUnreachableDisplayMessage << std::endl;
        return app::kBatchWrongArguments;
    }
    // Before any thread starts, so that only the watch's own thread takes
    // SIGTERM and SIGHUP.
    platform::EndRequestWatch endRequests;
    app::ConverterApp application(platform::ProgramFolder(), platform::ExchangeFolder());
    QApplication qt(argc, argv);
    ui::QtAppHost host(QApplication::arguments().mid(1));
    endRequests.Start([&host](int signal) {
        QMetaObject::invokeMethod(qApp, [&host, signal] { host.EndOnRequest(signal); }, Qt::QueuedConnection);
    });
    const int exitCode = application.Run(host);
    endRequests.Stop();   // no request may reach the host once it is gone
    return exitCode;
}
