// The test bitmaps (solid colours, see bitmaps/) and reading back what a
// widget painted.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace button_tests {

// 40 x 30 solid bitmaps.
inline constexpr int kRed = 9001;
inline constexpr int kGreen = 9002;
inline constexpr int kBlue = 9003;
inline constexpr int kYellow = 9004;
inline constexpr int kMagenta = 9005;
// 16 x 15 solid cyan, a menu image.
inline constexpr int kCyanImage = 9010;

// The widget as it paints itself now, at one pixel per logical pixel.
inline QImage Painted(QWidget& widget) {
    QImage image = widget.grab().toImage();
    return image.scaled(widget.size());
}

inline QColor PixelAt(QWidget& widget, QPoint point) { return Painted(widget).pixelColor(point); }

inline QColor Centre(QWidget& widget) { return PixelAt(widget, widget.rect().center()); }

}  // namespace button_tests
