// The box before "Shut down PC when finished" powers the computer off: it
// counts the seconds down, with a Cancel button and a button to shut down
// at once.
//
// Threads: user-interface thread.
#pragma once

#include <QMessageBox>
#include <QTimer>

namespace ui {

inline constexpr int kPowerOffCountdownSeconds = 60;

class PowerOffCountdown : public QMessageBox {
    Q_OBJECT

public:
    explicit PowerOffCountdown(QWidget* parent, int seconds = kPowerOffCountdownSeconds);

    // Shows the box until the time runs out or a button is pressed; true
    // when the computer is to be powered off.
    bool Run();

private:
    void Tick();
    void ShowSecondsLeft();

    QTimer clock_;
    int secondsLeft_;
    bool timeRanOut_ = false;
};

}  // namespace ui
