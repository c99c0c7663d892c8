/*
 * Counts down once a second inside a modal message box and ends the box as OK when the count
 * reaches zero, so Run() reports power-off both for the OK button and for time running out.
 */
#include "ui/PowerOffCountdown.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "app/RunEndChoices.h"

namespace ui {

PowerOffCountdown::PowerOffCountdown(QWidget* parent, int seconds)
    : QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), {}, QMessageBox::Ok | QMessageBox::Cancel,
                  parent),
      secondsLeft_(seconds) {
    button(QMessageBox::Ok)->setText(QString::fromLatin1(app::kPowerOffNow));
    // Enter, Escape and closing the box all keep the computer on.
    setDefaultButton(QMessageBox::Cancel);
    setEscapeButton(QMessageBox::Cancel);
    ShowSecondsLeft();
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &PowerOffCountdown::Tick);
}

bool PowerOffCountdown::Run() {
    clock_.start();
    // exec() blocks here while the timer keeps ticking in the box's event loop.
    const int answer = exec();
    clock_.stop();
    return timeRanOut_ || answer == QMessageBox::Ok;
}

void PowerOffCountdown::Tick() {
    // With 60 seconds, the 60th tick brings the count to 0 and ends the box, about 60 seconds
    // after Run() starts the clock.
    if (--secondsLeft_ > 0) {
        ShowSecondsLeft();
        return;
    }
    timeRanOut_ = true;
    done(QMessageBox::Ok);
}

void PowerOffCountdown::ShowSecondsLeft() {
    setText(QString::asprintf(app::kPowerOffCountdown, secondsLeft_));
}

}  // namespace ui
