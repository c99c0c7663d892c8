// The main dialog's child controls, made and placed at their fixed
// rectangles. The dialog wires them; the pointers are owned by Qt's parent
// chain and live as long as the dialog.
#pragma once

#include <map>
#include <memory>

#include "model/JobList.h"
#include "ui/FileListModel.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace controls {
class BitmapSlider;
class CommandButton;
class FlatComboBox;
class GradientProgressBar;
class KeylessEdit;
class PropertyListBox;
class RangeSlider;
class ToggleBitmapButton;
}

namespace ui {

class FileListView;
class PlayerWindow;

struct MainDialogControls {
    // Every image button by its control number, the play button included.
    std::map<int, controls::CommandButton*> buttons;
    controls::ToggleBitmapButton* playButton = nullptr;
    std::unique_ptr<FileListModel> fileListModel;
    FileListView* fileList = nullptr;
    controls::FlatComboBox* profileBox = nullptr;
    controls::KeylessEdit* outputFolderBox = nullptr;
    controls::GradientProgressBar* jobProgress = nullptr;
    controls::GradientProgressBar* runProgress = nullptr;
    PlayerWindow* playerWindow = nullptr;
    controls::BitmapSlider* positionSlider = nullptr;
    QLabel* positionTime = nullptr;   // the position slider's time
    controls::RangeSlider* rangeSlider = nullptr;
    controls::PropertyListBox* profilePanel = nullptr;
    QCheckBox* shutdownBox = nullptr;
    QLabel* paceText = nullptr;   // the run's speed and time left
};

// Moves the position slider to `seconds` and shows its time.
void ShowPosition(const MainDialogControls& controls, double seconds);

// Makes every control of the dialog `window` at its place. The file list
// shows `jobs`; its context commands are posted to `window`.
MainDialogControls BuildMainDialogControls(QWidget& window, const model::JobList& jobs);

}  // namespace ui
