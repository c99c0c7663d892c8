// The file list: one 20-pixel row per Job under a flat header; several rows
// may be selected (Shift, Ctrl, Ctrl+A). Tab leaves it. Its context menu's commands go to the main window as
// posted events (0x867 to 0x86E); clicks and double clicks are signals.
// Files dropped on it are offered to the window, which adds them as Add does.
#pragma once

#include <QStringList>
#include <QTableView>

#include <vector>

#include "ui/FileListModel.h"

namespace ui {

class FileListView : public QTableView {
    Q_OBJECT

public:
    // `commandTarget` receives the context menu's events.
    FileListView(FileListModel& model, QObject& commandTarget, QWidget* parent);

    // The first selected row, -1 when none; every selected row, ascending.
    int SelectedRow() const;
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);

    // The columns' widths, left to right; setting a list of another length
    // than the columns' changes nothing.
    std::vector<int> ColumnWidths() const;
    void SetColumnWidths(const std::vector<int>& widths);

    // The context menu of the current selection, at a point of the screen.
    void ShowContextMenu(QPoint globalPosition);

signals:
    void RowClicked(int row);
    void RowRightClicked(int row);
    void RowDoubleClicked(int row);
    // The selection changed, by a click, the keys or SelectRow; `row` is
    // the first selected row, -1 when none.
    void SelectionMoved(int row);
    void FilesDropped(const QStringList& paths);
    // The user resized a column.
    void ColumnResized();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QObject& commandTarget_;
};

}  // namespace ui
