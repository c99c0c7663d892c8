// What the user is told when a run has ended, in the window's box and on the
// command line alike.
#pragma once

#include <string>

#include "engine/RunEvents.h"
#include "model/JobList.h"

namespace engine {

// "Complete!" when every Job of the list was converted whole; otherwise the
// counts of each kind of end present, in a fixed order: "Finished: 3
// converted, 1 converted with a problem, 1 failed, 1 stopped, 2 skipped,
// 1 not started" ("not started": Jobs Stop left). Then, after a blank line, a
// line for each Job with something to say, in list order: its source path,
// then why it failed or was skipped, what is wrong with its output, how much
// of it was converted before Stop (the converter's or another program's) or
// a signal cut it short and where that output is kept, or what the run did
// beside converting it. "Nothing to convert" for an empty list.
std::string EndOfRunText(const model::JobList& jobs, const RunSummary& summary);

// What that text says of one Job beside its path, without the word for its
// end where the end is said by a word of its own: the reason of a failed or
// flawed Job, the amount and the kept file of one cut short ("stopped at
// 42% (25 of 60 s); ..."), the note of a complete one; empty when there is
// nothing to say.
std::string JobEndReason(const JobResult& result);

}  // namespace engine
