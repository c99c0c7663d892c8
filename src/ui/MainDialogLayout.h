// Fixed geometry and texts of the main dialog, in client pixels.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui::main_dialog {

inline constexpr QSize kWindowSize{720, 540};

// Presses here move the window, as on a caption.
inline constexpr QRect kDragStrip{QPoint{0, 0}, QPoint{719, 21}};   // (0, 0, 720, 22)

inline constexpr char kMakerName[] = "Orvelle";
inline constexpr char kWindowTitle[] = "Vintra Video To MP4 Converter";

// The two texts painted on the top strip.
inline constexpr QPoint kMakerNamePosition{10, 5};
inline constexpr QPoint kWindowTitlePosition{280, 5};
inline constexpr int kStripTextPixelHeight = 12;
inline constexpr QColor kStripTextColour{0x00, 0x00, 0x14};

}  // namespace ui::main_dialog
