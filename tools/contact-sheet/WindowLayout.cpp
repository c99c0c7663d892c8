/*
 * Builds the list of the window's image buttons from the layout tables and attaches a readable
 * caption to each by looking up its control number. The Play button is appended last with its play
 * images. PauseButton gives the same button and place with its pause images.
 */
#include "WindowLayout.h"

#include <algorithm>
#include <iterator>

namespace {

namespace layout = ui::main_dialog;

struct Caption {
    int control;
    const char* text;
};

constexpr Caption kCaptions[] = {
    {1001, "File"},         {1002, "Edit"},      {1003, "Settings"},   {1004, "Play menu"},
    {1005, "Convert menu"}, {1006, "Help"},      {1014, "min"},        {1000, "Exit"},
    {1007, "Add"},          {1008, "Sub"},       {1009, "Clear"},      {1010, "Convert"},
    {1011, "Stop"},         {1012, "dvd"},       {1013, "website"},    {1018, "Play"},
    {1019, "StopPlay"},     {1020, "Play Previous"}, {1021, "Play Next"}, {1015, "Save Profile As"},
    {1016, "Browse"},       {1017, "Cancel"},
};

// The button's caption, its control number where it has none.
QString CaptionOf(int control) {
    // A linear search in which the first match wins; a number missing from the table, such as
    // 1099, comes back as "1099".
    const auto* found = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                     [control](const Caption& caption) { return caption.control == control; });
    return found != std::end(kCaptions) ? QLatin1String(found->text) : QString::number(control);
}

CaptionedButton Captioned(const layout::ImageButton& button) { return {CaptionOf(button.control), button}; }

}  // namespace

std::vector<CaptionedButton> ImageButtons() {
    std::vector<CaptionedButton> buttons;
    for (const layout::ImageButton& button : layout::kImageButtons) buttons.push_back(Captioned(button));
    // Appended after all the table buttons, so it is the last entry in the list.
    buttons.push_back(
        Captioned({layout::kPlayButton, layout::kPlayButtonPlace, layout::kPlayNormal, 0, layout::kPlayHover}));
    return buttons;
}

CaptionedButton PauseButton() {
    return {QStringLiteral("Pause"),
            {layout::kPlayButton, layout::kPlayButtonPlace, layout::kPauseNormal, 0, layout::kPauseHover}};
}
