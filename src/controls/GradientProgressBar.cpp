#include "controls/GradientProgressBar.h"

#include "controls/ProgressShades.h"
#include "controls/RgbQColor.h"

#include <QPainter>
#include <QPalette>

namespace controls {

GradientProgressBar::GradientProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    // The paint covers every pixel, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientProgressBar::paintEvent(QPaintEvent*) {
    // The desktop's button shadow and dark 3D shadow colours.
    const ProgressShades shades =
        ShadesFor(kTubeBase, ToRgb(palette().color(QPalette::Dark)), ToRgb(palette().color(QPalette::Shadow)));

    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kTrack));

    const int done = DoneWidth(minimum(), maximum(), value(), width());
    if (done <= 0) return;
    painter.fillRect(QRect(0, 0, done, height()), ToQColor(shades.light3));
    for (const ShadeRun& run : TubeRuns(0, 0, done, height())) {
        painter.fillRect(QRect(run.left, run.top, run.right - run.left, run.bottom - run.top),
                         ToQColor(shades.Of(run.shade)));
    }
}

}  // namespace controls
