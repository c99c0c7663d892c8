// The dialog fonts named by the resources, mapped onto faces Debian ships.
#pragma once

namespace ui {

inline constexpr char kDialogFontFamily[] = "MS Sans Serif";
inline constexpr int kDialogFontPointSize = 8;

// Maps "MS Sans Serif" and "System" onto a sans-serif face. Call once the
// application object exists, before any window is made.
void InstallFontSubstitutions();

}  // namespace ui
