#include "ui/PlayerWindow.h"

#include <QPainter>

#include "engine/PreviewCommand.h"

namespace ui {
namespace {

constexpr char kPauseTitle[] = "----- PAUSE -----";
constexpr char kPauseHint[] = "Press \"Play\" to continue";
constexpr QPoint kPauseTitleAt{45, 40};
constexpr QPoint kPauseHintAt{15, 70};

}  // namespace

PlayerWindow::PlayerWindow(QWidget* parent) : QWidget(parent) {
    // A window of its own, so the engine can draw into it by id.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayerWindow::SetPaused(bool paused) {
    // Repainting draws over the engine's last frame, which a paused preview
    // keeps showing: only a change of look repaints.
    if (paused == paused_) return;
    paused_ = paused;
    update();
}

void PlayerWindow::Clear() {
    paused_ = false;
    update();
}

void PlayerWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!paused_) {
        painter.fillRect(rect(), QColor(QRgb(engine::kColourKey)));
        return;
    }
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::white);
    // The texts' positions are their top left corners.
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(kPauseTitleAt + QPoint(0, ascent), QString::fromLatin1(kPauseTitle));
    painter.drawText(kPauseHintAt + QPoint(0, ascent), QString::fromLatin1(kPauseHint));
}

}  // namespace ui
