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

}  // namespace ui::texts
