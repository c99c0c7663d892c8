// The converter program: the application object over Qt.
#include <QApplication>

#include <cstdlib>
#include <iostream>

#include "app/BatchMode.h"
#include "app/ConverterApp.h"
#include "platform/Paths.h"
#include "ui/QtAppHost.h"

int main(int argc, char* argv[]) {
    // --batch and --help run without a window (and without Qt).
    if (app::IsCommandLineMode(argc, argv)) return app::RunCommandLine(argc, argv);
    // The preview draws into a native X11 window; under Wayland that means XWayland.
    ::setenv("QT_QPA_PLATFORM", "xcb", 0);
    if (!app::HasDisplay()) {
        std::cerr << app::kNoDisplayMessage << std::endl;
        return app::kBatchWrongArguments;
    }
    app::ConverterApp application(platform::ProgramFolder(), platform::ExchangeFolder());
    QApplication qt(argc, argv);
    ui::QtAppHost host(QApplication::arguments().mid(1));
    return application.Run(host);
}
