#include "engine/PreviewPlayer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/EngineStop.h"
#include "engine/PreviewTexts.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace engine {
namespace {

using model::RunState;

// Lets a preview tick that is already due run out before the state changes.
constexpr auto kStopSettle = std::chrono::milliseconds(50);

}  // namespace

PreviewPlayer::PreviewPlayer(const model::JobList& jobs, EngineExchange& exchange,
                             const engine::ConversionState& conversion, PreviewHost& host)
    : jobs_(jobs), exchange_(exchange), conversion_(conversion), host_(host) {}

void PreviewPlayer::PlayOrPause() {
    host_.SetPlayerPaused(false);
    switch (engine::GetRunState(conversion_)) {
    case RunState::Converting:
        // Also between two engine runs of a batch: the run counts as
        // converting for its whole length.
        host_.ShowMessage(texts::kStopConvertingFirst);
        return;
    case RunState::Playing:
        host_.StartPreviewTimer();
        if (previewRunning_) exchange_.SendPause();
        else exchange_.SendRun();
        previewRunning_ = !previewRunning_;
        host_.SetPlayButtonToggled(previewRunning_);
        return;
    case RunState::Idle:
        StartSelected();
        return;
    }
}

void PreviewPlayer::StartSelected() {
    const int row = host_.SelectedRow();
    if (!jobs_.IsValidIndex(row)) {
        host_.ShowMessage(texts::kSelectVideoFirst);
        return;
    }
    exchange_.Bind(platform::ExchangeFolder());
    exchange_.SendRun();
    const std::string command =
        BuildPreviewCommand(jobs_.At(row), host_.PlayerWindow(), span_, platform::EnginePath(), exchange_.Folder());
    if (!platform::StartEngine(command, false)) return;
    playerStarted_ = true;
    // A fresh engine always plays, whatever an unnoticed earlier end left
    // behind.
    previewRunning_ = true;
    host_.SetPlayButtonToggled(true);
    host_.StartPreviewTimer();
}

void PreviewPlayer::StopPlayback() {
    if (engine::GetRunState(conversion_) != RunState::Playing) return;
    host_.StopPreviewTimer();
    std::this_thread::sleep_for(kStopSettle);
    previewRunning_ = false;
    host_.SetPlayButtonToggled(false);
    StopEngineUntilGone(exchange_);
    playerStarted_ = false;
    host_.SetPlayerPaused(false);
}

void PreviewPlayer::PlayPrevious() { PlayNeighbour(-1); }

void PreviewPlayer::PlayNext() { PlayNeighbour(+1); }

void PreviewPlayer::PlayNeighbour(int step) {
    switch (engine::GetRunState(conversion_)) {
    case RunState::Converting: host_.ShowMessage(texts::kStopConverting); return;
    case RunState::Playing: StopPlayback(); break;
    case RunState::Idle: break;
    }
    const int row = host_.SelectedRow();
    if (!jobs_.IsValidIndex(row)) {
        host_.ShowMessage(texts::kSelectVideoFirst);
        return;
    }
    const int target = std::clamp(row + step, 0, jobs_.Count() - 1);
    host_.SelectRow(target);
    host_.ShowRowSettings(target);
    PlayOrPause();
}

void PreviewPlayer::SeekTo() {
    if (engine::GetRunState(conversion_) == RunState::Converting || !jobs_.IsValidIndex(host_.SelectedRow())) return;
    StopPlayback();
    platform::DeleteFileUntilGone(platform::ExchangeFolder() + exchange::kProgressFileName);

    const double position = host_.PositionSliderPos();
    if (playClipped_) {
        const SliderRange clip = host_.RangeSliderSelection();
        const bool inside = clip.low <= position && position <= clip.high;
        span_ = {inside ? position : clip.low, clip.high};
    } else {
        span_ = {position, host_.PositionSliderMaximum()};
    }
    host_.SetPositionSliderPos(span_.start);
    PlayOrPause();
}

void PreviewPlayer::Tick() {
    if (engine::IsEngineRunning()) return;
    previewRunning_ = false;
    host_.SetPlayButtonToggled(false);
    host_.StopPreviewTimer();
    host_.SetPlayerPaused(false);
}

bool PreviewPlayer::IsPlayerActive() {
    if (!engine::IsEngineRunning()) {
        playerStarted_ = false;
        return false;
    }
    return playerStarted_;
}

void PreviewPlayer::PressInDragStrip() {
    if (IsPlayerActive() && !previewRunning_) host_.SetPlayerPaused(true);
}

}  // namespace engine
