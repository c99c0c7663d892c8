// Converting one Job on the conversion thread: one engine run, or a split
// MP4 Job piece by piece. Piece 1 is measured by an identify run, and its
// length places the pieces after it.
//
// Threads: the conversion thread only; each engine run blocks it until the
// engine process has ended. Stop (stopFlag set to 1 on the user-interface
// thread) ends the Job before its next piece.
#pragma once

#include <atomic>

#include "engine/EngineExchange.h"
#include "engine/JobResult.h"
#include "model/Job.h"

namespace engine {

// `exchange` is the conversion thread's own; it is bound anew by the
// identify run that measures piece 1.
JobResult ConvertJob(const model::Job& job, EngineExchange& exchange, const std::atomic<int>& stopFlag);

}  // namespace engine
