// The property list's arithmetic: where a row's cells, texts and editors
// lie for a splitter position, and how the splitter is grabbed and held
// inside the control. All rectangles are in the list's viewport pixels.
#pragma once

#include <QColor>
#include <QRect>

#include <string_view>

namespace controls {

inline constexpr int kPropertyRowHeight = 20;
inline constexpr int kSplitterGrip = 5;     // a press this close to the splitter grabs it
inline constexpr int kSplitterMargin = 10;  // the splitter stays this far inside the window's edges

// Whether a press or hover at `x` is on the splitter's grip (within 5
// pixels either side, inclusive).
bool IsOnSplitterGrip(int x, int splitter);

// `x` held inside the control's window narrowed by 10 pixels on either
// side. `windowWidth` is the whole control's width and `viewportLeft` where
// the viewport starts inside it (its frame), since `x` is a viewport position.
int ConfineSplitter(int x, int windowWidth, int viewportLeft);

// The parts of one row drawn with the splitter at `splitter`.
struct PropertyRowCells {
    QRect nameFill;   // the name cell's background, up to one pixel before the splitter
    QRect nameFrame;  // the name cell's outline: left, bottom (on the next row's top), right, top
    QRect nameText;
    QRect valueCell;  // from the splitter to the row's right end
    QRect valueText;
};
PropertyRowCells RowCells(QRect row, int splitter);

// The value cell of a row, where the in-place editors open.
QRect ValueCell(QRect row, int splitter);

// The edit box: the value cell with its bottom 3 pixels higher.
QRect EditBoxRect(QRect valueCell);

// The "..." button: the right 25 pixels of the value cell (all of it when
// it is not wider), its bottom 3 pixels higher.
QRect BrowseButtonRect(QRect valueCell);

// The name cell's fill: darker for rows whose name, lower-cased, begins
// with "video", so the video settings read as a group.
QColor NameCellColour(std::string_view name);

}  // namespace controls
