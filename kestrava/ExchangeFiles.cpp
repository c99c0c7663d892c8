#include "ExchangeFiles.h"

#include <fstream>

#include "contract/EngineError.h"
#include "platform/FileOps.h"

namespace kestrava {

ExchangeFiles::ExchangeFiles(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

std::string ExchangeFiles::PathOf(const char* name) const { return folder_ + name; }

exchange::EngineCommand ExchangeFiles::ReadCommand() const {
    if (folder_.empty()) return exchange::Run;
    std::ifstream file(PathOf(exchange::kControlFileName), std::ios::binary);
    exchange::EngineControl control;
    file.read(reinterpret_cast<char*>(&control), sizeof control);
    if (file.gcount() < static_cast<std::streamsize>(sizeof control.command)) return exchange::Run;
    switch (control.command) {
        case exchange::Pause: return exchange::Pause;
        case exchange::Stop: return exchange::Stop;
        default: return exchange::Run;
    }
}

void ExchangeFiles::WriteProgress(exchange::Progress seconds) const {
    if (folder_.empty()) return;
    platform::WriteFileAtomically(PathOf(exchange::kProgressFileName), &seconds, sizeof seconds);
}

void ExchangeFiles::WriteVideoInfo(const exchange::VideoInfo& info) const {
    if (folder_.empty()) return;
    const std::string path = PathOf(exchange::kVideoInfoFileName);
    if (!platform::WriteFileAtomically(path, &info, sizeof info)) Fail("cannot write \"" + path + "\"");
}

}  // namespace kestrava
