// Powering off through logind's PowerOff on the system bus; where logind
// does not answer, through the fallback (`systemctl poweroff` in the
// program). Tests give it a fake logind and a fake fallback.
//
// Threads: user-interface thread; blocks for at most a few seconds.
#pragma once

#include <QDBusConnection>

#include "platform/PowerControl.h"

namespace platform {

class LogindPowerControl final : public PowerControl {
public:
    explicit LogindPowerControl(PowerControl& fallback, QDBusConnection system = QDBusConnection::systemBus());

    bool PowerOff() override;

private:
    PowerControl& fallback_;
    QDBusConnection system_;
};

}  // namespace platform
