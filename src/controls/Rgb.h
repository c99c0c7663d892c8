// A colour as its red, green and blue parts (0 to 255), for the controls'
// colour arithmetic that needs no Qt.
#pragma once

namespace controls {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace controls
