#include "engine/EngineExchange.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/FileOps.h"

namespace engine {
namespace {

constexpr auto kSendBound = std::chrono::seconds(2);
constexpr auto kSendRetryPause = std::chrono::milliseconds(1);

// Reads up to `size` bytes into `target`; returns how many arrived, or -1
// when the file cannot be opened.
std::streamsize ReadPrefix(const std::string& path, void* target, std::streamsize size) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    in.read(static_cast<char*>(target), size);
    return in.gcount();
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
    if (controlPath_.empty()) return false;
    const auto deadline = std::chrono::steady_clock::now() + kSendBound;
    while (!platform::WriteFileAtomically(controlPath_, &control_, sizeof control_)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kSendRetryPause);
    }
    return true;
}

double EngineExchange::ReadProgress() {
    exchange::Progress value = exchange::kNoProgress;
    progress_ = ReadPrefix(progressPath_, &value, sizeof value) == sizeof value ? value : exchange::kNoProgress;
    return progress_;
}

bool EngineExchange::ReadVideoInfo() {
    if (videoInfoPath_.empty()) return false;
    return ReadPrefix(videoInfoPath_, info_.get(), sizeof(VideoInfo)) >= 0;
}

}  // namespace engine
