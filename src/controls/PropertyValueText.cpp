/*
 * Converts property value text to and from the forms the editors use. It splits a "|"-terminated
 * choice list and finds a value in it ignoring ASCII case. It parses and formats "RGB(r,g,b)"
 * colours and takes the folder part of a file path for the file dialog.
 */
#include "controls/PropertyValueText.h"

#include <algorithm>
#include <cstdlib>

#include "platform/AsciiText.h"

namespace controls {
namespace {

constexpr char kChoiceEnd = '|';
constexpr std::string_view kColourMark = "RGB";
constexpr std::size_t kFirstColourDigit = 4;  // after "RGB("

// Reads one number of a colour value from `from` up to `end` (or to the end
// of the text), and moves `from` past the separator.
int ColourPart(std::string_view value, std::size_t& from, char end) {
    const std::size_t stop = value.find(end, from);
    const std::string part(value.substr(from, stop == std::string_view::npos ? std::string_view::npos : stop - from));
    from = stop == std::string_view::npos ? value.size() : stop + 1;
    // strtol gives 0 for an empty or non-numeric part, and the cast to unsigned char reduces the
    // number modulo 256, so 300 reads as 44.
    return static_cast<unsigned char>(std::strtol(part.c_str(), nullptr, 10));
}

}  // namespace

std::vector<std::string> SplitChoices(std::string_view choices) {
    std::vector<std::string> entries;
    // "a|b|" yields "a" and "b"; text after the last "|" is dropped, and empty input yields no
    // choices.
    for (std::size_t end = choices.find(kChoiceEnd); end != std::string_view::npos; end = choices.find(kChoiceEnd)) {
        entries.emplace_back(choices.substr(0, end));
        choices.remove_prefix(end + 1);
    }
    return entries;
}

int FindChoice(const std::vector<std::string>& choices, std::string_view value) {
    const std::string wanted = platform::AsciiLower(value);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (platform::AsciiLower(choices[i]) == wanted) return static_cast<int>(i);
    }
    return -1;
}

RgbColour ParseColourValue(std::string_view value) {
    if (value.find(kColourMark) == std::string_view::npos) return {};
    // Reading starts at a fixed offset, just past "RGB(", so "RGB(10,20,30)" gives 10, 20 and 30.
    // A value without "RGB" reads as the default colour.
    std::size_t from = std::min(kFirstColourDigit, value.size());
    RgbColour colour;
    colour.red = ColourPart(value, from, ',');
    colour.green = ColourPart(value, from, ',');
    colour.blue = ColourPart(value, from, ')');
    return colour;
}

std::string ColourValueText(RgbColour colour) {
    return "RGB(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

std::string FileDialogFolder(std::string_view value) {
    const std::size_t slash = value.rfind('/');
    // "/clips/a.gif" gives "/clips"; "a.gif" and "/a.gif" both give an empty folder, so the dialog
    // opens in its default folder.
    return slash == std::string_view::npos ? std::string() : std::string(value.substr(0, slash));
}

}  // namespace controls
