// The inhibitor lock of the desktop: logind's Inhibit on the system bus
// ("sleep:idle", blocking), and where logind does not answer (a sandbox, a
// system without it) the desktop portal's Inhibit on the session bus.
// logind's lock lasts while its file descriptor is open; the portal's until
// its request is closed.
//
// Threads: as SleepInhibitor; the calls block for at most a few seconds.
#pragma once

#include <QDBusConnection>
#include <QString>

#include "platform/SleepInhibitor.h"
#include "platform/UniqueFd.h"

namespace platform {

class DbusSleepInhibitor final : public SleepInhibitor {
public:
    // `system` is where logind answers, `session` where the portal does.
    explicit DbusSleepInhibitor(QDBusConnection system = QDBusConnection::systemBus(),
                                QDBusConnection session = QDBusConnection::sessionBus());
    ~DbusSleepInhibitor() override;

    bool Hold(const std::string& reason) override;
    void Release() override;

private:
    bool HoldThroughLogind(const QString& reason);
    bool HoldThroughPortal(const QString& reason);

    QDBusConnection system_;
    QDBusConnection session_;
    UniqueFd logindLock_;
    QString portalRequest_;   // the portal's handle of the lock; empty when none
};

}  // namespace platform
