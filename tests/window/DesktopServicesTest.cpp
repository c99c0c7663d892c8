// The desktop's services over D-Bus, on a private bus with fake services:
// the inhibitor lock through logind or the portal, notifications and their
// action, and powering off through logind or the fallback.
#include <gtest/gtest.h>

#include <QApplication>

#include "DbusFakes.h"
#include "FakePowerControl.h"
#include "WindowFixture.h"
#include "platform/qt/DbusNotifier.h"
#include "platform/qt/DbusSleepInhibitor.h"
#include "platform/qt/LogindPowerControl.h"

namespace {

using dbus_testing::FakeServices;
using window_testing::WaitUntil;

class DesktopServicesTest : public ::testing::Test {
protected:
    // A bus that did not start would make every call below fail for an unrelated reason, so the
    // test stops here instead.
    void SetUp() override { ASSERT_TRUE(bus.Running()) << "dbus-daemon did not start"; }
    // Each call opens a new connection to the private bus under the name client; the inhibitor
    // below is handed two of them.
    QDBusConnection Client() { return bus.Connect(QStringLiteral("client")); }

    dbus_testing::PrivateBus bus;
};

TEST_F(DesktopServicesTest, TheLockIsLogindsDescriptorAndReleasingClosesIt) {
    // An empty option set leaves every fake service on the bus; the other tests switch single ones
    // off by name.
    FakeServices services(bus, {});
    platform::DbusSleepInhibitor inhibitor(Client(), Client());
    ASSERT_TRUE(inhibitor.Hold("Converting videos"));
    // The inhibit request carries what is blocked, the program name, the reason given to Hold and
    // the block mode, in that order.
    EXPECT_EQ(services.logind.LastInhibit(),
              (QStringList{"sleep:idle", "Zelvane", "Converting videos", "block"}));
    EXPECT_FALSE(services.logind.LockReleased());
    // A second Hold while the lock is held still reports success, but it must not ask logind
    // again, so the inhibit count stays at 1.
    EXPECT_TRUE(inhibitor.Hold("again")) << "holding while held";
    EXPECT_EQ(services.logind.InhibitCalls(), 1);
    inhibitor.Release();
    // The fake's own copy in its sent answer goes on the bus's thread.
    EXPECT_TRUE(WaitUntil([&] { return services.logind.LockReleased(); }, 5));
    // When logind answers, the portal is never asked.
    EXPECT_EQ(services.portal.Calls(), 0);
}

TEST_F(DesktopServicesTest, WithoutLogindThePortalHoldsTheLockUntilItsRequestIsClosed) {
    // Only logind is switched off, so the portal takes over.
    FakeServices services(bus, {.logind = false});
    platform::DbusSleepInhibitor inhibitor(Client(), Client());
    ASSERT_TRUE(inhibitor.Hold("Converting videos"));
    EXPECT_EQ(services.portal.Calls(), 1);
    EXPECT_EQ(services.portalRequest.Closes(), 0);
    inhibitor.Release();
    // Releasing a portal lock means closing its request object, counted once.
    EXPECT_EQ(services.portalRequest.Closes(), 1);
}

TEST_F(DesktopServicesTest, WithNoServiceThereIsNoLock) {
    FakeServices services(bus, {.logind = false, .portal = false});
    platform::DbusSleepInhibitor inhibitor(Client(), Client());
    // With neither service there, Hold reports failure; Release afterwards must still be harmless
    // with nothing held.
    EXPECT_FALSE(inhibitor.Hold("Converting videos"));
    inhibitor.Release();
}

TEST_F(DesktopServicesTest, ANotificationCarriesItsActionAndThePickedActionRuns) {
    FakeServices services(bus, {});
    platform::DbusNotifier notifier(Client());
    int picked = 0;
    notifier.Notify({"Converting finished", "5 converted, 1 failed", "Open output folder"}, [&picked] { ++picked; });
    // The notification is sent over the bus asynchronously, so the test waits for the fake to have
    // recorded it.
    ASSERT_TRUE(WaitUntil([&] { return !services.notifications.Sent().empty(); }, 10));
    const dbus_testing::SentNotification sent = services.notifications.Sent().front();
    EXPECT_EQ(sent.summary, "Converting finished");
    EXPECT_EQ(sent.body, "5 converted, 1 failed");
    // The action list pairs the key default with the label passed to Notify.
    EXPECT_EQ(sent.actions, (QStringList{"default", "Open output folder"}));
    // The service's answer (the notification's id) arrives before the click.
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    services.notifications.InvokeLastAction(services.Bus());
    ASSERT_TRUE(WaitUntil([&] { return picked > 0; }, 10));
    // Events are pumped once more after the first call, so a second run of the callback would show
    // as picked being 2.
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(picked, 1);
}

TEST_F(DesktopServicesTest, WithoutANotificationServiceNothingHappens) {
    FakeServices services(bus, {.notifications = false});
    platform::DbusNotifier notifier(Client());
    bool picked = false;
    notifier.Notify({"Converting finished", "1 converted", "Open output folder"}, [&picked] { picked = true; });
    // The condition is never true, so this only pumps events for one second, giving a stray
    // callback the time to run.
    WaitUntil([] { return false; }, 1);
    EXPECT_FALSE(picked);
}

TEST_F(DesktopServicesTest, PowerOffGoesToLogindAndOnlyWithoutItToTheFallback) {
    // Each pass builds its own services, fallback and power control, so the counts of the first
    // pass do not carry into the second.
    for (const bool withLogind : {true, false}) {
        FakeServices services(bus, {.logind = withLogind});
        testing_support::FakePowerControl fallback;
        platform::LogindPowerControl power(fallback, Client());
        // PowerOff succeeds either way; only where the request went differs.
        EXPECT_TRUE(power.PowerOff());
        EXPECT_EQ(services.logind.PowerOffCalls(), withLogind ? 1 : 0);
        EXPECT_EQ(fallback.requests, withLogind ? 0 : 1);
    }
}

}  // namespace
