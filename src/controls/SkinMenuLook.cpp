/*
 * Works out the flat menu's colours and item geometry as plain arithmetic, so the style measures
 * and draws with the same numbers.
 */
#include "controls/SkinMenuLook.h"

#include <algorithm>

namespace controls::skin_menu {

QColor Lighten(QColor colour, double factor) {
    if (factor <= 0.0 || factor > 1.0) return colour;
    // Example: a channel of 51 with factor 0.7 moves by 204 x 0.7 = 142.8, truncated to 142,
    // giving 193.
    const auto toward255 = [factor](int channel) { return channel + static_cast<int>((255 - channel) * factor); };
    return QColor(toward255(colour.red()), toward255(colour.green()), toward255(colour.blue()));
}

MenuColours ColoursOf(const SystemColours& system) {
    // rgb() drops alpha, so only the colour counts in the comparison.
    const bool classic = system.menu.rgb() == system.face.rgb();
    return {
        .background = classic ? QColor(Qt::white) : system.menu,
        .selectionFill = Lighten(system.highlight, classic ? 0.85 : 0.7),
        .selectionBorder = system.highlight,
        .text = system.menuText,
        .disabledText = classic ? system.grayText : Lighten(system.grayText, 0.55),
    };
}

QSize ItemSize(int textWidth, int characterCount, int menuHeight) {
    const int width = textWidth + 3;
    // An empty caption has no average character width.
    const int averageCharacter = characterCount > 0 ? width / characterCount : 0;
    // Example: a caption 60 pixels wide with 10 characters gives a width of 63 and an average of
    // 6, so the item is 63 + 18 + 32 + 1 = 114 wide and at least 19 high.
    return {width + 3 * averageCharacter + 2 * kImageWidth + 1, std::max(menuHeight, kImageHeight + 4)};
}

int SeparatorHeight(int menuHeight) { return menuHeight / 2; }

QPoint ImageOrigin(QRect item) {
    // The image is centred with a 2-pixel margin, and the offset is clamped at 0 so a short item
    // keeps it at top + 2; a 21-pixel item gives offset 1, putting the image at top + 3.
    const int offset = std::max(0, (item.height() - kImageHeight - 4) / 2);
    return {item.left() + 2, item.top() + offset + 2};
}

QRect TextRect(QRect item, bool hasAccelerator) {
    const int left = item.left() + kImageWidth + 9;
    // Text starts 25 pixels in, past the 21-pixel image column plus 4. With an accelerator it
    // stops an image width short of the right edge.
    const int right = item.left() + item.width() - 1 - (hasAccelerator ? kImageWidth : 0);   // just past the text
    return QRect(left, item.top(), right - left, item.height());
}

QPoint SeparatorLineStart(QRect item) {
    // The line starts 4 pixels past the image column, on the item's middle row.
    return {item.left() + kImageColumnWidth + 4, item.top() + item.height() / 2};
}

}  // namespace controls::skin_menu
