// What the session's run and preview do on the desktop: the computer kept
// awake while converting or playing, and a notification with the counts
// when a run ends, whose action opens the output folder.
//
// Threads: user-interface thread.
#pragma once

#include <functional>
#include <string>

#include "app/StayAwake.h"
#include "engine/PreviewEvents.h"
#include "engine/RunEvents.h"
#include "ui/DesktopLinks.h"

namespace ui {

class RunOnDesktop {
public:
    // `outputFolder` tells the folder the notification's action opens.
    RunOnDesktop(const DesktopLinks& desktop, std::function<std::string()> outputFolder);

    // `quiet`: the window closes; the lock is still given back, but nothing
    // is shown.
    void Follow(const engine::RunEvent& event, bool quiet);
    void Follow(const engine::PreviewEvent& event) { awake_.Follow(event); }

private:
    void Notify(const engine::RunSummary& summary);

    platform::DesktopNotifier& notifier_;
    std::function<std::string()> outputFolder_;
    app::StayAwake awake_;
};

}  // namespace ui
