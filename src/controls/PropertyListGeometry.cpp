/*
 * Computes the property list's row layout and splitter limits from a row rectangle and splitter x,
 * with no widget state. Span turns exclusive right and bottom edges into a QRect, and RowCells
 * combines those spans into the five drawn parts.
 */
#include "controls/PropertyListGeometry.h"

#include <algorithm>
#include <cstdlib>

#include "platform/AsciiText.h"

namespace controls {
namespace {

constexpr int kTextInset = 3;
constexpr int kNameTextGap = 4;  // between the name text and the splitter
constexpr int kEditorBottomGap = 3;
constexpr int kBrowseButtonWidth = 25;
constexpr std::string_view kVideoPrefix = "video";
const QColor kVideoNameFill(235, 235, 235);
const QColor kNameFill(250, 250, 250);

// A rectangle from its left, top, right and bottom, the last two exclusive.
QRect Span(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

}  // namespace

// With the splitter at 200, presses from 195 to 205 inclusive are on the grip.
bool IsOnSplitterGrip(int x, int splitter) { return std::abs(x - splitter) <= kSplitterGrip; }

int ConfineSplitter(int x, int windowWidth, int viewportLeft) {
    const int first = kSplitterMargin - viewportLeft;
    // For a 300-pixel control whose viewport starts at 2, x is held between 8 and 287.
    const int last = windowWidth - kSplitterMargin - 1 - viewportLeft;
    // In a window too narrow for both margins, last falls below first; the max keeps clamp's
    // bounds in order, and the result is then first.
    return std::clamp(x, first, std::max(first, last));
}

QRect ValueCell(QRect row, int splitter) { return Span(splitter, row.top(), row.right() + 1, row.bottom() + 1); }

PropertyRowCells RowCells(QRect row, int splitter) {
    const int left = row.left();
    const int top = row.top();
    const int right = row.right() + 1;
    const int bottom = row.bottom() + 1;
    PropertyRowCells cells;
    cells.nameFill = Span(left, top, splitter - 1, bottom);
    // The two-point constructor is inclusive, so the frame's bottom lands on row.bottom() + 1.
    cells.nameFrame = QRect(QPoint(left, top), QPoint(splitter - 1, bottom));
    cells.nameText = Span(left + kTextInset, top + kTextInset, splitter - kNameTextGap, bottom + kTextInset);
    cells.valueCell = ValueCell(row, splitter);
    cells.valueText = Span(splitter + kTextInset, top + kTextInset, right + kTextInset, bottom + kTextInset);
    return cells;
}

QRect EditBoxRect(QRect valueCell) { return valueCell.adjusted(0, 0, 0, -kEditorBottomGap); }

QRect BrowseButtonRect(QRect valueCell) {
    QRect button = EditBoxRect(valueCell);
    // For a 150-pixel value cell the button covers its right 25 pixels; a cell 25 pixels wide or
    // less is used whole.
    if (button.width() > kBrowseButtonWidth) button.setLeft(button.right() + 1 - kBrowseButtonWidth);
    return button;
}

QColor NameCellColour(std::string_view name) {
    // "Video bitrate" lowers to "video bitrate" and takes the darker fill.
    return platform::AsciiLower(name).starts_with(kVideoPrefix) ? kVideoNameFill : kNameFill;
}

}  // namespace controls
