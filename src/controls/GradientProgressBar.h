// A horizontal progress bar that keeps QProgressBar's range and value but
// paints itself: a pale blue track and, up to the value, a blue tube with
// highlight and shadow lines. An empty range shows the track alone.
// User-interface thread only.
#pragma once

#include <QProgressBar>

namespace controls {

class GradientProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit GradientProgressBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace controls
