/*
 * Keeps one Entry per Job, indexed like the list, that moves from Waiting to Claimed (Claim),
 * Converting (Start) and Finished (Finish) under mutex_. Claim scans in list order and skips any
 * disc Job whose drive a Claimed or Converting Job reads. When every waiting Job is blocked, Claim
 * sleeps on freed_, which Finish signals, or rechecks after kClaimRecheck. Look copies counts and
 * spans for the progress clock.
 */
#include "engine/RunBoard.h"

#include <algorithm>

#include "engine/JobResult.h"

namespace engine {
namespace {

// A disc is read by one engine at a time: two would make its drive seek
// between them.
bool ReadsDisc(const model::Job& job) { return job.isDvd != 0; }

}  // namespace

RunBoard::RunBoard(const model::JobList& jobs) : jobs_(jobs), entries_(static_cast<std::size_t>(jobs.Count())) {}

// Called by Claim with mutex_ held. Two disc Jobs share a drive when their sourcePath is equal; a
// Job never blocks itself, because its own entry is still Waiting.
bool RunBoard::DriveBusy(int index) const {
    const model::Job& job = jobs_.At(index);
    if (!ReadsDisc(job)) return false;
    for (std::size_t other = 0; other < entries_.size(); ++other) {
        const Stage stage = entries_[other].stage;
        if (stage != Stage::Claimed && stage != Stage::Converting) continue;
        const model::Job& reading = jobs_.At(static_cast<int>(other));
        if (ReadsDisc(reading) && reading.sourcePath == job.sourcePath) return true;
    }
    return false;
}

std::optional<int> RunBoard::Claim(const std::atomic<int>& stopFlag) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Checked on every wake, so a stop is seen within kClaimRecheck even when no Job finishes.
        if (stopFlag == 1) return std::nullopt;
        bool waiting = false;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].stage != Stage::Waiting) continue;
            waiting = true;
            if (DriveBusy(static_cast<int>(i))) continue;
            entries_[i].stage = Stage::Claimed;
            return static_cast<int>(i);
        }
        if (!waiting) return std::nullopt;
        // Wakes on Finish or after kClaimRecheck, whichever comes first, then rescans from the
        // first entry.
        freed_.wait_for(lock, kClaimRecheck);
    }
}

void RunBoard::Start(int index, const std::string& folder) {
    std::lock_guard lock(mutex_);
    Entry& entry = entries_.at(static_cast<std::size_t>(index));
    entry.stage = Stage::Converting;
    entry.folder = folder;
    // startOrder counts Start calls, so Look lists converting Jobs in the order they started
    // rather than in list order.
    entry.startOrder = ++starts_;
}

void RunBoard::Finish(int index, double convertedSeconds) {
    {
        std::lock_guard lock(mutex_);
        Entry& entry = entries_.at(static_cast<std::size_t>(index));
        entry.stage = Stage::Finished;
        entry.convertedSeconds = convertedSeconds;
    }
    freed_.notify_all();
}

RunBoard::Snapshot RunBoard::Look() const {
    std::lock_guard lock(mutex_);
    Snapshot snapshot;
    std::vector<std::pair<long, Converting>> converting;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const double span = SpanSeconds(jobs_.At(static_cast<int>(i)));
        switch (entry.stage) {
            case Stage::Finished:
                ++snapshot.finished;
                snapshot.finishedSeconds += entry.convertedSeconds;
                break;
            case Stage::Converting:
                converting.push_back({entry.startOrder, {static_cast<int>(i), entry.folder}});
                // spansKnown stays true only while every unfinished Job has a positive span.
                snapshot.spansKnown = snapshot.spansKnown && span > 0.0;
                break;
            case Stage::Waiting:
                snapshot.waiting = true;
                [[fallthrough]];
            // A Claimed Job adds its span to the waiting seconds, since it has not started, but
            // does not set waiting.
            case Stage::Claimed:
                snapshot.waitingSpanSeconds += span;
                snapshot.spansKnown = snapshot.spansKnown && span > 0.0;
                break;
        }
    }
    // Jobs 4 and 1, started in that order, come out as 4, then 1.
    std::sort(converting.begin(), converting.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, job] : converting) snapshot.converting.push_back(std::move(job));
    return snapshot;
}

}  // namespace engine
