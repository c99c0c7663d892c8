/*
 * Finds a bitmap's see-through colour and clears every pixel of that colour to full transparency,
 * so key-colour bitmaps draw with alpha in Qt.
 */
#include "controls/BitmapMask.h"

#include <algorithm>
#include <cmath>

namespace controls {

std::optional<QRgb> KeyColour(const QImage& image, const TransparentColour& which, qreal devicePixelRatio) {
    if (which.fixed) return which.fixed->rgba();
    // A 1x position scales to device pixels and rounds down: (3, 2) at ratio 1.5 becomes (4, 3).
    const QPoint at(static_cast<int>(std::floor(which.pixel.x() * devicePixelRatio)),
                    static_cast<int>(std::floor(which.pixel.y() * devicePixelRatio)));
    if (!image.valid(at)) return std::nullopt;
    return image.pixel(at);
}

QImage ClearKeyedPixels(const QImage& image, const QImage& maskSource, QRgb key) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QImage mask = maskSource.convertToFormat(QImage::Format_ARGB32);
    // Only the overlap of the two images is tested; pixels of `image` beyond the mask keep their
    // colour.
    const int width = std::min(result.width(), mask.width());
    const int height = std::min(result.height(), mask.height());
    for (int y = 0; y < height; ++y) {
        const QRgb* maskLine = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The match compares the whole ARGB value, alpha included, after both images were
            // converted to ARGB32.
            if (maskLine[x] == key) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

}  // namespace controls
