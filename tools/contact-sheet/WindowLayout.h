// The main window's image buttons as the sheets draw them, taken from the
// window's own layout, each with a caption to show beside its images.
#pragma once

#include "ui/MainDialogLayout.h"

#include <QString>
#include <vector>

struct CaptionedButton {
    QString caption;
    ui::main_dialog::ImageButton button;
};

// Every image button of the window, the Play button with its play images.
std::vector<CaptionedButton> ImageButtons();

// The Play button with the images it shows while playback runs.
CaptionedButton PauseButton();
