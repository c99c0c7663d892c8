// A notification on the desktop (the bubble a desktop shows in its corner),
// with at most one action the user can pick from it.
//
// Threads: user-interface thread; the action runs there too.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct DesktopNotification {
    std::string summary;       // one short line
    std::string body;
    std::string actionLabel;   // empty: no action
};

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // Shows `notification` without waiting for it; `onAction` runs when the
    // user picks its action. Nothing happens when the desktop runs no
    // notification service.
    virtual void Notify(const DesktopNotification& notification, std::function<void()> onAction) = 0;
};

}  // namespace platform
