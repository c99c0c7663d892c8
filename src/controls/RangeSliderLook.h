// The range slider's colours, tints of the skin's accent blue on its pale
// panel fills.
#pragma once

#include <QColor>

namespace controls::range_slider_look {

inline constexpr QColor kChannelFrame{157, 179, 221};   // low-contrast accent dark
inline constexpr QColor kChannelFill{238, 243, 251};    // pale panel fill
inline constexpr QColor kSelectionFill{182, 204, 246};  // half the accent blue
inline constexpr QColor kThumbFrame{96, 135, 214};      // between the accent blue and dark
inline constexpr QColor kThumbFace{247, 250, 255};
inline constexpr QColor kThumbPressedFace{227, 230, 235};  // the face about 8 % darker
inline constexpr QColor kThumbHighlight{255, 255, 255};
inline constexpr QColor kArrow{59, 102, 187};           // accent dark

}  // namespace controls::range_slider_look
