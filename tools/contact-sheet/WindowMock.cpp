#include "WindowMock.h"

#include "WindowLayout.h"
#include "controls/SkinBitmaps.h"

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
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setPen(QColor(0, 0, 20));
    painter.setFont(font);
    painter.drawText(QPoint(10, 5 + painter.fontMetrics().ascent()), QStringLiteral("Orvelle"));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QPoint(280, 5 + painter.fontMetrics().ascent()), QStringLiteral("Vintra Video To MP4 Converter"));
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
    DrawTopStrip(painter);
    return image;
}
