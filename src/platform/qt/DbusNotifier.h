// Desktop notifications through the notification service on the session bus
// (org.freedesktop.Notifications). The service's answer and the action the
// user picks arrive through the event loop of the user-interface thread.
#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <map>

#include "platform/DesktopNotifier.h"

class QDBusPendingCallWatcher;

namespace platform {

class DbusNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    explicit DbusNotifier(QDBusConnection session = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    void Notify(const DesktopNotification& notification, std::function<void()> onAction) override;

private slots:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    void Shown(QDBusPendingCallWatcher* watcher, std::function<void()> onAction);

    QDBusConnection session_;
    std::map<uint, std::function<void()>> actions_;   // by the service's notification id
};

}  // namespace platform
