// The common part of the skin's bitmap buttons: a button painted entirely
// from skin bitmaps, with a hover look while the mouse is over it. Each
// paint loads its bitmaps afresh at the widget's size and the screen's
// device pixel ratio; a bitmap that cannot be loaded ends the program.
// User-interface thread only.
#pragma once

#include <functional>

#include "controls/ButtonImages.h"
#include "controls/CommandButton.h"

namespace controls {

class BitmapButton : public CommandButton {
    Q_OBJECT

public:
    // What a button does when one of its bitmaps cannot be loaded. The
    // default asks the application to quit through its event queue, which
    // ends the program's event loops.
    using QuitFunction = std::function<void()>;
    void SetQuitFunction(QuitFunction quit) { quit_ = std::move(quit); }

    bool Hovered() const { return hover_; }

    // The set the button draws from now, missing images resolved.
    ButtonImageSet CurrentImages() const { return Resolved(ImagesToDraw()); }

    // The bitmap number the button shows in its present state.
    int ShownImageNumber() const;

protected:
    explicit BitmapButton(int commandNumber, QWidget* parent);

    virtual ButtonImageSet ImagesToDraw() const = 0;
    // Whether the hover look may start now.
    virtual bool MayStartHover() const { return true; }

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetHover(bool hover);

    bool hover_ = false;
    QuitFunction quit_;
};

}  // namespace controls
