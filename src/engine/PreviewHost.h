// What the preview player needs from the window that shows it: the player
// window, the Play button's look, the file list's selection, the preview
// timer, the two sliders and message boxes. The window implements it; tests
// implement it with fixed answers.
//
// Threads: every call is made on the user-interface thread.
#pragma once

#include <chrono>
#include <string>

#include "engine/PreviewCommand.h"

namespace engine {

// The preview timer (the window's timer 1): notices the end of playback.
inline constexpr std::chrono::milliseconds kPreviewTimerPeriod{41};

struct SliderRange {
    double low = 0.0;    // seconds
    double high = 0.0;
};

class PreviewHost {
public:
    virtual ~PreviewHost() = default;

    // The player window's id and client size.
    virtual PlayerWindowFacts PlayerWindow() = 0;
    // Shows the pause marker, or the colour key again.
    virtual void SetPlayerPaused(bool paused) = 0;
    // The Play button's toggle look (true: the pause look), redrawn.
    virtual void SetPlayButtonToggled(bool toggled) = 0;

    // The selected row of the file list, -1 when none.
    virtual int SelectedRow() = 0;
    // Makes `row` the one selected row.
    virtual void SelectRow(int row) = 0;
    // Fills the profile panel and the sliders from the Job of `row`, as a
    // click on the row does; this sets the player's span and clip flag.
    virtual void ShowRowSettings(int row) = 0;

    virtual void ShowMessage(const std::string& text) = 0;

    // Start (or restart) calling PreviewPlayer::Tick every
    // kPreviewTimerPeriod; stop doing so.
    virtual void StartPreviewTimer() = 0;
    virtual void StopPreviewTimer() = 0;

    // The position slider: its position and maximum in seconds, and moving it.
    virtual double PositionSliderPos() = 0;
    virtual double PositionSliderMaximum() = 0;
    virtual void SetPositionSliderPos(double seconds) = 0;
    // The range slider's selection in seconds.
    virtual SliderRange RangeSliderSelection() = 0;
};

}  // namespace engine
