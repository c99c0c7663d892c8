// Which Jobs of a run are waiting, converting (and in which slot's exchange
// folder) or finished: the conversion slots take their Jobs from it, and the
// progress clock reads from it what to measure.
//
// Threads: every call is safe from any thread; Claim blocks its caller while
// every waiting Job needs a DVD drive another slot is reading, looking at
// stopFlag every kClaimRecheck.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/JobList.h"

namespace engine {

inline constexpr std::chrono::milliseconds kClaimRecheck{100};

class RunBoard {
public:
    // The list must not change during the run.
    explicit RunBoard(const model::JobList& jobs);

    // The first waiting Job in list order whose drive, when it reads a disc,
    // no slot is reading now; it is the caller's from then on. None when no
    // Job waits any more, or once stopFlag is 1.
    std::optional<int> Claim(const std::atomic<int>& stopFlag);

    // The claimed Job `index` converts with its engine on `folder`.
    void Start(int index, const std::string& folder);
    // The claimed Job `index` has ended (skipped: `convertedSeconds` 0).
    void Finish(int index, double convertedSeconds);

    struct Converting {
        int index;
        std::string folder;
    };
    struct Snapshot {
        std::vector<Converting> converting;   // in the order they started
        int finished = 0;                     // Jobs ended or skipped
        double finishedSeconds = 0.0;         // media seconds the ended Jobs converted
        double waitingSpanSeconds = 0.0;      // spans of the Jobs not started yet
        bool spansKnown = true;               // every Job not finished has a known span
        bool waiting = false;                 // some Job is not claimed yet
    };
    Snapshot Look() const;

private:
    enum class Stage { Waiting, Claimed, Converting, Finished };
    struct Entry {
        Stage stage = Stage::Waiting;
        std::string folder;
        double convertedSeconds = 0.0;
        long startOrder = 0;
    };

    bool DriveBusy(int index) const;

    const model::JobList& jobs_;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<Entry> entries_;
    long starts_ = 0;
};

}  // namespace engine
