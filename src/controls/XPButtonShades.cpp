/*
 * Works out the XP button's colours and geometry as plain values, which XPButton::paintEvent
 * draws.
 */
#include "controls/XPButtonShades.h"

namespace controls::xp_button {

// Rows 0 to faceHeight-1 give shades 0 to 62, spread over the face, and a height of zero or less
// gives 0 instead of dividing by it. For example, with height 16, row 15 gives 15*63/16 = 59.
int ShadeOfRow(int rowOffset, int faceHeight) {
    if (faceHeight <= 0) return 0;
    return rowOffset * (kShadeCount - 1) / faceHeight;
}

Rgb ShadeColour(int shade, bool hot, bool emphasised) {
    // Red and green fade by a third of the shade, or a quarter when hot; blue fades by a fifth, a
    // quarter when emphasised, or a third when both hot and emphasised. For example, shade 60 with
    // neither gives red and green 235 and blue 243.
    const int redGreen = 255 - shade / (hot ? 4 : 3);
    int blueDivisor = 5;
    if (emphasised) blueDivisor = hot ? 3 : 4;
    return {redGreen, redGreen, 255 - shade / blueDivisor};
}

QRect FaceRect(QRect buttonRect) { return buttonRect.adjusted(kEdgeWidth, kEdgeHeight, -kEdgeWidth, -kEdgeHeight); }

// The side bands are 3 wide and start 2 rows below the top, and the top and bottom bands are 2
// high and start 2 columns in. right() and bottom() are the last pixels, so right()-2 and
// bottom()-1 cover the last three columns and the last two rows.
std::array<FrameBand, 4> FrameBands(QRect face) {
    const int width = face.width();
    const int height = face.height();
    return {{
        {QRect(face.left(), face.top() + 2, 3, height - 4), {250, 196, 88}, {153, 198, 252}},
        {QRect(face.right() - 2, face.top() + 2, 3, height - 4), {251, 202, 106}, {162, 189, 252}},
        {QRect(face.left() + 2, face.top(), width - 4, 2), {252, 210, 121}, {162, 201, 255}},
        {QRect(face.left() + 2, face.bottom() - 1, width - 4, 2), {229, 151, 0}, {162, 201, 255}},
    }};
}

QPoint CaptionOrigin(QRect face, QSize textSize, bool pressed) {
    // Centres as the edges' integer midpoint, the right and bottom edges
    // taken just past the face.
    const int centreX = (face.left() + face.left() + face.width()) / 2;
    const int centreY = (face.top() + face.top() + face.height()) / 2;
    const int shift = pressed ? 1 : 0;
    // For example, face left 3 and width 70 give centreX (3+3+70)/2 = 38, so a caption 31 wide
    // starts at 38-15 = 23, or at 24 while pressed.
    return {centreX - textSize.width() / 2 + shift, centreY - textSize.height() / 2 + shift};
}

}  // namespace controls::xp_button
