// Which bitmap a skinned button shows. Plain functions, no widgets.
#pragma once

namespace controls {

// A bitmap button's images by bitmap number; 0 means "none".
struct ButtonImageSet {
    int normal = 0;
    int pressed = 0;
    int hover = 0;

    friend bool operator==(const ButtonImageSet&, const ButtonImageSet&) = default;
};

// The set with a missing pressed or hover image replaced by the normal one.
ButtonImageSet Resolved(ButtonImageSet set);

// The image drawn: the hover image under the mouse, else the normal one;
// the pressed image while the button is pressed or has the focus, so a
// focused button looks pressed. `set` is taken as resolved.
int ShownImage(const ButtonImageSet& set, bool hover, bool focused, bool pressed);

}  // namespace controls
