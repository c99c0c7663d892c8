// A run in the window and the desktop, over a private bus with a fake
// notification service and a fake logind: the notification with the run's
// counts and its action, the inhibitor lock held while converting and given
// back at the end, and the power-off through logind after the countdown.
#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>

#include "DbusFakes.h"
#include "WindowFixture.h"
#include "platform/qt/DbusNotifier.h"
#include "platform/qt/DbusSleepInhibitor.h"
#include "platform/qt/LogindPowerControl.h"

namespace {

namespace fs = std::filesystem;
using window_testing::BoxAnswerer;
using window_testing::WaitUntil;

// The opening words of the power-off countdown box, used to find it and answer it.
const QString kCountdownStart = QStringLiteral("Converting is finished. The computer shuts down in");

// The addresses the desktop was asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

// The window's desktop services, the D-Bus ones, on the private bus.
struct BusDesktop {
    // Members are built in declaration order: the bus first, then the services on it with every
    // fake wanted, then the client connection, and `links` last, from power, sleep and notifier.
    BusDesktop()
        : services(bus, {}),
          client(bus.Connect(QStringLiteral("client"))),
          power(fallback, client),
          sleep(client, client),
          notifier(client) {}

    dbus_testing::PrivateBus bus;
    dbus_testing::FakeServices services;
    QDBusConnection client;
    testing_support::FakePowerControl fallback;   // never reached while the fake logind answers
    platform::LogindPowerControl power;
    platform::DbusSleepInhibitor sleep;
    platform::DbusNotifier notifier;
    ui::DesktopLinks links{power, sleep, notifier};
};

// BusDesktop is the first base, so the bus and `links` exist before WindowTest's constructor
// receives &links.
class DesktopRunTest : protected BusDesktop, public window_testing::WindowTest {
protected:
    DesktopRunTest() : WindowTest(FAKE_ENGINE, &links) {}
    // Each test fails at once when no dbus-daemon could be started.
    void SetUp() override { ASSERT_TRUE(bus.Running()) << "dbus-daemon did not start"; }

    bool EngineWaiting() const { return fs::exists(home / "engine_waiting.txt"); }
    void CompleteRun(BoxAnswerer& boxes) {
        ASSERT_TRUE(Window().Dispatch(1010));
        // Starts the run and waits both for its end box and for the run to finish.
        ASSERT_TRUE(WaitUntil([&] { return boxes.SawEndOfRun(); }, 120));
        ASSERT_TRUE(WaitForRunEnd());
    }
};

TEST_F(DesktopRunTest, ARunNotifiesItsCountsAndTheActionOpensTheOutputFolder) {
    BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    UrlCatcher urls;
    ASSERT_EQ(Add({Source("a.avi", 1), Source("b.avi", 1), Source("bad.avi", 1)}), 3);
    Script({"fail bad.avi"});
    CompleteRun(boxes);
    ASSERT_TRUE(WaitUntil([&] { return !services.notifications.Sent().empty(); }, 10));
    // Three sources with bad.avi scripted to fail give the body "2 converted, 1 failed", sent as a
    // single notification.
    const dbus_testing::SentNotification sent = services.notifications.Sent().front();
    EXPECT_EQ(sent.summary, "Converting finished");
    EXPECT_EQ(sent.body, "2 converted, 1 failed");
    EXPECT_EQ(services.notifications.Sent().size(), 1u);

    // Plays a click on the notification's action; the window then opens the output folder, which
    // `urls` catches.
    services.notifications.InvokeLastAction(services.Bus());
    ASSERT_TRUE(WaitUntil([&] { return !urls.opened.isEmpty(); }, 10));
    EXPECT_EQ(fs::path(urls.opened.front().toLocalFile().toStdString()), output.Path());
}

TEST_F(DesktopRunTest, TheLockIsHeldWhileConvertingAndReleasedWhenTheRunIsStopped) {
    BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    ASSERT_EQ(Add({Source("held.avi", 30)}), 1);
    Script({"hold held.avi"});
    Controls().shutdownBox->setChecked(true);
    ASSERT_TRUE(Window().Dispatch(1010));
    ASSERT_TRUE(WaitUntil([this] { return EngineWaiting(); }, 60));
    ASSERT_TRUE(WaitUntil([this] { return services.logind.InhibitCalls() > 0; }, 10));
    // The lock is requested with what, who, why and mode in this order.
    EXPECT_EQ(services.logind.LastInhibit(), (QStringList{"sleep:idle", "Zelvane", "Converting videos", "block"}));
    // While the converter holds the lock, the read end shows no hang-up.
    EXPECT_FALSE(services.logind.LockReleased()) << "the lock lasts while converting";

    ASSERT_TRUE(Window().Dispatch(1017));
    ASSERT_TRUE(WaitForRunEnd(60));
    ASSERT_TRUE(WaitUntil([this] { return services.logind.LockReleased(); }, 10)) << "the lock was kept";
    ASSERT_TRUE(WaitUntil([&] { return !services.notifications.Sent().empty(); }, 10));
    EXPECT_EQ(services.notifications.Sent().front().summary, "Converting stopped");
    // A stopped run, even with the shutdown box checked, neither powers off nor shows the
    // countdown.
    EXPECT_EQ(services.logind.PowerOffCalls(), 0) << "a stopped run never powers off";
    EXPECT_TRUE(boxes.StartingWith(kCountdownStart).isEmpty());
}

TEST_F(DesktopRunTest, TheCountdownPowersOffThroughLogindUnlessCancelled) {
    // Both passes use the same window: the first cancels the countdown and the second lets it run,
    // with different source names so their outputs differ.
    for (const bool cancel : {true, false}) {
        BoxAnswerer boxes([cancel](const QString& text) {
            // Cancel goes only to the countdown box and only in the cancelling pass; every other
            // box gets Ok.
            return text.startsWith(kCountdownStart) && cancel ? QMessageBox::Cancel : QMessageBox::Ok;
        });
        // Clears the list left by the previous pass.
        Window().Dispatch(1009);
        ASSERT_EQ(Add({Source(cancel ? "kept.avi" : "off.avi", 1)}), 1);
        Controls().shutdownBox->setChecked(true);
        ASSERT_TRUE(Window().Dispatch(1010));
        ASSERT_TRUE(WaitUntil([&] { return !boxes.StartingWith(kCountdownStart).isEmpty(); }, 120));
        ASSERT_TRUE(WaitForRunEnd());
        // A cancelled countdown is followed by the "Complete!" box instead of a power-off.
        if (cancel) ASSERT_TRUE(WaitUntil([&] { return !boxes.StartingWith("Complete!").isEmpty(); }, 30));
        else ASSERT_TRUE(WaitUntil([&] { return services.logind.PowerOffCalls() > 0; }, 30));
        EXPECT_EQ(services.logind.PowerOffCalls(), cancel ? 0 : 1) << cancel;
        // The fallback power control receives no request in either pass, since the fake logind
        // answers.
        EXPECT_EQ(fallback.requests, 0);
    }
}

}  // namespace

#include "DesktopRunTest.moc"
