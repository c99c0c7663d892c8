#include "engine/JobRefusal.h"

#include <vector>

#include "contract/EngineStatus.h"
#include "contract/Request.h"
#include "contract/Values.h"
#include "engine/CommandBuilder.h"
#include "engine/ConversionPieces.h"
#include "engine/JobResult.h"
#include "platform/CommandLine.h"

namespace engine {
namespace {

// Stand-ins: neither the engine's place nor the exchange folder changes how
// the options read.
constexpr char kEngineName[] = "kestrava";
constexpr char kExchangeFolder[] = "/";

constexpr char kMp3WithoutSound[] = "an MP3 is made of sound, and audio is disabled";
constexpr char kUnusableSetting[] = "a setting cannot be used: ";
// Shorter pieces would only multiply files (0.0001 s made 101 of them).
constexpr double kShortestPiece = 1.0;   // seconds
constexpr char kPieceTooShort[] = "a split length must be at least one second";

}  // namespace

std::optional<std::string> JobRefusal(const model::Job& job) {
    const bool audio = job.audioDisabled == "no";
    if (IsMp3Job(job) && !audio) return kMp3WithoutSound;
    if (!IsMp3Job(job) && !audio && job.videoDisabled != "no") return contract::kBothStreamsDisabled;

    if (IsSplitJob(job)) {
        const std::optional<double> pieceSeconds = kestrava::ParseTime(SplitValue(job.split));
        if (pieceSeconds && *pieceSeconds < kShortestPiece) return kPieceTooShort;
    }
    // Split Jobs: piece 1 carries every option the later pieces carry.
    const ConversionPiece piece = IsSplitJob(job) ? SplitPiece(job, 1, SpanStart(job)) : WholeJobPiece(job);
    std::vector<std::string> arguments =
        platform::SplitCommandLine(BuildConversionCommand(job, piece, kEngineName, kExchangeFolder));
    arguments.erase(arguments.begin());
    if (std::optional<std::string> refusal = kestrava::RequestRefusal(arguments))
        return kUnusableSetting + *refusal;
    return std::nullopt;
}

}  // namespace engine
