// kestrava SOURCE OPTIONS...: identifies, converts or plays one source.
// Exit status 0 when the work was done or stopped through vctrl.dat;
// otherwise 1 with one line on standard error.
#include <cstdio>
#include <exception>
#include <span>

extern "C" {
#include <libavutil/log.h>
}

#include "ControlMonitor.h"
#include "EngineError.h"
#include "FileOutput.h"
#include "Identify.h"
#include "Pipeline.h"
#include "play/PlayerOutput.h"

namespace {

using namespace kestrava;

void Convert(Source& source, const Request& request, const ExchangeFiles& files) {
    ControlMonitor control(files);
    if (control.Command() == exchange::Stop) return;
    FileOutput output(*request.encoding, request.span.outputBytes);
    RunPipeline(source, request, output, control);
}

void Play(Source& source, const Request& request, const ExchangeFiles& files) {
    ControlMonitor control(files);
    if (control.Command() == exchange::Stop) return;
    play::PlayerOutput output(request.windowId, control);
    RunPipeline(source, request, output, control);
}

void Run(const Request& request) {
    const ExchangeFiles files(request.exchangeFolder);
    const std::unique_ptr<Source> source = OpenSource(request.source);
    switch (request.mode) {
        case Mode::Identify: Identify(*source, files); return;
        case Mode::Convert: Convert(*source, request, files); return;
        case Mode::Play: Play(*source, request, files); return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Failures are reported once, by us, with what failed and why.
    av_log_set_level(AV_LOG_QUIET);
    try {
        Run(BuildRequest(ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc))));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrava: %s\n", error.what());
        return 1;
    }
}
