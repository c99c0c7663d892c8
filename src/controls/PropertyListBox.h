// A two-column list of settings: the name on the left, the value on the
// right, with a splitter between them that the mouse drags. Clicking a row
// edits its value in place, with a flat combo box, an edit box or a "..."
// button that opens a colour, font or file dialog, by the row's editor.
//
// The list holds a copy of each row (PropertyRow.h). An edit changes the
// row's value, emits ValueEdited and then posts events to the parent widget,
// whose types are the message numbers of PropertyMessages.h. Emptying the
// list (clear()) is the caller's business.
//
// User-interface thread only.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/FlatComboBox.h"
#include "controls/PropertyDialogs.h"
#include "controls/PropertyRow.h"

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

    // Appends `item` as a row and returns its index; rows keep the order in
    // which they are added.
    int AddItem(PropertyRow item);
    // The contents of `row`, nothing when there is no such row.
    std::optional<PropertyRow> Item(int row) const;
    // Replaces what `row` holds, as the caller's record changed; an editor
    // open on it stays as it is.
    void SetItem(int row, PropertyRow item);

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

signals:
    // The user changed the value of `row` to `value`, through any editor.
    // Emitted before the change's events are posted, so that the parent
    // reads the new value when they arrive; connect directly.
    void ValueEdited(int row, const std::string& value);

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
    void OpenCombo(const PropertyRow& item, QRect valueCell);
    void OpenEditBox(const PropertyRow& item, QRect valueCell);
    void ShowBrowseButton(QRect valueCell);
    void HideEditors();

    void ChoicePicked(int index);
    void ComboTyped();
    void EditTyped(const QString& text);
    void BrowseClicked();
    // Stores `value` in the edited row and tells the caller.
    void StoreValue(const std::string& value);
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
