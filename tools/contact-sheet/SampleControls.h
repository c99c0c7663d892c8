// The custom controls set up as the main window sets them up, with sample
// content, each at the size of its place in the window.
#pragma once

#include <QWidget>
#include <memory>

namespace samples {

std::unique_ptr<QWidget> AddButton();        // image button 1007
std::unique_ptr<QWidget> PlayButton();       // toggle button 1018
std::unique_ptr<QWidget> OkButton();         // a small dialog's OK button
std::unique_ptr<QWidget> Link();
std::unique_ptr<QWidget> FolderBox();        // output folder edit 1030
std::unique_ptr<QWidget> ProgressBar(int value);  // progress bars 1031, 1032
std::unique_ptr<QWidget> PositionSlider();   // 1022
std::unique_ptr<QWidget> ClipSlider();       // range slider 10002
std::unique_ptr<QWidget> FileList();         // the list's look with its flat header
std::unique_ptr<QWidget> ProfileBox();       // profile combo box 1028
std::unique_ptr<QWidget> Panel();            // profile panel 1034
std::unique_ptr<QWidget> Menu();             // a File menu

}  // namespace samples
