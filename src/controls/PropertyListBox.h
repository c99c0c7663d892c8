// A two-column list of settings: the name on the left, the value on the
// right, with a splitter between them that the mouse drags. Clicking a row
// edits its value in place, with a flat combo box, an edit box or a "..."
// button that opens a colour, font or file dialog, by the row's kind.
//
// The rows are `PropertyItem` records owned by the caller; the list keeps a
// pointer to each and writes every edit into its `value`. Changes are
// reported by posting events to the parent widget, whose types are the
// message numbers of PropertyMessages.h. Emptying the list (clear()) is
// the caller's business and leaves the records alone.
//
// User-interface thread only.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "controls/FlatComboBox.h"
#include "controls/PropertyDialogs.h"
#include "model/PropertyItem.h"

namespace controls {

// The in-place editors' control numbers, also their object names.
inline constexpr int kPropertyComboId = 712;
inline constexpr int kPropertyEditId = 713;
inline constexpr int kPropertyBrowseId = 714;

class PropertyListBox : public QListWidget {
    Q_OBJECT

public:
    explicit PropertyListBox(QWidget* parent = nullptr);
    ~PropertyListBox() override;

    // Appends a row showing `item` and returns its index; rows keep the
    // order in which they are added.
    int AddItem(model::PropertyItem* item);
    // The record of `row`, null when there is no such row.
    model::PropertyItem* Item(int row) const;

    // Marks the value of `row` as one that would be refused, with `reason`
    // as the tooltip of its value cell. The mark goes with the row, so
    // clearing the list clears it too.
    void SetRowProblem(int row, const QString& reason);
    void ClearRowProblem(int row);
    // The reason `row` is marked with, empty when it is not.
    QString RowProblem(int row) const;
    // The reason shown at `point` of the viewport: a marked row's reason
    // over its value cell, else empty.
    QString ProblemAt(QPoint point) const;

    // The column boundary in viewport pixels; 0 until the first row is
    // drawn, which puts it at half the row's width.
    int SplitterPosition() const { return splitter_; }
    bool IsTrackingSplitter() const { return tracking_; }
    // The row the editor opens on: the row under the mouse at the last
    // left-button release.
    int EditRow() const { return editRow_; }

    void SetDialogs(std::unique_ptr<PropertyDialogs> dialogs);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class RowDelegate;

    QRect RowRect(int row) const;
    void DrawRow(QPainter& painter, int row, QRect rect);
    static void DrawProblemMark(QPainter& painter, QRect valueCell);
    int ConfinedX(int x) const;
    void UpdateTrackingLine(int x);

    void OpenEditor();
    void OpenCombo(const model::PropertyItem& item, QRect valueCell);
    void OpenEditBox(const model::PropertyItem& item, QRect valueCell);
    void ShowBrowseButton(QRect valueCell);
    void HideEditors();

    void ChoicePicked(int index);
    void ComboTyped();
    void EditTyped(const QString& text);
    void BrowseClicked();
    void Post(const std::vector<int>& messages);

    std::unique_ptr<FlatComboBox> combo_;
    std::unique_ptr<QLineEdit> edit_;
    std::unique_ptr<QPushButton> browse_;
    std::unique_ptr<PropertyDialogs> dialogs_;
    QFont editorFont_;

    int splitter_ = 0;
    bool tracking_ = false;
    int trackTop_ = 0;
    int trackBottom_ = 0;
    int trackX_ = 0;
    int editRow_;
};

}  // namespace controls
