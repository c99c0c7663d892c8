/*
 * Sends notifications to the session bus's notification service without blocking, and keeps each
 * callback under the id the service answers with. Notify sends the call, Shown files the callback
 * when the reply arrives, and the service's ActionInvoked signal runs it and removes it, while
 * NotificationClosed removes it unrun.
 */
#include "platform/qt/DbusNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <utility>

#include "platform/qt/DbusNames.h"

namespace platform {
namespace {

constexpr char kActionKey[] = "default";
constexpr int kServerChoosesTimeout = -1;

}  // namespace

DbusNotifier::DbusNotifier(QDBusConnection session, QObject* parent) : QObject(parent), session_(std::move(session)) {
    // Without a bus nothing is subscribed, and Notify returns early, so no callback is ever
    // stored.
    if (!session_.isConnected()) return;
    session_.connect(dbus::kNotificationsService, dbus::kNotificationsPath, dbus::kNotificationsInterface,
                     QStringLiteral("ActionInvoked"), this, SLOT(ActionInvoked(uint, QString)));
    session_.connect(dbus::kNotificationsService, dbus::kNotificationsPath, dbus::kNotificationsInterface,
                     QStringLiteral("NotificationClosed"), this, SLOT(NotificationClosed(uint, uint)));
}

void DbusNotifier::Notify(const DesktopNotification& notification, std::function<void()> onAction) {
    if (!session_.isConnected()) return;
    QStringList actions;
    // The "default" action is also what clicking the bubble itself does.
    if (!notification.actionLabel.empty())
        actions << QString::fromLatin1(kActionKey) << QString::fromStdString(notification.actionLabel);
    QDBusMessage call = QDBusMessage::createMethodCall(dbus::kNotificationsService, dbus::kNotificationsPath,
                                                       dbus::kNotificationsInterface, QStringLiteral("Notify"));
    // In the Notify order: app name, replaces id 0 (a new bubble), icon name, summary, body,
    // actions as key and label pairs, hints, then an expiry of -1 that leaves the duration to the
    // server.
    call << QString::fromLatin1(dbus::kApplicationName) << uint{0} << QString::fromLatin1(dbus::kDesktopEntry)
         << QString::fromStdString(notification.summary) << QString::fromStdString(notification.body) << actions
         << QVariantMap{{QStringLiteral("desktop-entry"), QString::fromLatin1(dbus::kDesktopEntry)}}
         << kServerChoosesTimeout;
    // Both the watcher and the connection use this object as parent and context, so neither
    // outlives the notifier.
    auto* watcher = new QDBusPendingCallWatcher(session_.asyncCall(call, dbus::kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, onAction = std::move(onAction)](QDBusPendingCallWatcher* finished) { Shown(finished, onAction); });
}

void DbusNotifier::Shown(QDBusPendingCallWatcher* watcher, std::function<void()> onAction) {
    watcher->deleteLater();
    // No service, or one that refused: there is nothing to follow.
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError() || !onAction) return;
    actions_[reply.value()] = std::move(onAction);
}

void DbusNotifier::ActionInvoked(uint id, const QString& actionKey) {
    const auto found = actions_.find(id);
    // Only the default key runs the callback; any other key leaves it stored until closed.
    if (found == actions_.end() || actionKey != QLatin1String(kActionKey)) return;
    // Moved out and erased before running, so it runs at most once and may itself change actions_.
    const std::function<void()> action = std::move(found->second);
    actions_.erase(found);
    action();
}

void DbusNotifier::NotificationClosed(uint id, uint) { actions_.erase(id); }

}  // namespace platform
