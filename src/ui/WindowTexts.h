// Texts the main window shows itself.
#pragma once

namespace ui::texts {

inline constexpr char kNotEnoughMemory[] = "Not enough memory!";
inline constexpr char kExitAnyway[] = "Exit anyway?";
inline constexpr char kExitCaption[] = "Calvendo";
inline constexpr char kOutputFolderTooLong[] =
    "The output folder's path is too long: at most 255 characters are kept. The output folder is unchanged.";
inline constexpr char kHelpMissing[] = "The help page could not be opened.";

}  // namespace ui::texts
