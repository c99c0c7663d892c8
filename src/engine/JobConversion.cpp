#include "engine/JobConversion.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <system_error>

#include "contract/EngineStatus.h"
#include "contract/PartialNames.h"
#include "contract/Values.h"
#include "engine/CommandBuilder.h"
#include "engine/ConversionPieces.h"
#include "engine/EngineMessages.h"
#include "engine/Identify.h"
#include "engine/IncompleteOutput.h"
#include "engine/JobRefusal.h"
#include "model/OutputNames.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace engine {
namespace {

// A later piece that fails this close to the span's end found nothing left.
constexpr double kEndTolerance = 0.5;   // seconds
// No piece starts this close to the span's end: what is left there is the
// overhang of the streams of the piece before (a few milliseconds of sound).
constexpr double kPieceStartTolerance = 0.1;   // seconds
// How often vctrl.dat is looked at while an engine converts.
constexpr auto kControlCheckPeriod = std::chrono::milliseconds(100);

constexpr char kCannotStart[] = "the converter engine could not be started";
constexpr char kNoOutput[] = "the converter engine wrote no output file";
constexpr char kEngineDied[] = "the converter engine ended abnormally; its unfinished file was removed";
constexpr char kUnmeasured[] = "its first piece could not be measured, so the pieces after it were not converted";
constexpr char kPieceUnmeasured[] = "a piece could not be measured, so the pieces after it were not converted";
constexpr char kNoFreePieceName[] = "no free file name could be made for one of its pieces";
constexpr char kOutputIsSource[] = "its output file would replace its source file";
constexpr char kVideoMissing[] = "its video is missing";

// Removes what an engine that was killed left while it wrote `outputPath`.
void RemovePartialFiles(const std::string& outputPath) {
    const std::filesystem::path output(outputPath);
    const std::string folder = output.parent_path().string();
    const std::size_t longest = platform::LongestFileName(folder);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
        if (contract::IsPartialNameOf(entry.path().filename().string(), output.filename().string(), longest))
            platform::DeleteFileUntilGone(entry.path().string());
    }
}

// What is at a path, to tell afterwards whether an engine wrote there: a
// new file (the engine renames its partial file onto the name) or new
// contents.
struct FileMark {
    std::optional<platform::FileIdentity> identity;
    std::filesystem::file_time_type written{};

    static FileMark Of(const std::string& path) {
        std::error_code error;
        return {platform::IdentityOf(path), std::filesystem::last_write_time(path, error)};
    }
    bool operator==(const FileMark&) const = default;
};

enum class PieceEnd {
    Done,          // converted
    EndOfSource,   // a piece after the first found nothing left to convert
    Ended,         // the Job ends here; the result says how
};

// "1.8 of 4.0 s".
std::string ShortAmount(double length, double asked) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f of %.1f s", length, asked);
    return text;
}

class JobConversion {
public:
    JobConversion(const model::Job& job, const JobConversionContext& context)
        : job_(job), jobs_(context.jobs), exchange_(context.exchange), stopFlag_(context.stopFlag),
          pieceRule_(context.pieceRule), threads_(context.threads) {
        result_.spanSeconds = SpanSeconds(job);
    }

    JobResult Run() {
        if (std::optional<std::string> refusal = JobRefusal(job_)) {
            Fail(std::move(*refusal));
            return result_;
        }
        if (!IsSplitJob(job_)) {
            if (RunPiece(WholeJobPiece(job_), false, false) == PieceEnd::Done) CheckWholeJobLength();
            return result_;
        }
        RunPieces();
        return result_;
    }

private:
    bool Stopped() const { return stopFlag_ == 1; }
    bool VideoAsked() const { return !IsMp3Job(job_) && job_.videoDisabled == "no"; }

    PieceEnd End(JobEnd end, std::string reason = {}) {
        result_.end = end;
        result_.reason = std::move(reason);
        return PieceEnd::Ended;
    }
    PieceEnd Fail(std::string reason) { return End(JobEnd::Failed, std::move(reason)); }

    // One engine run. `laterPiece`: a piece after the first of a split Job;
    // `nearEnd`: it starts near the span's end.
    PieceEnd RunPiece(const ConversionPiece& piece, bool laterPiece, bool nearEnd) {
        exchange_.SendRun();
        // Stop may have come after the last check: its Stop record was then
        // written after our Run, and the engine would end at once anyway.
        if (Stopped()) return End(JobEnd::Stopped);
        if (platform::SameFile(piece.outputPath, job_.sourcePath)) return Fail(kOutputIsSource);
        // The last position of the previous run must not show as this one's.
        platform::DeleteFileUntilGone(exchange_.ProgressPath());
        const FileMark before = FileMark::Of(piece.outputPath);
        platform::ProcessOutcome outcome;
        const bool started = RunEngine(BuildConversionCommand(job_, piece, exchange_.Folder(), threads_), outcome);
        NoteConvertedPosition();
        if (!started) return Fail(kCannotStart);
        if (!outcome.exited) {
            RemovePartialFiles(piece.outputPath);
            return Stopped() ? End(JobEnd::Stopped) : End(JobEnd::EngineDied, kEngineDied);
        }
        if (Stopped()) return EndIncomplete(JobEnd::Stopped, piece.outputPath, before);
        if (outcome.exitStatus == contract::kExitCutShort)
            return EndIncomplete(JobEnd::CutShort, piece.outputPath, before);
        if (stoppedElsewhere_ || exchange_.ReadCommand() == exchange::Stop)
            return EndIncomplete(JobEnd::StoppedElsewhere, piece.outputPath, before);
        if (outcome.exitStatus != contract::kExitDone) {
            const contract::FailureKind kind =
                contract::FailureOfExitStatus(outcome.exitStatus).value_or(contract::FailureKind::Other);
            if (laterPiece && (nearEnd || kind == contract::FailureKind::NothingToConvert))
                return PieceEnd::EndOfSource;
            return Fail(FailureReason(kind, outcome.lastErrorLine, IsMp3Job(job_)));
        }
        if (!platform::FileExists(piece.outputPath)) return Fail(kNoOutput);
        return PieceEnd::Done;
    }

    // Ends a Job whose engine was cut short. What it wrote at `path` (`before`
    // marks what was there when it started) is kept under an incomplete name.
    PieceEnd EndIncomplete(JobEnd end, const std::string& path, const FileMark& before) {
        const FileMark after = FileMark::Of(path);
        if (after.identity && after != before) result_.keptAs = KeepAsIncomplete(path, jobs_).value_or(path);
        return End(end);
    }

    // Runs the engine to its end, waiting on a helper thread (which started
    // the engine and so outlives it), while this thread keeps vctrl.dat the
    // converter's.
    bool RunEngine(const std::string& command, platform::ProcessOutcome& outcome) {
        std::future<bool> run =
            std::async(std::launch::async, [&command, &outcome] { return platform::StartEngine(command, true, &outcome); });
        while (run.wait_for(kControlCheckPeriod) == std::future_status::timeout) KeepControl();
        return run.get();
    }

    // The converter sends Pause only to its preview, and Stop only after
    // setting stopFlag: any other Pause or Stop came from another program.
    // A Pause is undone, so the run never waits for ever; a Stop cannot be
    // undone (the engine may have obeyed it), so it is noted.
    void KeepControl() {
        const std::optional<EngineCommand> command = exchange_.ReadCommand();
        // Read before the flag: the converter's own Stop sets the flag first.
        if (Stopped() || !command) return;
        if (*command == exchange::Pause) exchange_.SendRun();
        if (*command == exchange::Stop) stoppedElsewhere_ = true;
    }

    // The engine's last position, from the start of the source.
    void NoteConvertedPosition() {
        const double position = exchange_.ReadProgress();
        if (!(position > 0.0) || !std::isfinite(position)) return;
        result_.convertedSeconds = std::max(result_.convertedSeconds, position - SpanStart(job_));
    }

    // A whole Job's output against its span, by the engine's last position.
    // A DVD title's span is the whole title, whatever chapters were chosen.
    void CheckWholeJobLength() {
        const double span = result_.spanSeconds;
        if (job_.isDvd != 0 || span <= 0.0 || result_.convertedSeconds <= 0.0) return;
        if (!IsWholeLength(result_.convertedSeconds, span))
            End(JobEnd::Flawed, ShortAmount(result_.convertedSeconds, span));
    }

    // Every piece starts where the one before it actually ended (its
    // measured length), until the span is covered; when the span is
    // unknown, until the engine finds nothing left to convert. A clip's last
    // piece ends at the clip's end.
    void RunPieces() {
        const bool clip = job_.clipVideo == 1;
        const double span = result_.spanSeconds;
        const double spanEnd = SpanStart(job_) + span;
        const double pieceSeconds = kestrava::ParseTime(SplitValue(job_.split)).value_or(0.0);
        double start = SpanStart(job_);
        double covered = 0.0;
        double previousLength = 0.0;
        bool videoMissing = false;
        for (int number = 1;; ++number) {
            if (span > 0.0 && number > 1 && start >= spanEnd - kPieceStartTolerance) break;
            if (Stopped()) {
                End(JobEnd::Stopped);
                return;
            }
            const bool last = clip && span > 0.0 && number > 1 && spanEnd - start <= previousLength;
            ConversionPiece piece = last ? LastClipPiece(job_, number, start) : SplitPiece(job_, number, start);
            std::optional<std::string> free = model::FreeOutputPath(piece.outputPath, jobs_, job_.sourcePath);
            if (!free) {
                Fail(kNoFreePieceName);
                return;
            }
            piece.outputPath = std::move(*free);
            if (pieceRule_(piece.outputPath, last ? spanEnd - start : pieceSeconds)) {
                const bool nearEnd = span > 0.0 && start > spanEnd - kEndTolerance;
                const PieceEnd end = RunPiece(piece, number > 1, nearEnd);
                if (end == PieceEnd::EndOfSource) break;
                if (end == PieceEnd::Ended) return;
            }
            const std::optional<OutputFacts> facts = MeasureOutput(exchange_, piece.outputPath);
            if (!facts) {
                if (Stopped()) End(JobEnd::Stopped);
                else Fail(number == 1 ? kUnmeasured : kPieceUnmeasured);
                return;
            }
            videoMissing = videoMissing || (VideoAsked() && !facts->video);
            covered += facts->length;
            start += facts->length;
            previousLength = facts->length;
            if (last) break;
        }
        if (videoMissing) End(JobEnd::Flawed, kVideoMissing);
        else if (span > 0.0 && !IsWholeLength(covered, span)) End(JobEnd::Flawed, ShortAmount(covered, span));
    }

    const model::Job& job_;
    const model::JobList& jobs_;
    EngineExchange& exchange_;
    const std::atomic<int>& stopFlag_;
    const PieceRule& pieceRule_;
    const std::optional<int> threads_;
    bool stoppedElsewhere_ = false;
    JobResult result_;
};

}  // namespace

JobResult ConvertJob(const model::Job& job, const JobConversionContext& context) {
    return JobConversion(job, context).Run();
}

}  // namespace engine
