#include "ui/Fonts.h"

#include <QFont>
#include <QStringList>

namespace ui {

void InstallFontSubstitutions() {
    const QStringList sansSerif = {"DejaVu Sans", "Liberation Sans", "Sans Serif"};
    for (const char* family : {kDialogFontFamily, "System"}) QFont::insertSubstitutions(family, sansSerif);
}

}  // namespace ui
