// Dialog templates give positions in dialog units: a quarter of the dialog
// font's average character width across, an eighth of its height down.
#pragma once

#include <QFont>
#include <QRect>

namespace ui {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;

private:
    int baseWidth_;    // average character width in pixels
    int baseHeight_;   // character height in pixels
};

// The font of the small dialogs. Their templates name "System" at 8 points;
// the window system draws that face at its own fixed size, which 10 points
// of the substitute matches.
QFont SystemDialogFont();

}  // namespace ui
