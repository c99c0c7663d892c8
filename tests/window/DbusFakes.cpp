/*
 * Starts a session dbus-daemon of the test's own and serves fake desktop services on it.
 * PrivateBus takes the daemon's address and pid from its output and ends it by pid. FakeServices
 * opens one connection, moves each wanted fake to a shared thread, exports its slots at its object
 * path, claims the service name, and only then starts the thread. The fakes record calls under a
 * mutex or in atomics, so the test thread can read them while bus calls arrive on the service
 * thread. Destruction disconnects the bus before it stops that thread.
 */
#include "DbusFakes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QDBusMessage>

#include "Subprocess.h"

namespace dbus_testing {

PrivateBus::PrivateBus() {
    const testing_support::RunResult started =
        testing_support::Run({"dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"});
    // Both print options write to standard output: the first non-empty line is the address and the
    // second is the pid.
    const QStringList lines = QString::fromStdString(started.out).split('\n', Qt::SkipEmptyParts);
    // On a failed start or short output, address and pid stay unset and Running() is false.
    if (started.exitCode != 0 || lines.size() < 2) return;
    address_ = lines[0].trimmed();
    pid_ = lines[1].trimmed().toInt();
}

PrivateBus::~PrivateBus() {
    // Only a pid that was read is signalled; SIGTERM ends the forked daemon.
    if (pid_ > 0) ::kill(pid_, SIGTERM);
}

// A connection's name is process-wide: each bus has names of its own.
QDBusConnection PrivateBus::Connect(const QString& name) const {
    // Adding the address to the name keeps two buses' connections with the same name, such as
    // "client", apart.
    return QDBusConnection::connectToBus(address_, name + QLatin1Char('@') + address_);
}

std::vector<SentNotification> FakeNotifications::Sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

uint FakeNotifications::Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                               const QStringList& actions, const QVariantMap&, int) {
    std::lock_guard lock(mutex_);
    sent_.push_back({summary, body, actions});
    // Ids are 1-based counts: the first notification gets 1, so the id of the last one equals the
    // size.
    return static_cast<uint>(sent_.size());
}

void FakeNotifications::InvokeLastAction(QDBusConnection& bus) {
    const std::vector<SentNotification> sent = Sent();
    if (sent.empty() || sent.back().actions.isEmpty()) return;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("ActionInvoked"));
    // The signal carries the last notification's id and its first action key.
    signal << static_cast<uint>(sent.size()) << sent.back().actions.front();
    bus.send(signal);
}

FakeLogind::~FakeLogind() {
    if (lockReadEnd_ >= 0) ::close(lockReadEnd_);
}

QStringList FakeLogind::LastInhibit() const {
    std::lock_guard lock(mutex_);
    return lastInhibit_;
}

QDBusUnixFileDescriptor FakeLogind::Inhibit(const QString& what, const QString& who, const QString& why,
                                            const QString& mode) {
    std::lock_guard held(mutex_);
    ++inhibitCalls_;
    lastInhibit_ = {what, who, why, mode};
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    // A new lock replaces the old one: the previous read end is closed and only the newest lock is
    // watched.
    if (lockReadEnd_ >= 0) ::close(lockReadEnd_);
    lockReadEnd_ = ends[0];
    QDBusUnixFileDescriptor lock(ends[1]);   // a copy travels to the caller
    ::close(ends[1]);
    return lock;
}

bool FakeLogind::LockReleased() const {
    std::lock_guard lock(mutex_);
    if (lockReadEnd_ < 0) return false;
    pollfd watched{lockReadEnd_, POLLIN, 0};
    // A zero timeout makes this a check: POLLHUP appears only once every copy of the write end is
    // closed.
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLHUP);
}

void FakeLogind::PowerOff(bool) { ++powerOffCalls_; }

QDBusObjectPath FakePortalInhibit::Inhibit(const QString&, uint, const QVariantMap&) {
    ++calls_;
    return QDBusObjectPath(QString::fromLatin1(kRequestPath));
}

FakeServices::FakeServices(const PrivateBus& bus, Wanted wanted) : connection_(bus.Connect("fake-services")) {
    const auto serve = [this](QObject& object, const char* path, const char* interface) {
        // The objects move before thread_ starts, so incoming calls run on that thread and a
        // blocking call from the test's thread is still answered.
        object.moveToThread(&thread_);
        connection_.registerObject(QString::fromLatin1(path), QString::fromLatin1(interface), &object,
                                   QDBusConnection::ExportAllSlots);
    };
    if (wanted.notifications) {
        serve(notifications, "/org/freedesktop/Notifications", "org.freedesktop.Notifications");
        connection_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    if (wanted.logind) {
        serve(logind, "/org/freedesktop/login1", "org.freedesktop.login1.Manager");
        connection_.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    if (wanted.portal) {
        serve(portal, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Inhibit");
        // Inhibit returns kRequestPath, so a Close sent to that path reaches portalRequest.
        serve(portalRequest, FakePortalInhibit::kRequestPath, "org.freedesktop.portal.Request");
        connection_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    thread_.start();
}

FakeServices::~FakeServices() {
    // Disconnecting first stops new calls from arriving while the thread is being stopped.
    QDBusConnection::disconnectFromBus(connection_.name());
    thread_.quit();
    thread_.wait();
}

}  // namespace dbus_testing
