// Draws the state of each row's Job in its ID cell: a bar in the state's
// colour beside the number, filled to the percent while the Job converts,
// and the state with its reason as the cell's tooltip. The states come from
// a run-row table the window feeds with the run's events.
#pragma once

#include <QStyledItemDelegate>

#include "engine/RunRows.h"

namespace ui {

class RunStateDelegate final : public QStyledItemDelegate {
public:
    // `rows` must outlive the delegate.
    RunStateDelegate(const engine::RunRows& rows, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    const engine::RunRows& rows_;
};

}  // namespace ui
