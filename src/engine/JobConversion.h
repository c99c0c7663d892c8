// Converting one Job on the conversion thread: one engine run, or a split
// MP4 Job piece by piece. Each piece is measured by an identify run, and the
// next piece starts where it ended.
//
// Threads: the conversion thread only; each engine run blocks it until the
// engine process has ended (the engine is waited for on a helper thread
// while this one keeps vctrl.dat the converter's). Stop (stopFlag set to 1
// on the user-interface thread) ends the Job before its next piece.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "engine/EngineExchange.h"
#include "engine/JobResult.h"
#include "model/Job.h"
#include "model/JobList.h"

namespace engine {

// Whether the piece of a split Job at `path` is to be written (the
// overwrite rule); `askedSeconds` is the length it should have, 0 when
// unknown. A piece that is not written is kept, and the next piece starts
// where it ends.
using PieceRule = std::function<bool(const std::string& path, double askedSeconds)>;

struct JobConversionContext {
    const model::JobList& jobs;   // no piece is named like a source or an output of these Jobs
    EngineExchange& exchange;     // the conversion slot's own, bound to its folder
    const std::atomic<int>& stopFlag;
    const PieceRule& pieceRule;
    // The processors its engine may keep busy while other Jobs convert
    // beside it; none: all of them.
    std::optional<int> threads;
};

// Converts the Job and checks what was written: an output (or the pieces
// together) more than 1 s plus 1 % shorter than the span, or a piece without
// the video that was asked for, makes the Job Flawed. A whole Job's length
// is the engine's last reported position. A Stop that another program wrote
// into vctrl.dat ends it as StoppedElsewhere; a Pause that another program
// wrote is undone at once. What an engine cut short (by Stop, a signal or
// another program's Stop) wrote is kept as "NAME (incomplete).EXT"
// (IncompleteOutput.h), in the result's keptAs.
JobResult ConvertJob(const model::Job& job, const JobConversionContext& context);

}  // namespace engine
