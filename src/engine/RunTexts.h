// Texts the user sees from the batch run.
#pragma once

#include "engine/EngineTexts.h"

namespace engine::texts {

// The end of a run: "Complete!" only when every Job was converted whole;
// otherwise "Finished: " and the count of each kind of end, joined by ", ".
inline constexpr char kComplete[] = "Complete!";
inline constexpr char kFinished[] = "Finished: ";
inline constexpr char kNothingToConvert[] = "Nothing to convert";
inline constexpr char kCountConverted[] = "converted";
inline constexpr char kCountFlawed[] = "converted with a problem";
inline constexpr char kCountFailed[] = "failed";
inline constexpr char kCountStopped[] = "stopped";
inline constexpr char kCountSkipped[] = "skipped";
inline constexpr char kCountNotStarted[] = "not started";
// Why a Job was skipped, and what the run did beside converting one.
inline constexpr char kSkippedExisting[] = "already exists";
inline constexpr char kSkippedKept[] = "already exists and was kept as asked";
inline constexpr char kRewroteShort[] = "existing file was shorter than asked, converted again";
// %s is the Job's output path; the inner quotes belong to the text.
inline constexpr char kOverwriteQuestion[] = "File \"%s\" already exists. Overwrite?";
inline constexpr char kOverwriteCaption[] = "Warning";
// A row's state, at the start of its tooltip.
inline constexpr char kRowWaiting[] = "Waiting";
inline constexpr char kRowConverting[] = "Converting";
inline constexpr char kRowConverted[] = "Converted";
inline constexpr char kRowFlawed[] = "Converted with a problem";
inline constexpr char kRowFailed[] = "Failed";
inline constexpr char kRowStopped[] = "Stopped";
inline constexpr char kRowSkipped[] = "Skipped";
// Beside a Job's source path below the counts; %s is the reason, or how much
// was converted ("42% (25 of 60 s)").
inline constexpr char kJobFailed[] = "failed: %s";
inline constexpr char kJobSkipped[] = "skipped: %s";
// After a cut-short Job's line; %s is the path its output is kept under.
inline constexpr char kKeptAs[] = "; the incomplete output is kept as %s";
inline constexpr char kJobStopped[] = "stopped at %s";
inline constexpr char kJobCutShort[] = "cut short by a signal at %s";
inline constexpr char kJobStoppedElsewhere[] = "stopped by another program at %s";
// %s says what is wrong: "1.8 of 4.0 s", or that the video is missing.
inline constexpr char kJobFlawed[] = "converted with a problem: %s";

}  // namespace engine::texts
