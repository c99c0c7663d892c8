#include "engine/JobConversion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "contract/EngineStatus.h"
#include "engine/CommandBuilder.h"
#include "engine/ConversionPieces.h"
#include "engine/EngineMessages.h"
#include "engine/Identify.h"
#include "engine/JobRefusal.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace engine {
namespace {

// The engine writes its output under this suffix until the file is whole;
// an engine that was killed leaves it behind.
constexpr char kPartialSuffix[] = ".part";
// The measured length of piece 1 is not exact, so a split window can start
// at the very end of the span.
constexpr double kEndTolerance = 0.5;   // seconds

constexpr char kCannotStart[] = "the converter engine could not be started";
constexpr char kNoOutput[] = "the converter engine wrote no output file";
constexpr char kEngineDied[] = "the converter engine ended abnormally; its unfinished file was removed";
constexpr char kUnmeasured[] = "its first piece could not be measured, so the pieces after it were not converted";
constexpr char kOutputIsSource[] = "its output file would replace its source file";

enum class PieceEnd {
    Done,          // converted
    EndOfSource,   // a piece after the first found nothing left to convert
    Ended,         // the Job ends here; the result says how
};

class JobConversion {
public:
    JobConversion(const model::Job& job, EngineExchange& exchange, const std::atomic<int>& stopFlag)
        : job_(job), exchange_(exchange), stopFlag_(stopFlag) {
        result_.spanSeconds = SpanSeconds(job);
    }

    JobResult Run() {
        if (std::optional<std::string> refusal = JobRefusal(job_)) {
            Fail(std::move(*refusal));
            return result_;
        }
        if (!IsSplitJob(job_)) {
            RunPiece(WholeJobPiece(job_), 1);
            return result_;
        }
        const ConversionPiece first = SplitPiece(job_, 1, 0.0);
        if (RunPiece(first, 1) != PieceEnd::Done) return result_;
        if (const std::optional<double> length = MeasureLength(exchange_, first.outputPath)) {
            RunPiecesAfterFirst(*length);
        } else if (Stopped()) {
            End(JobEnd::Stopped);
        } else {
            Fail(kUnmeasured);
        }
        return result_;
    }

private:
    bool Stopped() const { return stopFlag_ == 1; }

    PieceEnd End(JobEnd end, std::string reason = {}) {
        result_.end = end;
        result_.reason = std::move(reason);
        return PieceEnd::Ended;
    }
    PieceEnd Fail(std::string reason) { return End(JobEnd::Failed, std::move(reason)); }

    // One engine run.
    PieceEnd RunPiece(const ConversionPiece& piece, int number) {
        exchange_.SendRun();
        // Stop may have come after the last check: its Stop record was then
        // written after our Run, and the engine would end at once anyway.
        if (Stopped()) return End(JobEnd::Stopped);
        if (platform::SameFile(piece.outputPath, job_.sourcePath)) return Fail(kOutputIsSource);
        // The last position of the previous run must not show as this one's.
        platform::DeleteFileUntilGone(exchange_.ProgressPath());
        platform::ProcessOutcome outcome;
        const bool started = platform::StartEngine(BuildConversionCommand(job_, piece), true, &outcome);
        NoteConvertedPosition();
        if (!started) return Fail(kCannotStart);
        if (!outcome.exited) {
            platform::DeleteFileUntilGone(piece.outputPath + kPartialSuffix);
            return Stopped() ? End(JobEnd::Stopped) : End(JobEnd::EngineDied, kEngineDied);
        }
        if (Stopped()) return End(JobEnd::Stopped);
        if (outcome.exitStatus == contract::kExitCutShort) return End(JobEnd::CutShort);
        if (outcome.exitStatus != contract::kExitDone) {
            const contract::FailureKind kind =
                contract::FailureOfExitStatus(outcome.exitStatus).value_or(contract::FailureKind::Other);
            if (number > 1 && (StartsAtSpanEnd(number) || kind == contract::FailureKind::NothingToConvert))
                return PieceEnd::EndOfSource;
            return Fail(FailureReason(kind, outcome.lastErrorLine, IsMp3Job(job_)));
        }
        if (!platform::FileExists(piece.outputPath)) return Fail(kNoOutput);
        return PieceEnd::Done;
    }

    // The engine's last position, from the start of the source.
    void NoteConvertedPosition() {
        const double position = exchange_.ReadProgress();
        if (!(position > 0.0) || !std::isfinite(position)) return;
        result_.convertedSeconds = std::max(result_.convertedSeconds, position - SpanStart(job_));
    }

    // Pieces 2 up to the last the span needs; when the span is unknown, until
    // the engine finds nothing left to convert. A clip's last piece ends at
    // the clip's end.
    void RunPiecesAfterFirst(double length) {
        const double span = result_.spanSeconds;
        const bool clip = job_.clipVideo == 1;
        if (clip && span > 0.0 && length > span) return;
        int last = INT_MAX;
        if (span > 0.0) {
            const double before = clip ? std::max(1.0, std::floor(span / length)) : std::floor(span / length);
            last = static_cast<int>(std::min(before + 1.0, static_cast<double>(INT_MAX)));
        }
        const bool lastEndsAtClipEnd = clip && span > 0.0;
        lengthOfPieceOne_ = length;
        for (int number = 2; number <= last; ++number) {
            if (Stopped()) {
                End(JobEnd::Stopped);
                return;
            }
            const ConversionPiece piece = number == last && lastEndsAtClipEnd ? LastClipPiece(job_, number, length)
                                                                                : SplitPiece(job_, number, length);
            if (RunPiece(piece, number) != PieceEnd::Done) return;
        }
    }

    bool StartsAtSpanEnd(int number) const {
        const double end = job_.clipVideo == 1 ? job_.clipEnd : job_.duration;
        return job_.clipStart + (number - 1) * lengthOfPieceOne_ > end - kEndTolerance;
    }

    const model::Job& job_;
    EngineExchange& exchange_;
    const std::atomic<int>& stopFlag_;
    double lengthOfPieceOne_ = 0.0;
    JobResult result_;
};

}  // namespace

JobResult ConvertJob(const model::Job& job, EngineExchange& exchange, const std::atomic<int>& stopFlag) {
    return JobConversion(job, exchange, stopFlag).Run();
}

}  // namespace engine
