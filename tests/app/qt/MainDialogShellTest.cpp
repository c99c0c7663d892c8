/*
 * Drives a shown main dialog with synthetic mouse events and checks its fixed size, its centring,
 * dragging by the top strip and the texts painted in that strip. The fixture builds a converter
 * app in a temporary home, a Qt host, a fake desktop and then the dialog, which is given the app
 * and the desktop's power, sleep and notifier parts. Members are constructed in declaration order,
 * so each one can use the members above it. SetUp shows the dialog before any test sends input or
 * grabs pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>

#include "FakeDesktop.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "app/ConverterApp.h"
#include "ui/MainDialog.h"
#include "ui/QtAppHost.h"

namespace {

class MainDialogShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The videos folder is placed inside the temporary home the fixture creates.
        environment.Set("XDG_VIDEOS_DIR", (home / "videos").string());
        host.SetDialogColours(app::kDialogBackground, app::kDialogText);
        dialog.show();
        // Runs the pending show events so that pos() and mapToGlobal see the placed window.
        QApplication::processEvents();
    }

    // Sends a mouse event at a point of the dialog's client area.
    void Mouse(QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPoint global = dialog.mapToGlobal(local);
        QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    }

    // Presses at `from`, moves by `by`, releases; positions in the dialog at the press.
    void Drag(QPoint from, QPoint by) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The move's global point is computed while the dialog still sits at its press position,
        // so it lies `by` away from the press; the dialog is expected to follow by that offset.
        Mouse(QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }

    // Pixels in `area` of the painted dialog that are clearly darker than the background.
    int DarkPixels(const QImage& image, QRect area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(image.pixel(x, y)).lightness() < 120) ++dark;
        return dark;
    }

    testing_support::TempFolder home;
    testing_support::ScopedEnvironment environment;
    app::ConverterApp application{home.Path().string(), home.Slash()};
    ui::QtAppHost host;
    testing_support::FakeDesktop desktop;
    ui::MainDialog dialog{application, {desktop.power, desktop.sleep, desktop.notifier}};
};

TEST_F(MainDialogShellTest, BorderlessFixedWindowCentredOnTheScreen) {
    EXPECT_EQ(dialog.size(), QSize(720, 540));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowTitle(), "Vintra Video To MP4 Converter");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920 x 1080 screen this expects x = (1920 - 720) / 2 = 600 and y = (1080 - 540) / 2 =
    // 270.
    EXPECT_EQ(dialog.pos(), screen.topLeft() + QPoint((screen.width() - 720) / 2, (screen.height() - 540) / 2));
}

TEST_F(MainDialogShellTest, DraggingTheTopStripMovesTheWindow) {
    const QPoint start = dialog.pos();
    Drag({100, 10}, {50, 20});
    EXPECT_EQ(dialog.pos(), start + QPoint(50, 20));
    // The press is at the strip's last column and last row, and the offsets add up: (50, 20) +
    // (-30, 5) = (20, 25).
    Drag({719, 21}, {-30, 5});
    EXPECT_EQ(dialog.pos(), start + QPoint(20, 25));
}

TEST_F(MainDialogShellTest, PressesBelowTheStripDoNotMoveIt) {
    const QPoint start = dialog.pos();
    // Row 22 is the first row below the strip.
    Drag({100, 22}, {50, 20});
    Drag({400, 300}, {-40, 10});
    EXPECT_EQ(dialog.pos(), start);
    // A right-button drag inside the strip must not move the window either.
    Mouse(QEvent::MouseButtonPress, {100, 10}, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseMove, {150, 30}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(dialog.pos(), start);
}

TEST_F(MainDialogShellTest, TopStripTextsArePainted) {
    const QImage image = dialog.grab().toImage();
    EXPECT_GT(DarkPixels(image, {10, 5, 60, 14}), 20) << "maker name";
    EXPECT_GT(DarkPixels(image, {280, 5, 220, 14}), 100) << "window title";
    // x 100..269 lies between the maker-name area (ending at 69) and the title area (starting at
    // 280).
    EXPECT_EQ(DarkPixels(image, {100, 0, 170, 22}), 0) << "nothing between the two texts";
}

}  // namespace
