// A skin button with two image sets and a toggle state that chooses between
// them: the player's Play button shows play images while off and pause
// images while on. User-interface thread only.
#pragma once

#include "controls/BitmapButton.h"

namespace controls {

class ToggleBitmapButton : public BitmapButton {
    Q_OBJECT

public:
    explicit ToggleBitmapButton(int commandNumber, QWidget* parent = nullptr);

    // `first` is drawn while the toggle state is off, `second` while it is on.
    void SetBitmaps(ButtonImageSet first, ButtonImageSet second);

    // Stores the state; the button shows the matching set when it next paints.
    void SetToggle(bool on);
    bool Toggled() const { return toggled_; }

protected:
    ButtonImageSet ImagesToDraw() const override { return toggled_ ? second_ : first_; }
    // The hover look starts only while one of the application's windows is active.
    bool MayStartHover() const override;

private:
    ButtonImageSet first_;
    ButtonImageSet second_;
    bool toggled_ = false;
};

}  // namespace controls
