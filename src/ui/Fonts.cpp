#include "ui/Fonts.h"

#include <QFont>
#include <QStringList>

namespace ui {

void InstallFontSubstitutions() {
    // "MS Sans Serif" has Arial's narrow metrics, which Liberation Sans
    // shares; "System" is the wider face.
    QFont::insertSubstitutions(kDialogFontFamily, {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("System", {"DejaVu Sans", "Liberation Sans", "Sans Serif"});
}

}  // namespace ui
