#include "controls/SkinBitmaps.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace controls {
namespace {

QString ResourcePath(int number) { return QStringLiteral(":/bitmaps/%1.svg").arg(number); }

}  // namespace

bool HasSkinBitmap(int number) { return QFile::exists(ResourcePath(number)); }

QSize SkinBitmapSize(int number) {
    if (!HasSkinBitmap(number)) return {};
    return QSvgRenderer(ResourcePath(number)).defaultSize();
}

QPixmap SkinBitmap(int number, qreal devicePixelRatio) {
    QSvgRenderer renderer(ResourcePath(number));
    if (!renderer.isValid()) return {};
    const QSize size = renderer.defaultSize();
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace controls
