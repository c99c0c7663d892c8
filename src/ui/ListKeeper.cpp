/*
 * Mirrors the job list into the ListRecovery: once at construction, then once per event-loop turn
 * after the shown model reports any change.
 */
#include "ui/ListKeeper.h"

namespace ui {

ListKeeper::ListKeeper(const QAbstractItemModel& shown, const model::JobList& jobs,
                       const app::ListRecovery& recovery, QObject* parent)
    : QObject(parent), jobs_(jobs), recovery_(recovery) {
    // A single-shot zero-interval timer: restarting it while it is pending adds no second timeout,
    // so many inserted rows in one turn cost one Keep.
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, &ListKeeper::Keep);
    const auto changed = [this] { pending_.start(); };
    connect(&shown, &QAbstractItemModel::rowsInserted, this, changed);
    connect(&shown, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(&shown, &QAbstractItemModel::modelReset, this, changed);
    connect(&shown, &QAbstractItemModel::dataChanged, this, changed);
    Keep();
}

}  // namespace ui
