/*
 * A table view over FileListModel that selects whole rows, several at once, and never edits a
 * cell. The constructor fixes the row height to the skin's row-cell bitmap and each column to the
 * model's default width. It then turns Qt's click, double-click, header-resize and selection
 * signals into the view's own signals, which carry row numbers. The context menu is chosen by
 * whether a row is selected, and its command is posted as an event to commandTarget_ rather than
 * run here. Drops are taken only when they carry local file paths, which leave through
 * FilesDropped.
 */
#include "ui/FileListView.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>

#include "controls/FlatHeader.h"
#include "controls/SkinBitmaps.h"
#include "controls/SkinMenu.h"
#include "ui/MenuTables.h"

namespace ui {
namespace {

// Rows take the height of the row cell bitmap (1 x 20).
constexpr int kRowCellBitmap = 227;

// Keeps only the URLs that name local files; null mime data, or data with only remote URLs, gives
// an empty list, which the drag handlers take as a refusal.
QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return paths;
}

}  // namespace

FileListView::FileListView(FileListModel& model, QObject& commandTarget, QWidget* parent)
    : QTableView(parent), commandTarget_(commandTarget) {
    setHorizontalHeader(new controls::FlatHeader(Qt::Horizontal, this));
    // setModel gives the view a new selection model, so the selectionChanged connection below only
    // works because it is made after this line.
    setModel(&model);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowered to 1 so that the header's minimum section size does not hold rows taller than the
    // bitmap.
    verticalHeader()->setMinimumSectionSize(1);
    // The 1 x 20 row bitmap gives 20-pixel rows; the Fixed mode above keeps the user from changing
    // them.
    verticalHeader()->setDefaultSectionSize(controls::SkinBitmapSize(kRowCellBitmap).height());
    horizontalHeader()->setHighlightSections(false);
    // These defaults stand until SetColumnWidths restores saved widths; they are set before
    // sectionResized is connected, so they emit no ColumnResized.
    for (int column = 0; column < FileListModel::kColumnCount; ++column)
        setColumnWidth(column, FileListModel::ColumnWidth(column));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab moves the focus on instead of from cell to cell.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    // Only the row of the clicked cell is passed on; the column is dropped.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { emit RowClicked(index.row()); });
    // sectionResized fires at every step of a header drag and on each setColumnWidth call, so
    // listeners get many ColumnResized signals in a row.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { emit ColumnResized(); });
    // After clearSelection, SelectedRow gives -1, so listeners also hear when nothing is left
    // selected.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit SelectionMoved(SelectedRow()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowDoubleClicked(index.row()); });
}

// The lowest selected row, because SelectedRows sorts; for rows 5 and 2 it gives 2.
int FileListView::SelectedRow() const {
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

std::vector<int> FileListView::SelectedRows() const {
    std::vector<int> rows;
    // selectedRows lists only rows whose every column is selected, in no promised order; the sort
    // puts them in ascending order.
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    std::ranges::sort(rows);
    return rows;
}

void FileListView::SelectRow(int row) {
    // Any row outside 0..rowCount-1, -1 included, clears the selection instead; callers use -1 to
    // deselect.
    if (row < 0 || row >= model()->rowCount()) {
        clearSelection();
        return;
    }
    // This row alone, whatever keys are held meanwhile.
    const QModelIndex index = model()->index(row, 0);
    // Moves the current index and selects the whole row in one step, so one selectionChanged and
    // one SelectionMoved follow.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

std::vector<int> FileListView::ColumnWidths() const {
    std::vector<int> widths;
    for (int column = 0; column < FileListModel::kColumnCount; ++column) widths.push_back(columnWidth(column));
    return widths;
}

void FileListView::SetColumnWidths(const std::vector<int>& widths) {
    // A list of another length, such as an empty one from fresh settings, is ignored and the
    // current widths stay.
    if (widths.size() != FileListModel::kColumnCount) return;
    // Silences sectionResized so that restoring widths does not emit ColumnResized as if the user
    // had dragged a column.
    const QSignalBlocker quiet(horizontalHeader());
    for (int column = 0; column < FileListModel::kColumnCount; ++column) setColumnWidth(column, widths[column]);
}

void FileListView::mousePressEvent(QMouseEvent* event) {
    // The base class handles the press first, so the press has already acted on the selection
    // before RowRightClicked is emitted.
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        // A press below the last row hits no cell and emits nothing.
        if (index.isValid()) emit RowRightClicked(index.row());
    }
}

void FileListView::contextMenuEvent(QContextMenuEvent* event) { ShowContextMenu(event->globalPos()); }

void FileListView::ShowContextMenu(QPoint globalPosition) {
    controls::SkinMenu menu(this);
    // The row menu when any row is selected, else the menu for an empty selection.
    menu.LoadMenu(menus::MenuItems(SelectedRow() >= 0 ? menus::kRowContextMenu : menus::kEmptyContextMenu));
    const int command = menu.Track(globalPosition);
    // Commands with no message are dropped; posting queues the event, so the command runs after
    // the menu and this handler have returned, and the event queue owns the new QEvent.
    if (const std::optional<int> message = menus::ContextCommandMessage(command))
        QCoreApplication::postEvent(&commandTarget_, new QEvent(static_cast<QEvent::Type>(*message)));
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
    // An ignored enter leaves the drop refused, and Qt sends no move or drop events for it.
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// Reached only after dragEnterEvent accepted local files, so every move can be accepted.
void FileListView::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void FileListView::dropEvent(QDropEvent* event) {
    const QStringList paths = LocalFiles(event->mimeData());
    // Data without local files is left unaccepted and no signal is emitted.
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    emit FilesDropped(paths);
}

}  // namespace ui
