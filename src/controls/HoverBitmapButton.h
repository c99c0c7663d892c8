// A skin button with a normal, a pressed and a hover image (the main
// window's image buttons). A pressed or hover image of 0 shows the normal
// image. User-interface thread only.
#pragma once

#include "controls/BitmapButton.h"

namespace controls {

class HoverBitmapButton : public BitmapButton {
    Q_OBJECT

public:
    explicit HoverBitmapButton(int commandNumber, QWidget* parent = nullptr);

    // Called once, before the button is first shown.
    void SetBitmaps(ButtonImageSet images) { images_ = images; }

protected:
    ButtonImageSet ImagesToDraw() const override { return images_; }

private:
    ButtonImageSet images_;
};

}  // namespace controls
