#include "ui/RunStateDelegate.h"

#include <QAbstractItemView>
#include <QColor>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <array>
#include <utility>

namespace ui {
namespace {

using engine::RowState;

constexpr std::array<std::pair<RowState, QColor>, 7> kStateColours = {{
    {RowState::Waiting, QColor(190, 190, 190)},
    {RowState::Converting, QColor(40, 170, 230)},
    {RowState::Converted, QColor(120, 200, 120)},
    {RowState::Flawed, QColor(235, 200, 90)},
    {RowState::Failed, QColor(230, 110, 110)},
    {RowState::Stopped, QColor(240, 160, 80)},
    {RowState::Skipped, QColor(150, 110, 200)},
}};

// The mark: a bar at the cell's left, beside the number; in pixels.
constexpr int kMarkInset = 2;
constexpr int kMarkWidth = 7;

}  // namespace

RunStateDelegate::RunStateDelegate(const engine::RunRows& rows, QObject* parent)
    : QStyledItemDelegate(parent), rows_(rows) {}

void RunStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The mark goes over the cell, so the selection's colour never hides it.
    QStyledItemDelegate::paint(painter, option, index);
    const engine::RowStatus status = rows_.At(index.row());
    for (const auto& [state, colour] : kStateColours) {
        if (state != status.state) continue;
        QRect mark(option.rect.left() + kMarkInset, option.rect.top() + kMarkInset, kMarkWidth,
                   option.rect.height() - 2 * kMarkInset);
        painter->save();
        // A white rim keeps the mark apart from a selected row's colour.
        painter->fillRect(mark.adjusted(-1, -1, 1, 1), Qt::white);
        if (state == RowState::Converting) {
            // Filled from the bottom up to the Job's percent.
            painter->setPen(colour);
            painter->drawRect(mark.adjusted(0, 0, -1, -1));
            mark.setTop(mark.bottom() + 1 - mark.height() * status.percent / 100);
        }
        painter->fillRect(mark, colour);
        painter->restore();
    }
}

bool RunStateDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const std::string text = rows_.Describe(index.row());
    if (text.empty()) return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), QString::fromStdString(text), view);
    return true;
}

}  // namespace ui
