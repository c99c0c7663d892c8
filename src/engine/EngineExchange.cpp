/*
 * Reads and writes the converter's three exchange files in a bound folder. The control record is
 * written atomically with bounded retries. Progress, control and video-info reads go through a
 * non-blocking prefix read that accepts only regular files.
 */
#include "engine/EngineExchange.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/FileOps.h"
#include "platform/UniqueFd.h"

namespace engine {
namespace {

constexpr auto kSendBound = std::chrono::seconds(2);
constexpr auto kSendRetryPause = std::chrono::milliseconds(1);

// Reads up to `size` bytes into `target`; returns how many arrived, or -1
// when the file cannot be opened or is not a regular file: a FIFO planted
// under an exchange file's name must not block the converter.
long ReadPrefix(const std::string& path, void* target, std::size_t size) {
    const platform::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    // O_NONBLOCK keeps the open itself from waiting on a FIFO; fstat then rejects anything but a
    // regular file.
    if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    std::size_t got = 0;
    while (got < size) {
        const ssize_t part = ::read(fd.Get(), static_cast<char*>(target) + got, size - got);
        // An interrupted read is retried; end of file or an error ends the loop with what arrived
        // so far.
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) break;
        got += static_cast<std::size_t>(part);
    }
    return static_cast<long>(got);
}

}  // namespace

EngineExchange::EngineExchange() : info_(std::make_unique<VideoInfo>()) {}

void EngineExchange::Bind(const std::string& folder) {
    folder_ = folder;
    videoInfoPath_ = folder + exchange::kVideoInfoFileName;
    controlPath_ = folder + exchange::kControlFileName;
    progressPath_ = folder + exchange::kProgressFileName;
    control_ = EngineControl{};
    info_->duration = 0.0;
    info_->preset = 1.0;
}

bool EngineExchange::SendCommand(EngineCommand command) {
    control_.command = command;
    // The command is stored even when nothing is bound, so Control() shows the last command asked
    // for.
    if (controlPath_.empty()) return false;
    const auto deadline = std::chrono::steady_clock::now() + kSendBound;
    // Retried every 1 ms until 2 s have passed, so a passing write failure does not lose the
    // command.
    while (!platform::WriteFileAtomically(controlPath_, &control_, sizeof control_)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kSendRetryPause);
    }
    return true;
}

double EngineExchange::ReadProgress() {
    exchange::Progress value = exchange::kNoProgress;
    // A partial record is not used: anything but a full read gives kNoProgress.
    progress_ = ReadPrefix(progressPath_, &value, sizeof value) == static_cast<long>(sizeof value) ? value
                                                                                             : exchange::kNoProgress;
    return progress_;
}

std::optional<EngineCommand> EngineExchange::ReadCommand() {
    EngineControl control;
    // Only the leading command field must have arrived.
    if (ReadPrefix(controlPath_, &control, sizeof control) < static_cast<long>(sizeof control.command))
        return std::nullopt;
    return static_cast<EngineCommand>(control.command);
}

bool EngineExchange::ReadVideoInfo() {
    if (videoInfoPath_.empty()) return false;
    return ReadPrefix(videoInfoPath_, info_.get(), sizeof(VideoInfo)) >= 0;
}

}  // namespace engine
