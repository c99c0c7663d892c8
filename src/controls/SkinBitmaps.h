// The skin's artwork by bitmap number. Every bitmap is a vector source
// compiled into the program (":/bitmaps/<number>.svg") and rendered at the
// device pixel ratio of the screen it is drawn on, so it is sharp at any
// density. User-interface thread only (Qt's painting classes).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace controls {

// Whether the program holds bitmap `number`.
bool HasSkinBitmap(int number);

// The bitmap's size in pixels at 1x; an empty size when it is missing.
QSize SkinBitmapSize(int number);

// Bitmap `number` at its own size, rendered for `devicePixelRatio` (the
// pixmap carries that ratio, so it paints at its 1x size). A null pixmap when
// the bitmap is missing.
QPixmap SkinBitmap(int number, qreal devicePixelRatio);

// Icon `number` (the application icon is 128) rendered at the sizes window
// managers and task bars ask for; a null icon when it is missing.
QIcon SkinIcon(int number);

}  // namespace controls
