// The application's window system: message boxes, the dialog colours and the
// main dialog, on Qt. Needs a QApplication; user-interface thread only.
#pragma once

#include <QStringList>

#include "app/ConverterApp.h"
#include "platform/PowerControl.h"
#include "platform/qt/DbusNotifier.h"
#include "platform/qt/DbusSleepInhibitor.h"
#include "platform/qt/LogindPowerControl.h"

namespace ui {

class MainDialog;

class QtAppHost final : public app::AppHost {
public:
    // `startupFiles`: the program's arguments; files to add to the list, or
    // one project (*.vpt) to open, once the window is up, after the list a
    // window that did not end normally left behind was offered back, or
    // handed to the copy that runs. Later starts hand theirs to this window
    // the same way.
    explicit QtAppHost(QStringList startupFiles = {});

    void ShowMessage(const std::string& text) override;
    void SetDialogColours(app::Rgb background, app::Rgb text) override;
    void RunMainDialog(app::ConverterApp& application) override;
    // Hands the start-up files over; a start without files has nothing to hand.
    bool HandToRunningCopy(const std::string& socketPath) override;

    // A request to end the process (its signal's number): the main dialog,
    // while it runs, stops its engine first; the process then ends with
    // 128 + the signal's number.
    void EndOnRequest(int signal);

private:
    // Adds files, or opens one project (*.vpt), as the command line asks.
    static void OpenFromOutside(MainDialog& dialog, const QStringList& paths);

    MainDialog* dialog_ = nullptr;   // while RunMainDialog runs it
    QStringList startupFiles_;
    platform::SystemPowerControl systemctl_;
    platform::LogindPowerControl power_{systemctl_};
    platform::DbusSleepInhibitor sleep_;
    platform::DbusNotifier notifier_;
};

}  // namespace ui
