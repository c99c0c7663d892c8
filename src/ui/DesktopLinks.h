// What the window reaches of the desktop beyond its own screen area: the
// power control, the inhibitor lock and the notifications. The program gives
// it the system's; tests give it fakes, or the D-Bus ones on a private bus.
#pragma once

#include "platform/DesktopNotifier.h"
#include "platform/PowerControl.h"
#include "platform/SleepInhibitor.h"

namespace ui {

struct DesktopLinks {
    platform::PowerControl& power;
    platform::SleepInhibitor& sleep;
    platform::DesktopNotifier& notifier;
};

}  // namespace ui
