// The arithmetic of the skin's flat popup menus: colours derived from the
// desktop's colours, item sizes, and where an item's parts go. Plain
// functions, no widgets.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace controls::skin_menu {

inline constexpr int kImageWidth = 16;
inline constexpr int kImageHeight = 15;
inline constexpr int kImageColumnWidth = kImageWidth + 5;
inline constexpr QColor kImageColumnColour{236, 233, 216};

// Moves each of red, green and blue toward 255 by `factor` of the way,
// truncated; a factor outside (0, 1] leaves the colour as it is.
QColor Lighten(QColor colour, double factor);

// The desktop colours the look starts from.
struct SystemColours {
    QColor menu;        // menu background
    QColor face;        // 3D face (buttons)
    QColor highlight;   // selection
    QColor menuText;
    QColor grayText;    // disabled text
};

struct MenuColours {
    QColor background;
    QColor selectionFill;
    QColor selectionBorder;
    QColor text;
    QColor disabledText;
};

// A scheme whose menus share the face colour (the classic grey one) gets a
// white menu and a paler selection.
MenuColours ColoursOf(const SystemColours& system);

// The size of an item with a caption `textWidth` pixels wide and
// `characterCount` characters long: the caption, three average characters
// more, room for an image on either side; at least `menuHeight` high.
QSize ItemSize(int textWidth, int characterCount, int menuHeight);
int SeparatorHeight(int menuHeight);

// Top-left corner of the 16 x 15 image in `item`.
QPoint ImageOrigin(QRect item);
// Where the caption (and its right-aligned accelerator text) goes.
QRect TextRect(QRect item, bool hasAccelerator);
// The separator's etched line: its row and where it starts.
QPoint SeparatorLineStart(QRect item);

}  // namespace controls::skin_menu
