// How the property list reads and writes the texts of a row: the choices of
// a combo row, a colour value and the folder a file row's dialog opens in.
#pragma once

#include "controls/Rgb.h"

#include <string>
#include <string_view>
#include <vector>

namespace controls {

// The choices of a combo row: every text before a "|", in order (an empty
// text between two "|" is an empty choice); text after the last "|" is not
// a choice.
std::vector<std::string> SplitChoices(std::string_view choices);

// Index of the choice equal to `value` regardless of ASCII letter case, the
// first one when several are; -1 when none is.
int FindChoice(const std::vector<std::string>& choices, std::string_view value);

using RgbColour = Rgb;

// The colour a colour row's value names in the form "RGB(r,g,b)": the red
// number starts at the fifth character and ends at the next ",", green ends
// at the following ",", blue at the ")"; each part is read as the C library
// reads a decimal number (no digits give 0) and kept to its low byte. A
// value without "RGB" is black.
RgbColour ParseColourValue(std::string_view value);

// The value stored for a picked colour: "RGB(%d,%d,%d)".
std::string ColourValueText(RgbColour colour);

// The folder a file row's dialog opens in: the value's text before its last
// "/", or empty (the dialog's own default) when it has none.
std::string FileDialogFolder(std::string_view value);

}  // namespace controls
