// The file list's rows: row i shows Job i of the list, its source and output
// by their file names (the whole paths are the cells' tooltips). The model follows the
// list through its observer, so item views hear of every change at the
// moment they need to.
#pragma once

#include <QAbstractTableModel>

#include <map>
#include <string>

#include "model/JobList.h"

namespace ui {

class FileListModel final : public QAbstractTableModel, public model::JobListObserver {
public:
    enum Column { kIdColumn, kSourceColumn, kBeginColumn, kEndColumn, kOutputColumn, kFormatColumn, kColumnCount };

    // Observes `jobs` for its own lifetime.
    explicit FileListModel(const model::JobList& jobs, QObject* parent = nullptr);
    ~FileListModel() override;

    // The pixel width each column starts with.
    static int ColumnWidth(int column);

    // Marks a row whose settings the engine would refuse, with the reason as
    // its tooltip; an empty reason clears the mark.
    void SetRowProblem(int row, const std::string& reason);
    bool HasRowProblem(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The whole path of a Source or Output cell, and the row's problem.
    QVariant ToolTip(int row, int column) const;

    void JobInserting(int index) override;
    void JobInserted(int index) override;
    void JobRemoving(int index) override;
    void JobRemoved(int index) override;
    void JobsClearing() override;
    void JobsCleared() override;
    void JobChanged(int index) override;

    const model::JobList& jobs_;
    std::map<int, std::string> problems_;   // row -> reason
};

}  // namespace ui
