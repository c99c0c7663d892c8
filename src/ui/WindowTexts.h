// Texts the main window shows itself.
#pragma once

namespace ui::texts {

inline constexpr char kNotEnoughMemory[] = "Not enough memory!";
inline constexpr char kExitAnyway[] = "Exit anyway?";
inline constexpr char kExitWhileConverting[] = "A conversion is running and will be stopped. Exit anyway?";
inline constexpr char kExitCaption[] = "Calvendo";
inline constexpr char kOutputFolderTooLong[] =
    "The output folder's path is too long: at most 255 characters are kept. The output folder is unchanged.";
inline constexpr char kHelpMissing[] = "The help page could not be opened.";
inline constexpr char kWebsiteNotOpened[] = "The website could not be opened: no web browser started.";
inline constexpr char kContactNotOpened[] = "The contact page could not be opened: no web browser started.";
// The end-of-run box's second button, and what it says when the desktop
// opens no folder; %1 is the folder.
inline constexpr char kOpenOutputFolder[] = "Open Output Folder";
inline constexpr char kOutputFolderNotOpened[] = "The output folder could not be opened: %1";

}  // namespace ui::texts
