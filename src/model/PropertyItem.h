// One row of the property list: a caption, its value and how it is edited.
#pragma once

#include <cstdint>
#include <string>

namespace model {

enum PropertyKind : std::int32_t {
    kComboProperty = 0,   // the value is picked from `choices` (or typed)
    kEditProperty = 1,    // typed text
    kColourProperty = 2,
    kFontProperty = 3,
    kFileProperty = 4,
};

struct PropertyItem {
    std::string name;               // caption
    std::string value;
    std::int32_t kind = kComboProperty;
    std::string choices;            // each choice followed by "|"
    std::int32_t listOnly = 0;      // 1: the value can only be picked from choices

    bool operator==(const PropertyItem&) const = default;
};

}  // namespace model
