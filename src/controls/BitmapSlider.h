// A horizontal slider drawn from skin bitmaps: a channel bitmap that gives
// the control its size, an optional "active" channel for the part left of
// the thumb, and a thumb bitmap with an optional "active" thumb shown while
// it is dragged. Its position is a double between a minimum and a maximum.
//
// While the thumb is dragged to a new pixel the slider posts
// MSG_SLIDER_MOVING to its parent; releasing the left button posts
// MSG_SLIDER_MOVED. Both are SliderMessages with wParam = the control's
// number and lParam = the position truncated to an integer. SetPos posts
// nothing. Arrow keys are taken (so a dialog does not move the focus with
// them) and do nothing. User-interface thread only.
#pragma once

#include "controls/BitmapMask.h"
#include "controls/BitmapSliderGeometry.h"

#include <QEvent>
#include <QPixmap>
#include <QWidget>

namespace controls {

inline constexpr QEvent::Type MSG_SLIDER_MOVING = static_cast<QEvent::Type>(0x28D1);
inline constexpr QEvent::Type MSG_SLIDER_MOVED = static_cast<QEvent::Type>(0x28D2);

class BitmapSlider : public QWidget {
    Q_OBJECT

public:
    explicit BitmapSlider(int controlId, QWidget* parent = nullptr);

    int ControlId() const { return controlId_; }

    // The channel bitmap and its active form (0: none); number 0 removes the
    // channel. The control takes the channel's size. With `transparent` the
    // pixels of the key colour are left out. False when a bitmap is missing;
    // the control then has no channel.
    bool SetBitmapChannel(int number, int activeNumber, bool transparent = false,
                          TransparentColour key = TransparentColour::OfPixel(0, 0));
    // The thumb bitmap and its active form (0: none), as for the channel;
    // with `transparent` both are drawn through the normal thumb's mask.
    bool SetBitmapThumb(int number, int activeNumber, bool transparent = false,
                        TransparentColour key = TransparentColour::OfPixel(0, 0));

    void SetRange(double minimum, double maximum, bool redraw = false);
    double GetRangeMin() const { return minimum_; }
    double GetRangeMax() const { return maximum_; }
    // Stores the position kept within the range and repaints.
    void SetPos(double position);
    double GetPos() const { return position_; }
    // Space kept free at the channel's ends; the thumb's top sits at `top`.
    // The thumb hangs from the top, so the bottom margin changes nothing.
    void SetMargin(int left, int top, int right, int bottom);
    void SetDrawFocusRect(bool draw, bool redraw = false);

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
    // A bitmap and its active form, rendered for one device pixel ratio.
    struct Layer {
        int number = 0;
        int activeNumber = 0;
        bool transparent = false;
        TransparentColour key;
        QSize size;
        qreal renderedRatio = 0.0;
        QPixmap normal;
        QPixmap active;
    };

    static bool SetLayer(Layer& layer, int number, int activeNumber, bool transparent, TransparentColour key);
    // Whose see-through pixels the active image leaves out: its own, or
    // those of the normal image.
    enum class ActiveMask { Own, Normal };
    static void Render(Layer& layer, qreal devicePixelRatio, ActiveMask activeMask);
    BitmapSliderMetrics Metrics() const;
    int ThumbCentreNow() const;
    void DragTo(int mouseX);
    void PostToParent(QEvent::Type message);

    int controlId_;
    double minimum_ = 0.0;
    double maximum_ = 100.0;
    double position_ = 0.0;
    Layer channel_;
    Layer thumb_;
    int leftMargin_ = 0;
    int topMargin_ = 0;
    int rightMargin_ = 0;
    int dragOffset_ = 0;
    bool dragging_ = false;
    bool drawFocusRect_ = true;
};

}  // namespace controls
