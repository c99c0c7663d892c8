/*
 * Powers the machine off through logind's PowerOff call on the held system-bus connection, and
 * through the fallback control whenever that call cannot succeed.
 */
#include "platform/qt/LogindPowerControl.h"

#include <QDBusMessage>

#include <utility>

#include "platform/qt/DbusNames.h"

namespace platform {

LogindPowerControl::LogindPowerControl(PowerControl& fallback, QDBusConnection system)
    : fallback_(fallback), system_(std::move(system)) {}

bool LogindPowerControl::PowerOff() {
    if (system_.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(dbus::kLogindService, dbus::kLogindPath,
                                                           dbus::kLogindManager, QStringLiteral("PowerOff"));
        // Not interactive: the user asked for it by ticking the box.
        call << false;
        // Blocks for at most the call timeout; an error or timeout reply falls through to the
        // fallback, just as an unconnected bus does.
        if (system_.call(call, QDBus::Block, dbus::kCallTimeoutMs).type() == QDBusMessage::ReplyMessage) return true;
    }
    return fallback_.PowerOff();
}

}  // namespace platform
