// The state of each row of the list during and after a run, fed by the run's
// events, for a front end to show beside its rows: waiting, converting with
// its percent, converted, converted with a problem, failed, stopped,
// skipped, each with the reason where there is one.
//
// Threads: the front end's own; it feeds the events in the order they were
// published.
#pragma once

#include <string>
#include <vector>

#include "engine/RunEvents.h"

namespace engine {

enum class RowState {
    None,        // no run has reached it (before any run, or Stop came first)
    Waiting,
    Converting,
    Converted,
    Flawed,      // converted with a problem
    Failed,
    Stopped,     // by Stop, a signal or another program; its output is kept as incomplete
    Skipped,
};

struct RowStatus {
    RowState state = RowState::None;
    int percent = 0;      // while converting
    std::string reason;   // why it failed, was skipped or stopped, or what is wrong with it

    bool operator==(const RowStatus&) const = default;
};

class RunRows {
public:
    // Follows one event; events of other kinds leave the rows as they are.
    void Apply(const RunEvent& event);

    // Forgets every state: the list's rows changed, so the states would
    // belong to other Jobs.
    void Clear() { rows_.clear(); }

    // The state of row `row` (None for a row the run has not told of).
    RowStatus At(int row) const;

    // "Converting: 42%", "Failed: no sound", ...: the row's tooltip; empty
    // for None.
    std::string Describe(int row) const;

private:
    RowStatus* Row(int row);

    std::vector<RowStatus> rows_;
};

}  // namespace engine
