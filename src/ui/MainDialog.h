// The converter's one window: a borderless, fixed-size 720 x 540 dialog,
// centred on the screen, run modally by the application. Lives on the
// user-interface thread only.
#pragma once

#include <QDialog>

#include "ui/WindowDrag.h"

namespace app {
class ConverterApp;
}

namespace ui {

class MainDialog : public QDialog {
    Q_OBJECT

public:
    explicit MainDialog(app::ConverterApp& application, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintTopStrip(QPainter& painter) const;

    app::ConverterApp& application_;
    WindowDrag drag_;
};

}  // namespace ui
