// A private D-Bus for the desktop's tests and fakes of the services the
// converter speaks to on it: a notification service, logind (Inhibit, whose
// lock is a pipe the fake watches for closing, and PowerOff, which only
// counts) and the desktop portal's Inhibit. The fakes answer on a thread of
// their own, so a blocking call from the test's thread reaches them.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace dbus_testing {

// A dbus-daemon of the test's own, ended when the object goes.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool Running() const { return pid_ > 0 && !address_.isEmpty(); }
    // A new connection to the bus under `name`.
    QDBusConnection Connect(const QString& name) const;

private:
    QString address_;
    pid_t pid_ = -1;
};

struct SentNotification {
    QString summary;
    QString body;
    QStringList actions;
};

class FakeNotifications : public QObject {
    Q_OBJECT

public:
    std::vector<SentNotification> Sent() const;
    // Emits ActionInvoked for the last notification, as a click on its action does.
    void InvokeLastAction(QDBusConnection& bus);

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);

private:
    mutable std::mutex mutex_;
    std::vector<SentNotification> sent_;
};

class FakeLogind : public QObject {
    Q_OBJECT

public:
    ~FakeLogind() override;
    int InhibitCalls() const { return inhibitCalls_; }
    QStringList LastInhibit() const;
    // The lock's descriptor is closed everywhere but in this fake.
    bool LockReleased() const;
    int PowerOffCalls() const { return powerOffCalls_; }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode);
    void PowerOff(bool interactive);

private:
    mutable std::mutex mutex_;
    QStringList lastInhibit_;
    int lockReadEnd_ = -1;
    std::atomic<int> inhibitCalls_{0};
    std::atomic<int> powerOffCalls_{0};
};

class FakePortalRequest : public QObject {
    Q_OBJECT

public:
    int Closes() const { return closes_; }

public slots:
    void Close() { ++closes_; }

private:
    std::atomic<int> closes_{0};
};

class FakePortalInhibit : public QObject {
    Q_OBJECT

public:
    static constexpr char kRequestPath[] = "/org/freedesktop/portal/desktop/request/test/lock";
    int Calls() const { return calls_; }

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options);

private:
    std::atomic<int> calls_{0};
};

// The services the test asks for, registered on the private bus under their
// names and answering on their own thread.
class FakeServices {
public:
    struct Wanted {
        bool notifications = true;
        bool logind = true;
        bool portal = true;
    };
    FakeServices(const PrivateBus& bus, Wanted wanted);
    ~FakeServices();

    FakeNotifications notifications;
    FakeLogind logind;
    FakePortalInhibit portal;
    FakePortalRequest portalRequest;
    QDBusConnection& Bus() { return connection_; }

private:
    QThread thread_;
    QDBusConnection connection_;
};

}  // namespace dbus_testing
