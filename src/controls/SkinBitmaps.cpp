/*
 * Loads numbered SVG artwork from the program's resources and renders it to pixmaps or icons. Each
 * call opens and renders the file again; nothing is cached.
 */
#include "controls/SkinBitmaps.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace controls {
namespace {

QString ResourcePath(int number) { return QStringLiteral(":/bitmaps/%1.svg").arg(number); }

QPixmap Render(QSvgRenderer& renderer, QSize size, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels and gets its ratio only after painting, so the SVG
    // fills every device pixel; for example, a 16 x 15 bitmap at ratio 2 renders at 32 x 30.
    QPixmap pixmap(size * devicePixelRatio);
    // The transparent fill keeps areas the SVG leaves unpainted see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace

bool HasSkinBitmap(int number) { return QFile::exists(ResourcePath(number)); }

QSize SkinBitmapSize(int number) {
    if (!HasSkinBitmap(number)) return {};
    // The size is the SVG's default size, with no rendering done.
    return QSvgRenderer(ResourcePath(number)).defaultSize();
}

QPixmap SkinBitmap(int number, qreal devicePixelRatio) {
    if (!HasSkinBitmap(number)) return {};
    QSvgRenderer renderer(ResourcePath(number));
    if (!renderer.isValid()) return {};
    return Render(renderer, renderer.defaultSize(), devicePixelRatio);
}

QIcon SkinIcon(int number) {
    if (!HasSkinBitmap(number)) return {};
    QSvgRenderer renderer(ResourcePath(number));
    if (!renderer.isValid()) return {};
    QIcon icon;
    // Each size is rendered at ratio 1 so that the pixmaps match their nominal sizes, and QIcon
    // chooses among them when painting.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) icon.addPixmap(Render(renderer, QSize(side, side), 1));
    return icon;
}

}  // namespace controls
