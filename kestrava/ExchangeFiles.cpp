/*
 * Reads the control file and writes the progress and video-info files inside a folder whose path
 * gets a trailing slash once. An empty folder disables all three: the read reports Run and the
 * writes do nothing.
 */
#include "ExchangeFiles.h"

#include <cstring>

#include "FileAccess.h"
#include "contract/EngineError.h"
#include "platform/FileOps.h"

namespace kestrava {

ExchangeFiles::ExchangeFiles(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

std::string ExchangeFiles::PathOf(const char* name) const { return folder_ + name; }

exchange::EngineCommand ExchangeFiles::ReadCommand() const {
    if (folder_.empty()) return exchange::Run;
    // Anything but a regular file there (a FIFO would block) counts as Run.
    const auto bytes = ReadRegularFile(PathOf(exchange::kControlFileName), sizeof(exchange::EngineControl));
    exchange::EngineControl control{};
    // A file too short to hold the command counts as Run; where the file ends early, the rest of
    // control stays zero.
    if (!bytes || bytes->size() < sizeof control.command) return exchange::Run;
    std::memcpy(&control, bytes->data(), bytes->size());
    // Unknown command values fall back to Run.
    switch (control.command) {
        case exchange::Pause: return exchange::Pause;
        case exchange::Stop: return exchange::Stop;
        default: return exchange::Run;
    }
}

void ExchangeFiles::WriteProgress(exchange::Progress seconds) const {
    if (folder_.empty()) return;
    // A failed progress write is ignored, unlike a failed video-info write, which throws.
    platform::WriteFileAtomically(PathOf(exchange::kProgressFileName), &seconds, sizeof seconds);
}

void ExchangeFiles::WriteVideoInfo(const exchange::VideoInfo& info) const {
    if (folder_.empty()) return;
    const std::string path = PathOf(exchange::kVideoInfoFileName);
    if (!platform::WriteFileAtomically(path, &info, sizeof info)) Fail("cannot write \"" + path + "\"");
}

}  // namespace kestrava
