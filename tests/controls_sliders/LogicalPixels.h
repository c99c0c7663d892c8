// Reading a grabbed widget by the widget's own (1x) pixels, whatever the
// device pixel ratio it was drawn at: the colour of the first device pixel
// of each logical one.
#pragma once

#include <QImage>
#include <QWidget>

#include <cmath>

class LogicalPixels {
public:
    explicit LogicalPixels(QWidget& widget) : image_(widget.grab().toImage()) {}

    QColor At(int x, int y) const {
        const qreal ratio = image_.devicePixelRatio();
        return image_.pixelColor(static_cast<int>(std::lround(x * ratio)), static_cast<int>(std::lround(y * ratio)));
    }
    QSize Size() const { return image_.deviceIndependentSize().toSize(); }

private:
    QImage image_;
};
