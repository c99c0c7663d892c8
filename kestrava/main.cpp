// kestrava SOURCE OPTIONS...: identifies, converts or plays one source.
//
// Exit status (contract/EngineStatus.h):
//   0  the work was done, or stopped through vctrl.dat (the converter knows
//      its own Stop); a conversion stopped so keeps what it wrote, playable,
//      under its final name.
//   1 and 10 up: a failure, the status naming its kind: one line
//      "kestrava: <what failed and why>" on standard error, and no output file.
//   3  a conversion cut short by SIGTERM or SIGINT before the end of its
//      span: the part written is kept under its final name as for a Stop
//      (none when no frame was written yet), and standard error has one line
//      "kestrava: stopped by a signal after N of M seconds" (N and M with
//      one decimal; "after N seconds" when the span's length is unknown).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <span>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

#include "ControlMonitor.h"
#include "contract/EngineError.h"
#include "FileOutput.h"
#include "Identify.h"
#include "OutputTarget.h"
#include "Pipeline.h"
#include "StopSignals.h"
#include "play/PlayerOutput.h"
#include "platform/Numbers.h"

namespace {

using namespace kestrava;

// The span's length in seconds, or nothing when neither -endpos nor the
// source tells it.
std::optional<double> SpanLength(const Source& source, const Span& span) {
    if (span.length) return span.length;
    if (source.Duration() <= 0) return std::nullopt;
    return std::max(source.Duration() - span.start, 0.0);
}

int StoppedBySignal(const Source& source, const Request& request, double position) {
    std::string line = "stopped by a signal after " + platform::FormatFixed(std::max(position - request.span.start, 0.0), 1);
    if (const auto length = SpanLength(source, request.span)) line += " of " + platform::FormatFixed(*length, 1);
    std::fprintf(stderr, "kestrava: %s seconds\n", line.c_str());
    return contract::kExitCutShort;
}

int Convert(Source& source, const Request& request, const ExchangeFiles& files) {
    ControlMonitor control(files);
    PipelineEnd end{true, request.span.start};
    if (control.Command() != exchange::Stop) {
        FileOutput output(*request.encoding, request.span.outputBytes);
        end = RunPipeline(source, request, output, control);
    }
    return end.stopped && StopSignalled() ? StoppedBySignal(source, request, end.position) : contract::kExitDone;
}

int Play(Source& source, const Request& request, const ExchangeFiles& files) {
    ControlMonitor control(files);
    if (control.Command() == exchange::Stop) return contract::kExitDone;
    play::PlayerOutput output(request.windowId, control);
    RunPipeline(source, request, output, control);
    return contract::kExitDone;
}

int Run(const Request& request) {
    if (request.encoding) RefuseSourceAsOutput(request.source.text, request.encoding->outputPath);
    const ExchangeFiles files(request.exchangeFolder);
    const std::unique_ptr<Source> source = OpenSource(request.source);
    switch (request.mode) {
        case Mode::Identify: Identify(*source, files); return contract::kExitDone;
        case Mode::Convert: return Convert(*source, request, files);
        case Mode::Play: return Play(*source, request, files);
    }
    return contract::kExitDone;
}

}  // namespace

int main(int argc, char** argv) {
    // Failures are reported once, by us, with what failed and why.
    av_log_set_level(AV_LOG_QUIET);
    try {
        return Run(BuildRequest(ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc))));
    } catch (const EngineError& error) {
        std::fprintf(stderr, "kestrava: %s\n", error.what());
        return contract::ExitStatusOf(error.Kind());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrava: %s\n", error.what());
        return contract::kExitFailed;
    }
}
