// A header with a flat, light look for list views: every section is drawn
// over the skin's header strip (bitmap 224), pushed in while the left
// button is held on it. Clicking, resizing and moving sections stay those
// of QHeaderView, so any QTreeView or QTableView can take it with
// setHeader()/setHorizontalHeader(). Section texts, alignments and images
// come from the model's header data (DisplayRole, TextAlignmentRole,
// DecorationRole). User-interface thread only.
#pragma once

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>

namespace controls {

// The header's face: "Tahoma" when it is installed (its name compared
// regardless of case), else "MS Sans Serif".
QString HeaderFontFamily(const QStringList& installedFamilies);

// The text a section `sectionWidth` wide shows: `text`, with an ellipsis
// at its end when it does not fit between 5-pixel margins.
QString HeaderSectionText(const QFontMetrics& metrics, const QString& text, int sectionWidth);

// The menu font's size, weight and slant on the header's face.
QFont HeaderFont();

class FlatHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit FlatHeader(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    // Whether the left button is held after a press in the header.
    bool ButtonDown() const { return buttonDown_; }
    // The section under the mouse, -1 for none.
    int HotItem() const { return hotItem_; }
    // The section drawn pushed in now: the one under the mouse while the
    // left button is held, -1 for none.
    int PressedItem() const;

protected:
    // Draws section `logicalIndex` in `rect`.
    virtual void DrawHeaderItem(QPainter& painter, int logicalIndex, QRect rect, bool pressed, bool hot);
    // Fills the whole header with the button face.
    virtual void FillBackground(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QRect SectionRect(int logicalIndex) const;
    // The part of the header after the last section.
    QRect RestRect() const;
    // The section at `point`, -1 when the point is off the header or on no section.
    int SectionOnHeader(QPoint point) const;
    void DrawSectionImage(QPainter& painter, int logicalIndex, QRect& rect) const;
    void RedrawNow();

    bool buttonDown_ = false;
    int hotItem_ = -1;
    QPoint mouse_;  // the mouse's last position in the viewport
};

}  // namespace controls
