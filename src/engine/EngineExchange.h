// The converter's side of the three exchange files. Not thread-safe as an
// object, but the conversion thread (Bind, SendRun, StartEngine) and the
// user-interface thread (SendStop, ReadProgress) may use the same exchange at
// once: every call opens, transfers and closes its own file.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "contract/ExchangeRecords.h"

namespace engine {

using exchange::EngineCommand;
using exchange::EngineControl;
using exchange::VideoInfo;

enum class IdentifyRun : int;   // Identify.h

class EngineExchange {
public:
    EngineExchange();

    // Stores the folder (ending with '/'), sets the three paths and resets the
    // records in memory: control.command = Run, info.duration = 0.0,
    // info.preset = 1.0.
    void Bind(const std::string& folder);

    // Writes the whole 32-byte control record. Retries opening for at most
    // 2 s; returns false when it never opened.
    bool SendCommand(EngineCommand command);
    bool SendRun() { return SendCommand(exchange::Run); }
    bool SendPause() { return SendCommand(exchange::Pause); }
    bool SendStop() { return SendCommand(exchange::Stop); }

    // -1.0 when vprog.dat is missing or shorter than 8 bytes. Like every read
    // of an exchange file, it never blocks: anything but a regular file
    // reads as missing.
    double ReadProgress();

    // The command vctrl.dat holds now, whoever wrote it; none when it is
    // missing or too short.
    std::optional<EngineCommand> ReadCommand();

    // False when no path is bound or the file cannot be opened; a short file
    // is read as far as it goes and the rest of the record keeps its content.
    bool ReadVideoInfo();

    // An identify run of `source` with the bound folder's exchange files,
    // refused while an engine runs on them; defined in Identify.cpp.
    IdentifyRun RunIdentify(const std::string& source, bool wait, bool bare,
                            std::chrono::milliseconds waitLimit);

    double Duration() const { return info_->duration; }
    const VideoInfo& Info() const { return *info_; }
    const EngineControl& Control() const { return control_; }
    double Progress() const { return progress_; }

    const std::string& Folder() const { return folder_; }
    const std::string& VideoInfoPath() const { return videoInfoPath_; }
    const std::string& ControlPath() const { return controlPath_; }
    const std::string& ProgressPath() const { return progressPath_; }

private:
    double progress_ = exchange::kNoProgress;
    EngineControl control_;
    std::unique_ptr<VideoInfo> info_;   // 195 KiB: kept off the stack
    std::string videoInfoPath_;
    std::string controlPath_;
    std::string progressPath_;
    std::string folder_;
};

}  // namespace engine
