// See-through colours for bitmaps that are drawn over what lies under them:
// every pixel of a chosen colour is left out when the image is drawn.
// User-interface thread only (Qt's image classes).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <optional>

namespace controls {

// Which colour of a bitmap is see-through: a fixed colour, or the colour of
// one of the bitmap's own pixels.
struct TransparentColour {
    std::optional<QColor> fixed;
    QPoint pixel;

    static TransparentColour Fixed(const QColor& colour) { return {colour, {}}; }
    static TransparentColour OfPixel(int x, int y) { return {std::nullopt, {x, y}}; }
};

// The see-through colour for `image`, a bitmap rendered at `devicePixelRatio`
// (a pixel position counts in 1x pixels). A position outside the image gives
// no colour.
std::optional<QRgb> KeyColour(const QImage& image, const TransparentColour& which, qreal devicePixelRatio);

// `image` with every pixel cleared where `maskSource`, at the same place,
// has the colour `key`; the mask of one image can thus serve another.
QImage ClearKeyedPixels(const QImage& image, const QImage& maskSource, QRgb key);

}  // namespace controls
