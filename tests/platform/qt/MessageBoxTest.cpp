/*
 * Checks ShowMessage against real Qt message boxes. A polling timer finds the shown box from
 * inside its modal loop, records what it shows and clicks a button, and the test compares the
 * returned MessageAnswer. One test calls ShowMessage from a worker thread while the main thread
 * pumps events, to show that the box is built on the application's thread and that the worker
 * blocks until the box is answered.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/MessageBox.h"

using namespace platform;

namespace {

// Calls `act` with the next message box once it is shown. A timer does the
// looking, so it runs inside the box's own modal loop.
void OnNextBox(std::function<void(QMessageBox&)> act) {
    // Parenting the timer to qApp puts it on the application's thread, where the box's modal loop
    // runs; it polls every 5 ms.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            // The timer is stopped before act runs, so no later tick can act on the same box
            // twice; deleteLater defers the deletion until control has left this slot.
            poll->stop();
            poll->deleteLater();
            act(*box);
            return;
        }
    });
    poll->start(5);
}

TEST(MessageBoxTest, CallFromAnotherThreadRunsOnTheUserInterfaceThreadAndBlocks) {
    std::atomic<bool> returned{false};
    bool seen = false, returnedWhileShown = true;
    QThread* boxThread = nullptr;
    QString text, title;
    OnNextBox([&](QMessageBox& box) {
        seen = true;
        boxThread = box.thread();
        text = box.text();
        title = box.windowTitle();
        // The 50 ms pause gives a caller that did not block time to set returned, which
        // returnedWhileShown would then catch.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        returnedWhileShown = returned;
        box.button(QMessageBox::No)->click();
    });

    MessageAnswer answer = MessageAnswer::Ok;
    std::thread worker([&] {
        answer = ShowMessage("Overwrite?", MessageButtons::YesNoCancel, "Zelvane");
        returned = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The main thread must keep processing events so the box requested from the worker can be
    // shown; 20 s bounds a box that never appears.
    while (!returned && std::chrono::steady_clock::now() < deadline)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(returned) << "the box was never answered";
    worker.join();

    EXPECT_TRUE(seen);
    EXPECT_EQ(boxThread, QApplication::instance()->thread());
    EXPECT_EQ(text, "Overwrite?");
    EXPECT_EQ(title, "Zelvane");
    EXPECT_FALSE(returnedWhileShown) << "the caller must wait for the answer";
    EXPECT_EQ(answer, MessageAnswer::No);
}

struct ButtonsCase {
    MessageButtons buttons;
    QMessageBox::StandardButton pressed;
    MessageAnswer answer;
};

TEST(MessageBoxTest, AnswersOnTheUserInterfaceThread) {
    const ButtonsCase kCases[] = {
        {MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
        {MessageButtons::YesNoCancel, QMessageBox::No, MessageAnswer::No},
    };
    for (const auto& [buttons, pressed, answer] : kCases) {
        // Here ShowMessage is called on the application's thread, so the timer fires inside its
        // modal loop; pressed is copied into the lambda.
        OnNextBox([pressed = pressed](QMessageBox& box) { box.button(pressed)->click(); });
        EXPECT_EQ(ShowMessage("Exit anyway?", buttons), answer);
    }
}

TEST(MessageBoxTest, CaptionDefaultsToTheProgramName) {
    QString title;
    OnNextBox([&](QMessageBox& box) {
        title = box.windowTitle();
        box.button(QMessageBox::Ok)->click();
    });
    ShowMessage("Complete!");
    EXPECT_EQ(title, QCoreApplication::applicationName());
    // The expected name is the application name this test program runs under.
    EXPECT_EQ(title, "platform_qt_tests");
}

}  // namespace
