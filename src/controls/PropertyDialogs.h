// The dialogs the property list's "..." button opens for colour, font and
// file rows. The list calls them through this interface so a program (or a
// test) can put its own in their place. User-interface thread only; each
// call blocks until its dialog is answered.
#pragma once

#include <optional>
#include <string>

#include "controls/PropertyValueText.h"

class QWidget;

namespace controls {

class PropertyDialogs {
public:
    virtual ~PropertyDialogs() = default;

    // Each returns the choice, or nothing when the dialog was cancelled.
    virtual std::optional<RgbColour> PickColour(RgbColour initial, QWidget* owner) = 0;
    virtual std::optional<std::string> PickFontFace(QWidget* owner) = 0;
    // Opens in `folder`, or in the dialog's default folder when it is empty.
    virtual std::optional<std::string> PickFile(const std::string& folder, QWidget* owner) = 0;
};

// The standard colour, font and file-open dialogs.
class StandardPropertyDialogs final : public PropertyDialogs {
public:
    std::optional<RgbColour> PickColour(RgbColour initial, QWidget* owner) override;
    std::optional<std::string> PickFontFace(QWidget* owner) override;
    std::optional<std::string> PickFile(const std::string& folder, QWidget* owner) override;
};

}  // namespace controls
