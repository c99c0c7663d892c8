// The player window: a native child window the engine draws the preview
// into. It shows the colour key, or black with the pause marker while the
// user holds the window during a paused preview. Its winId() is the window
// id for the engine's -wid. User-interface thread only.
#pragma once

#include <QWidget>

namespace ui {

class PlayerWindow : public QWidget {
    Q_OBJECT

public:
    explicit PlayerWindow(QWidget* parent = nullptr);

    bool Paused() const { return paused_; }
    // Shows the pause marker (true) or the colour key (false); the window is
    // left as it is when it already has that look.
    void SetPaused(bool paused);
    // Shows the colour key over whatever the engine drew last.
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool paused_ = false;
};

}  // namespace ui
