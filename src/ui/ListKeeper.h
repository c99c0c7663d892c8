// Keeps the window's list in its ListRecovery: written whole once after each
// burst of changes the file list shows (an Add of many files writes once
// per turn of the event loop, not once per file).
//
// Threads: user-interface thread.
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QTimer>

#include "app/ListRecovery.h"
#include "model/JobList.h"

namespace ui {

class ListKeeper : public QObject {
public:
    // Writes the list at once, and again after every change `shown` reports.
    // `jobs` and `recovery` outlive the keeper.
    ListKeeper(const QAbstractItemModel& shown, const model::JobList& jobs, const app::ListRecovery& recovery,
               QObject* parent);

private:
    void Keep() { recovery_.Keep(jobs_); }

    const model::JobList& jobs_;
    const app::ListRecovery& recovery_;
    QTimer pending_;
};

}  // namespace ui
