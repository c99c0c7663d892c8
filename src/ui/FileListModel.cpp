/*
 * Presents a model::JobList as a six-column Qt table model and keeps item views in step by acting
 * as the list's observer. Inserts, removals and clears are bracketed by the matching begin and end
 * calls, and edits send dataChanged. It also keeps problem reasons keyed by row number, which
 * colour a row's text and join its tooltip. Because the keys are row numbers, they shift on
 * removal and are dropped on clear.
 */
#include "ui/FileListModel.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <utility>

#include "platform/Paths.h"

namespace ui {
namespace {

struct ColumnSpec {
    const char* title;
    Qt::Alignment alignment;
    int width;
};

// The columns fit the list beside its vertical scroll bar (474 of 490
// pixels), so "Format" is never cut off at the right edge.
constexpr std::array<ColumnSpec, FileListModel::kColumnCount> kColumns = {{
    {"ID", Qt::AlignCenter, 26},
    {"Source", Qt::AlignLeft | Qt::AlignVCenter, 120},
    {"Begin Time", Qt::AlignCenter, 74},
    {"End Time", Qt::AlignCenter, 74},
    {"Output", Qt::AlignLeft | Qt::AlignVCenter, 120},
    {"Format", Qt::AlignCenter, 60},
}};

constexpr QColor kProblemText{176, 0, 0};

}  // namespace

// Registers as the list's observer at once, and the destructor unregisters, so the list is not
// left pointing at a destroyed model.
FileListModel::FileListModel(const model::JobList& jobs, QObject* parent) : QAbstractTableModel(parent), jobs_(jobs) {
    jobs_.SetObserver(this);
}

FileListModel::~FileListModel() { jobs_.SetObserver(nullptr); }

// at() throws for a column outside 0 to 5 rather than reading past the table.
int FileListModel::ColumnWidth(int column) { return kColumns.at(static_cast<std::size_t>(column)).width; }

void FileListModel::SetRowProblem(int row, const std::string& reason) {
    // An empty reason erases the mark and counts as a change only if a mark existed. Otherwise
    // std::exchange stores the reason and compares it with the old one. For example, a new row
    // starts at "", so "bad codec" differs and repaints, while setting the same reason again does
    // not.
    const bool changed = reason.empty() ? problems_.erase(row) > 0 : std::exchange(problems_[row], reason) != reason;
    if (changed) emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

bool FileListModel::HasRowProblem(int row) const { return problems_.contains(row); }

int FileListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : jobs_.Count(); }

int FileListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes, and rows the list does not hold, give an empty QVariant for every role.
    if (!index.isValid() || !jobs_.IsValidIndex(index.row())) return {};
    const auto problem = problems_.find(index.row());
    switch (role) {
        case Qt::TextAlignmentRole: return QVariant::fromValue(kColumns.at(static_cast<std::size_t>(index.column())).alignment);
        case Qt::ForegroundRole: return problem != problems_.end() ? QVariant(kProblemText) : QVariant();
        case Qt::ToolTipRole: return ToolTip(index.row(), index.column());
        case Qt::DisplayRole: break;
        default: return {};
    }
    const model::Job& job = jobs_.At(index.row());
    switch (index.column()) {
        case kIdColumn: return QString::number(index.row() + 1);
        // Twenty files of one folder differ by their names: the names are
        // shown, the whole paths are the tooltips.
        case kSourceColumn: return QString::fromStdString(std::string(platform::FileNamePart(job.sourcePath)));
        case kBeginColumn: return QString::fromStdString(job.startTime);
        case kEndColumn: return QString::fromStdString(job.endTime);
        case kOutputColumn: return QString::fromStdString(std::string(platform::FileNamePart(job.outputPath)));
        case kFormatColumn: return QString::fromStdString(job.outputFormat);
        default: return {};
    }
}

QVariant FileListModel::ToolTip(int row, int column) const {
    const model::Job& job = jobs_.At(row);
    QStringList lines;
    if (column == kSourceColumn) lines << QString::fromStdString(job.sourcePath);
    if (column == kOutputColumn) lines << QString::fromStdString(job.outputPath);
    if (const auto problem = problems_.find(row); problem != problems_.end())
        lines << QString::fromStdString(problem->second);
    return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    const ColumnSpec& column = kColumns.at(static_cast<std::size_t>(section));
    if (role == Qt::DisplayRole) return QString::fromLatin1(column.title);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(column.alignment);
    return {};
}

void FileListModel::JobInserting(int index) { beginInsertRows({}, index, index); }

void FileListModel::JobInserted(int) { endInsertRows(); }

void FileListModel::JobRemoving(int index) { beginRemoveRows({}, index, index); }

void FileListModel::JobRemoved(int index) {
    // Marks move up with their rows.
    std::map<int, std::string> moved;
    // Rebuilt into a new map because map keys cannot change in place; for example, marks on rows
    // 1, 3 and 5 with row 3 removed become marks on rows 1 and 4.
    for (auto& [row, reason] : problems_)
        if (row != index) moved.emplace(row > index ? row - 1 : row, std::move(reason));
    problems_ = std::move(moved);
    // The marks are shifted before endRemoveRows, so views that repaint on it already see the
    // marks at their new rows.
    endRemoveRows();
    // The rows below are numbered anew.
    if (index < jobs_.Count()) emit dataChanged(this->index(index, kIdColumn), this->index(jobs_.Count() - 1, kIdColumn));
}

void FileListModel::JobsClearing() { beginResetModel(); }

void FileListModel::JobsCleared() {
    // Marks are cleared before endResetModel so that the reset views read none.
    problems_.clear();
    endResetModel();
}

void FileListModel::JobChanged(int index) {
    emit dataChanged(this->index(index, 0), this->index(index, kColumnCount - 1));
}

}  // namespace ui
