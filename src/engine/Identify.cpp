/*
 * Builds identify command lines and runs the engine in identify mode against an exchange, then
 * reads back its videoinfo record. Every caller goes through IdentifyIn, which rebinds the
 * exchange, deletes the old record and writes Stop before running, so a record read afterwards
 * comes from this run. The file, DVD and output-measuring calls differ only in the folder used,
 * how the source is inserted and the rule that accepts the record.
 */
#include "engine/Identify.h"

#include <cmath>
#include <future>

#include "engine/EngineTexts.h"
#include "engine/TextFormat.h"
#include "platform/CommandLine.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace engine {
namespace {

constexpr char kBareSource[] = " %s ";
constexpr char kIdentifyOptions[] = " -vo null -nosound -identify -currentfolder %s ";
constexpr char kDvdTitleSource[] = " dvd://%s -dvd-device %s ";

void ShowWhenBusy(IdentifyRun run, const MessageSink& showMessage) {
    if (run == IdentifyRun::EngineBusy) showMessage(texts::kEngineBusy);
}

// IdentifySource with the exchange files of `folder`: a conversion slot
// measures its outputs in its own folder while other slots convert.
IdentifyRun IdentifyIn(EngineExchange& exchange, const std::string& folder, const std::string& source, bool bare,
                       std::chrono::milliseconds waitLimit) {
    exchange.Bind(folder);
    // Deleted first so that a record from an earlier run cannot pass for this one's.
    platform::DeleteFileUntilGone(exchange.VideoInfoPath());
    exchange.SendStop();
    return exchange.RunIdentify(source, true, bare, waitLimit);
}

}  // namespace

std::string IdentifyCommand(const std::string& source, bool bare, std::string_view enginePath,
                            std::string_view exchangeFolder) {
    return std::string(enginePath) +
           FillPlaceholders(kBareSource, {bare ? source : platform::QuoteArgument(source)}) +
           FillPlaceholders(kIdentifyOptions, {platform::QuoteArgument(exchangeFolder)});
}

std::string DvdTitleSource(int title, const std::string& driveRoot) {
    return FillPlaceholders(kDvdTitleSource, {std::to_string(title), driveRoot});
}

IdentifyRun EngineExchange::RunIdentify(const std::string& source, bool wait, bool bare,
                                        std::chrono::milliseconds waitLimit) {
    // Only an engine on the same exchange files is in the way: the engines
    // of other conversion slots have files of their own.
    if (!platform::EngineProcessIdsIn(folder_).empty()) return IdentifyRun::EngineBusy;
    const std::string enginePath = platform::EnginePath();
    const std::string command = IdentifyCommand(source, bare, enginePath, folder_);
    // Without waiting, only whether the engine started is reported; the record has to be read
    // later.
    if (!wait) {
        return platform::StartEngine(command, false) ? IdentifyRun::Started : IdentifyRun::NotStarted;
    }

    // The engine is waited for on a helper thread, so a hung engine can be
    // ended after the limit.
    std::future<bool> created = std::async(std::launch::async, [&command] {
        return platform::StartEngine(command, true);
    });
    // On timeout the engines in this folder are ended, then the helper is waited for, because its
    // lambda holds a reference to the local command; any record the killed engine left is deleted.
    if (created.wait_for(waitLimit) == std::future_status::timeout) {
        platform::EndEnginesIn(folder_);
        created.wait();
        platform::DeleteFileUntilGone(videoInfoPath_);
        return IdentifyRun::TimedOut;
    }
    // Finished says only that the engine ran and ended; callers still check the record themselves.
    return created.get() ? IdentifyRun::Finished : IdentifyRun::NotStarted;
}

IdentifyRun IdentifySource(EngineExchange& exchange, const std::string& source, bool bare,
                           std::chrono::milliseconds waitLimit) {
    return IdentifyIn(exchange, platform::ExchangeFolder(), source, bare, waitLimit);
}

bool IdentifyFile(EngineExchange& exchange, const std::string& path, const MessageSink& showMessage,
                  std::chrono::milliseconds waitLimit) {
    ShowWhenBusy(IdentifySource(exchange, path, false, waitLimit), showMessage);
    return exchange.ReadVideoInfo() && exchange.Duration() != 0.0;
}

std::optional<OutputFacts> MeasureOutput(EngineExchange& exchange, const std::string& path) {
    // Uses the folder the exchange is already bound to, so a slot can measure its pieces while
    // other slots convert; the run's outcome is ignored and only the record decides.
    IdentifyIn(exchange, exchange.Folder(), path, false, kIdentifyWaitLimit);
    if (!exchange.ReadVideoInfo()) return std::nullopt;
    const double length = exchange.Duration();
    // The negated comparison also rejects NaN: a length of 0, NaN or infinity gives none, while
    // 12.5 is accepted.
    if (!(length > 0.0) || !std::isfinite(length)) return std::nullopt;
    // Video counts as present only when both width and height are above 0.
    return OutputFacts{length, exchange.Info().width > 0 && exchange.Info().height > 0};
}

std::optional<double> MeasureLength(EngineExchange& exchange, const std::string& path) {
    const std::optional<OutputFacts> facts = MeasureOutput(exchange, path);
    return facts ? std::optional<double>(facts->length) : std::nullopt;
}

bool IdentifyDvdTitle(EngineExchange& exchange, const std::string& driveRoot, int title,
                      const MessageSink& showMessage, std::chrono::milliseconds waitLimit) {
    ShowWhenBusy(IdentifySource(exchange, DvdTitleSource(title, driveRoot), true, waitLimit),
                 showMessage);
    // Acceptance rests on the duration alone, not on whether the read succeeded, which differs
    // from IdentifyFile.
    exchange.ReadVideoInfo();
    return exchange.Duration() > 0.0;
}

}  // namespace engine
