#include "engine/JobRefusal.h"

#include <vector>

#include "contract/EngineStatus.h"
#include "contract/Request.h"
#include "engine/CommandBuilder.h"
#include "engine/ConversionPieces.h"
#include "platform/CommandLine.h"

namespace engine {
namespace {

// Stand-ins: neither the engine's place nor the exchange folder changes how
// the options read.
constexpr char kEngineName[] = "kestrava";
constexpr char kExchangeFolder[] = "/";

constexpr char kMp3WithoutSound[] = "an MP3 is made of sound, and audio is disabled";
constexpr char kUnusableSetting[] = "a setting cannot be used: ";

}  // namespace

std::optional<std::string> JobRefusal(const model::Job& job) {
    const bool audio = job.audioDisabled == "no";
    if (IsMp3Job(job) && !audio) return kMp3WithoutSound;
    if (!IsMp3Job(job) && !audio && job.videoDisabled != "no") return contract::kBothStreamsDisabled;

    // Split Jobs: piece 1 carries every option the later pieces carry.
    const ConversionPiece piece = IsSplitJob(job) ? SplitPiece(job, 1, 0.0) : WholeJobPiece(job);
    std::vector<std::string> arguments =
        platform::SplitCommandLine(BuildConversionCommand(job, piece, kEngineName, kExchangeFolder));
    arguments.erase(arguments.begin());
    if (std::optional<std::string> refusal = kestrava::RequestRefusal(arguments))
        return kUnusableSetting + *refusal;
    return std::nullopt;
}

}  // namespace engine
