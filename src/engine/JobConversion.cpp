#include "engine/JobConversion.h"

#include <algorithm>
#include <optional>

#include "engine/CommandBuilder.h"
#include "engine/ConversionPieces.h"
#include "engine/Identify.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace engine {
namespace {

class JobConversion {
public:
    JobConversion(const model::Job& job, EngineExchange& exchange, const std::atomic<int>& stopFlag)
        : job_(job), exchange_(exchange), stopFlag_(stopFlag) {}

    JobOutcome Run() {
        if (!IsSplitJob(job_)) {
            RunPiece(WholeJobPiece(job_));
        } else if (const ConversionPiece first = SplitPiece(job_, 1, 0.0); RunPiece(first)) {
            const std::optional<double> length = MeasurePiece(first.outputPath);
            if (length) {
                RunPiecesAfterFirst(*length);
            } else if (!Stopped()) {
                // The pieces after it cannot be placed: the Job is not whole.
                failed_ = true;
            }
        }
        if (failed_) return JobOutcome::Failed;
        return Stopped() ? JobOutcome::Stopped : JobOutcome::Converted;
    }

private:
    bool Stopped() const { return stopFlag_ == 1; }

    // One engine run; true when it succeeded. A run that Stop ended, and a
    // piece that starts where the span to convert ends, are never counted as
    // failures.
    bool RunPiece(const ConversionPiece& piece, bool startsAtSpanEnd = false) {
        exchange_.SendRun();
        // Stop may have come after the last check: its Stop record was then
        // written after our Run, and the engine would end at once anyway.
        if (Stopped()) return false;
        // The last position of the previous run must not show as this one's.
        platform::DeleteFileUntilGone(exchange_.ProgressPath());
        platform::ProcessOutcome outcome;
        const bool started = platform::StartEngine(BuildConversionCommand(job_, piece), true, &outcome);
        if (Stopped() || startsAtSpanEnd) return false;
        const bool succeeded = started && outcome.exited && outcome.exitStatus == 0 &&
                               platform::FileExists(piece.outputPath);
        if (!succeeded) failed_ = true;
        return succeeded;
    }

    // The length of a written piece, from an identify run; nothing when it
    // cannot be measured, which ends the Job after that piece as failed.
    std::optional<double> MeasurePiece(const std::string& path) {
        IdentifySource(exchange_, path, false);
        if (!exchange_.ReadVideoInfo()) return std::nullopt;
        const double length = exchange_.Duration();
        // A length of 0 (or less) could place no further piece.
        if (!(length > 0.0)) return std::nullopt;
        return length;
    }

    void RunPiecesAfterFirst(double length) {
        if (job_.clipVideo == 1) {
            const double clipLength = job_.clipEnd - job_.clipStart;
            if (length > clipLength) return;
            const int piecesBeforeLast = std::max(1, static_cast<int>(clipLength / length));
            if (!RunSplitPieces(piecesBeforeLast, length)) return;
            const int last = piecesBeforeLast + 1;
            RunPiece(LastClipPiece(job_, last, length), StartsAtSpanEnd(last, length));
        } else {
            RunSplitPieces(static_cast<int>(job_.duration / length) + 1, length);
        }
    }

    // Pieces 2 to `last`; false when Stop ended them.
    bool RunSplitPieces(int last, double length) {
        for (int number = 2; number <= last; ++number) {
            if (Stopped()) return false;
            RunPiece(SplitPiece(job_, number, length), StartsAtSpanEnd(number, length));
        }
        return !Stopped();
    }

    // The measured length of piece 1 is not exact, so a split window can
    // start at the very end of the clip or source; the engine may find
    // nothing to convert there, and that is no failure of the Job.
    bool StartsAtSpanEnd(int number, double length) const {
        const double end = job_.clipVideo == 1 ? job_.clipEnd : job_.duration;
        return job_.clipStart + (number - 1) * length > end - kEndTolerance;
    }

    static constexpr double kEndTolerance = 0.5;   // seconds

    const model::Job& job_;
    EngineExchange& exchange_;
    const std::atomic<int>& stopFlag_;
    bool failed_ = false;
};

}  // namespace

JobOutcome ConvertJob(const model::Job& job, EngineExchange& exchange, const std::atomic<int>& stopFlag) {
    return JobConversion(job, exchange, stopFlag).Run();
}

}  // namespace engine
