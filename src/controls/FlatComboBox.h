// A combo box with a flat look: the standard control paints first, then its
// border and drop-down button are painted over with white frames and the
// skin's small arrow (bitmap 134). Items, selection and signals are those of
// QComboBox. User-interface thread only.
#pragma once

#include <QComboBox>

#include <array>

namespace controls {

// Where the flat look paints over a combo box of `size` whose drop-down
// button is `buttonWidth` wide. Every frame is a 1-pixel outline of the
// rectangle's edge pixels.
struct FlatComboParts {
    std::array<QRect, 2> frames;         // the border, then the button's area
    QRect arrow;                         // where bitmap 134 is stretched
    std::array<QRect, 2> enabledFrames;  // drawn only while the box is enabled
};
FlatComboParts FlatComboLayout(QSize size, int buttonWidth);

class FlatComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FlatComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int ButtonWidth() const;
    void ReportMissingArrow();

    bool arrowReported_ = false;
};

}  // namespace controls
