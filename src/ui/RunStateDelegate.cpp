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
    {RowState::Waiting, QColor(200, 200, 200)},
    {RowState::Converting, QColor(110, 160, 235)},
    {RowState::Converted, QColor(120, 200, 120)},
    {RowState::Flawed, QColor(235, 200, 90)},
    {RowState::Failed, QColor(230, 110, 110)},
    {RowState::Stopped, QColor(240, 160, 80)},
    {RowState::Skipped, QColor(170, 170, 190)},
}};

// The mark's inset in the cell, in pixels.
constexpr int kMarkInset = 2;

}  // namespace

RunStateDelegate::RunStateDelegate(const engine::RunRows& rows, QObject* parent)
    : QStyledItemDelegate(parent), rows_(rows) {}

void RunStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const engine::RowStatus status = rows_.At(index.row());
    for (const auto& [state, colour] : kStateColours) {
        if (state != status.state) continue;
        QRect mark = option.rect.adjusted(kMarkInset, kMarkInset, -kMarkInset, -kMarkInset);
        painter->save();
        if (state == RowState::Converting) {
            painter->setPen(colour);
            painter->drawRect(mark.adjusted(0, 0, -1, -1));
            mark.setWidth(mark.width() * status.percent / 100);
        }
        painter->fillRect(mark, colour);
        painter->restore();
    }
    QStyledItemDelegate::paint(painter, option, index);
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
