// The file list: one 20-pixel row per Job under a flat header, one row
// selected at most. Its context menu's commands go to the main window as
// posted events (0x867 to 0x86E); clicks and double clicks are signals.
// Files dropped on it are offered to the window, which adds them as Add does.
#pragma once

#include <QStringList>
#include <QTableView>

#include "ui/FileListModel.h"

namespace ui {

class FileListView : public QTableView {
    Q_OBJECT

public:
    // `commandTarget` receives the context menu's events.
    FileListView(FileListModel& model, QObject& commandTarget, QWidget* parent);

    // The first selected row, -1 when none.
    int SelectedRow() const;
    void SelectRow(int row);

    // The context menu of the current selection, at a point of the screen.
    void ShowContextMenu(QPoint globalPosition);

signals:
    void RowClicked(int row);
    void RowRightClicked(int row);
    void RowDoubleClicked(int row);
    void FilesDropped(const QStringList& paths);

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
