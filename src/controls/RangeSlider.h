// A small horizontal slider with two thumbs that select a sub-range
// [left, right] of a value range [min, max]. Dragging a thumb moves one end,
// dragging the band between the thumbs moves the whole selection, and the
// arrow keys move it by one pixel's worth of value (Shift: its right end
// only). Every such change is sent (not posted) to the parent as a
// SliderMessage of type MSG_RANGE_CHANGED, whose wParam names what moved
// (0 left thumb, 1 right thumb, 2 the selection); the parent reads the
// selection back with GetSelection. User-interface thread only.
#pragma once

#include "controls/RangeSliderGeometry.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace controls {

inline constexpr QEvent::Type MSG_RANGE_CHANGED = static_cast<QEvent::Type>(0x81B);

class RangeSlider : public QWidget {
    Q_OBJECT

public:
    explicit RangeSlider(QWidget* parent = nullptr);

    // The value range, from the smaller to the larger of a and b.
    void SetMinMax(double a, double b);
    // The selection, a to b, brought into the range.
    void SetSelection(double a, double b);
    // (left, right).
    std::pair<double, double> GetSelection() const;
    // (min, max).
    std::pair<double, double> GetMinMax() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    RangeSliderGeometry Geometry() const;
    void NotifyParent(RangePart part);

    RangeValues values_;
    bool tracking_ = false;
    RangePart trackMode_ = RangePart::LeftThumb;
    QPoint clickOffset_;
};

}  // namespace controls
