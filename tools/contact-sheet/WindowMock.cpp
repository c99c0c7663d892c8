#include "WindowMock.h"

#include "SampleControls.h"
#include "WindowLayout.h"
#include "controls/SkinBitmaps.h"
#include "ui/MainDialogLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <functional>

#include <QPainter>
#include <QString>

namespace {

constexpr int kBackground = 129;

// The image a button shows in the mock: "Add" and "Play Next" under the
// mouse, "Clear" pressed, the rest at rest.
int ShownImage(const ImageButtonPlace& place) {
    const QLatin1String caption(place.caption);
    if ((caption == QLatin1String("Add") || caption == QLatin1String("Play Next")) && place.hover) return place.hover;
    if (caption == QLatin1String("Clear") && place.pressed) return place.pressed;
    return place.normal;
}

void DrawTopStrip(QPainter& painter) {
    using namespace ui::main_dialog;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kStripTextPixelHeight);
    painter.setPen(kStripTextColour);
    const auto draw = [&](QPoint at, const char* text) {
        painter.setFont(font);
        painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), QLatin1String(text));
    };
    draw(kMakerNamePosition, kMakerName);
    font.setBold(true);
    draw(kWindowTitlePosition, kWindowTitle);
}

struct ControlPlace {
    std::function<std::unique_ptr<QWidget>()> make;
    int left, top, right, bottom;
};

std::unique_ptr<QWidget> ShutDownBox() {
    auto box = std::make_unique<QCheckBox>(QStringLiteral("Shut down PC when finished"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    box->setFont(font);
    return box;
}

// The controls that are not image buttons, at their places.
void DrawControls(QPainter& painter) {
    const ControlPlace places[] = {
        {samples::FileList, 14, 112, 506, 438},
        {samples::ProfileBox, 81, 449, 421, 462},
        {samples::FolderBox, 84, 475, 414, 491},
        {[] { return samples::ProgressBar(62); }, 81, 510, 420, 516},
        {[] { return samples::ProgressBar(25); }, 81, 520, 420, 526},
        {samples::PositionSlider, 528, 222, 697, 233},
        {samples::ClipSlider, 520, 236, 705, 251},
        {samples::Panel, 518, 267, 708, 506},
        {ShutDownBox, 520, 514, 709, 526},
    };
    for (const ControlPlace& place : places) {
        std::unique_ptr<QWidget> control = place.make();
        control->setAttribute(Qt::WA_DontShowOnScreen);
        const QRect rect(place.left, place.top, place.right - place.left, place.bottom - place.top);
        control->resize(rect.size());
        control->show();
        QApplication::processEvents();
        // Without the window background, so the skin shows where a control leaves it.
        control->render(&painter, rect.topLeft(), QRegion(), QWidget::DrawChildren);
    }
}

}  // namespace

QImage RenderWindowMock(qreal devicePixelRatio) {
    QImage image(QSize(720, 540) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::magenta);  // shows through wherever the background fails to cover
    QPainter painter(&image);
    painter.drawPixmap(0, 0, controls::SkinBitmap(kBackground, devicePixelRatio));
    for (const ImageButtonPlace& place : ImageButtonPlaces())
        painter.drawPixmap(place.Rect().topLeft(), controls::SkinBitmap(ShownImage(place), devicePixelRatio));
    DrawControls(painter);
    DrawTopStrip(painter);
    return image;
}
