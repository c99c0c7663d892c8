/*
 * Fills a button set's missing pressed and hover images with the normal one, and picks the image a
 * button's state shows, pressed before hover.
 */
#include "controls/ButtonImages.h"

namespace controls {

ButtonImageSet Resolved(ButtonImageSet set) {
    if (set.pressed == 0) set.pressed = set.normal;
    if (set.hover == 0) set.hover = set.normal;
    return set;
}

int ShownImage(const ButtonImageSet& set, bool hover, bool focused, bool pressed) {
    if (focused || pressed) return set.pressed;
    return hover ? set.hover : set.normal;
}

}  // namespace controls
