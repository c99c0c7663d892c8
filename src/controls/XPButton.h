// A push button drawn in the XP style: a black outline, a light vertical
// gradient face, an orange frame while hovered and a blue one while focused.
// The small dialogs' OK and Cancel buttons. User-interface thread only.
#pragma once

#include "controls/CommandButton.h"

namespace controls {

class XPButton : public CommandButton {
    Q_OBJECT

public:
    // Invokable so that dialogs can create it through its meta-object.
    Q_INVOKABLE explicit XPButton(int commandNumber = 0, QWidget* parent = nullptr);

    bool Hot() const { return hot_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHot(bool hot);
    void PaintCaption(QPainter& painter, QRect face) const;

    bool hot_ = false;
};

}  // namespace controls
