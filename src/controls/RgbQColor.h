// Between the controls' plain colours and Qt's.
#pragma once

#include "controls/Rgb.h"

#include <QColor>

namespace controls {

inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }
inline Rgb ToRgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

}  // namespace controls
