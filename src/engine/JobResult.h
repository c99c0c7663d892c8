// How the conversion of one Job ended, for the end-of-run text, the command
// line's exit status and tests.
#pragma once

#include <string>

#include "model/Job.h"

namespace engine {

enum class JobEnd {
    Complete,     // every engine run of the Job converted its whole span
    Failed,       // an engine run could not start, refused its work or wrote nothing,
                  // or piece 1 of a split Job could not be measured
    Stopped,      // Stop ended it; what was written is kept but incomplete
    CutShort,     // a signal ended the engine early; what was written is kept but incomplete
    EngineDied,   // the engine ended abnormally (killed); its unfinished file was removed
    Flawed,       // converted with a problem: the output is more than 1 s plus 1 % shorter
                  // than the span, or lacks the video that was asked for; kept, not counted
    StoppedElsewhere,   // Stop came through vctrl.dat from another program; what was written is
                        // kept but incomplete
};

struct JobResult {
    JobEnd end = JobEnd::Complete;
    std::string reason;             // why it failed or what is wrong with it, in the user's words
    double convertedSeconds = 0.0;  // of the span, from the last position the engine reported
    double spanSeconds = 0.0;       // the clip's length or the source's duration; 0 when unknown
    std::string note;               // what the run did besides converting it, in the user's words
    std::string keptAs;             // where the output of a Job cut short was kept, when it wrote one
};

// The Job's span in seconds: the clip's length for a clip Job, else the
// source's duration; 0 when that is not a finite positive number (a stored
// duration is not to be trusted blindly).
double SpanSeconds(const model::Job& job);

// Where the span starts in the source: the clip start for a clip Job, else 0.
// The engine reports positions from the start of the source.
double SpanStart(const model::Job& job);

// How far short of the asked length an output may be and still count as
// whole: containers round the lengths of their streams.
inline constexpr double kWholeSlackSeconds = 1.0;
inline constexpr double kWholeSlackShare = 0.01;

// True when `length` seconds reach `asked` within that slack.
bool IsWholeLength(double length, double asked);

}  // namespace engine
