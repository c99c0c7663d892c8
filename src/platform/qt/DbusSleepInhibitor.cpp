/*
 * Takes a lock against suspending and idling, first from logind on the system bus and, if that
 * fails, from the desktop portal on the session bus. At most one lock is held: Hold returns true
 * without calling while either is held, and Release gives back whichever there is. Each call waits
 * at most the shared timeout.
 */
#include "platform/qt/DbusSleepInhibitor.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QVariantMap>

#include <fcntl.h>

#include "platform/qt/DbusNames.h"

namespace platform {
namespace {

// What the portal is asked to keep from happening: suspending (4) and
// idling (8).
constexpr uint kPortalSuspendAndIdle = 4 | 8;

QDBusMessage Call(QDBusConnection& bus, const QDBusMessage& call) {
    // A disconnected bus yields an empty message whose type is not ReplyMessage, so callers count
    // it as a failure.
    if (!bus.isConnected()) return {};
    return bus.call(call, QDBus::Block, dbus::kCallTimeoutMs);
}

}  // namespace

DbusSleepInhibitor::DbusSleepInhibitor(QDBusConnection system, QDBusConnection session)
    : system_(std::move(system)), session_(std::move(session)) {}

DbusSleepInhibitor::~DbusSleepInhibitor() { Release(); }

bool DbusSleepInhibitor::Hold(const std::string& reason) {
    if (logindLock_.Valid() || !portalRequest_.isEmpty()) return true;
    const QString why = QString::fromStdString(reason);
    return HoldThroughLogind(why) || HoldThroughPortal(why);
}

bool DbusSleepInhibitor::HoldThroughLogind(const QString& reason) {
    QDBusMessage call = QDBusMessage::createMethodCall(dbus::kLogindService, dbus::kLogindPath,
                                                       dbus::kLogindManager, QStringLiteral("Inhibit"));
    // logind's Inhibit takes what, who, why and mode, and answers with a descriptor that holds the
    // lock.
    call << QStringLiteral("sleep:idle") << QString::fromLatin1(dbus::kApplicationName) << reason
         << QStringLiteral("block");
    const QDBusMessage reply = Call(system_, call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    const auto lock = qdbus_cast<QDBusUnixFileDescriptor>(reply.arguments().front());
    if (!lock.isValid()) return false;
    // Our own copy, closed on exec: an engine started meanwhile must not
    // keep the lock alive after the run.
    logindLock_ = UniqueFd(::fcntl(lock.fileDescriptor(), F_DUPFD_CLOEXEC, 0));
    return logindLock_.Valid();
}

bool DbusSleepInhibitor::HoldThroughPortal(const QString& reason) {
    QDBusMessage call = QDBusMessage::createMethodCall(dbus::kPortalService, dbus::kPortalPath,
                                                       dbus::kPortalInhibit, QStringLiteral("Inhibit"));
    // An empty parent window, the flags, and the options; the reply is the object path of the
    // request that stands for the lock.
    call << QString() << kPortalSuspendAndIdle << QVariantMap{{QStringLiteral("reason"), reason}};
    const QDBusMessage reply = Call(session_, call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    portalRequest_ = qdbus_cast<QDBusObjectPath>(reply.arguments().front()).path();
    return !portalRequest_.isEmpty();
}

void DbusSleepInhibitor::Release() {
    // Closing this descriptor ends logind's lock once no other copy is open.
    logindLock_.Reset();
    if (portalRequest_.isEmpty()) return;
    const QDBusMessage close = QDBusMessage::createMethodCall(dbus::kPortalService, portalRequest_,
                                                              dbus::kPortalRequest, QStringLiteral("Close"));
    // The answer is not looked at: the handle is cleared either way.
    Call(session_, close);
    portalRequest_.clear();
}

}  // namespace platform
