// One row of the property list: a caption, its value and how the value is
// edited in place. The list keeps its own copy of every row; whoever fills
// it maps its records onto rows and hears of edits through the list's
// ValueEdited signal.
#pragma once

#include <string>

namespace controls {

enum class PropertyEditor {
    Combo,    // picked from `choices`, or typed unless `listOnly`
    Edit,     // typed text
    Colour,   // "..." opens the colour dialog
    Font,     // "..." opens the font dialog
    File,     // "..." opens the file dialog
    Other,    // "..." opens nothing: a kind the list does not know
};

struct PropertyRow {
    std::string caption;
    std::string value;
    PropertyEditor editor = PropertyEditor::Combo;
    std::string choices;    // each choice followed by "|"
    bool listOnly = false;  // the value can only be picked from `choices`

    bool operator==(const PropertyRow&) const = default;
};

}  // namespace controls
