/*
 * Builds the fixed-size About box from three labels taken from the maker constants and an OK
 * button, all placed in dialog units.
 */
#include "ui/AboutDialog.h"

#include <QLabel>

#include "ui/MakerInfo.h"

namespace ui {

AboutDialog::AboutDialog(QWidget* parent) : SmallDialog(parent, "About...", 187, 86) {
    struct Line {
        QString text;
        int x, y, width, height;
    };
    const Line lines[] = {
        {QString::fromLatin1(maker::kAboutLine), 24, 19, 141, 8},
        {QStringLiteral("Website:") + QString::fromLatin1(maker::kWebsite), 29, 31, 125, 8},
        {QStringLiteral("EMail:") + QString::fromLatin1(maker::kSupportAddress), 34, 43, 109, 8},
    };
    // Each label's place is converted from dialog units to pixels through the dialog's own unit
    // scale.
    for (const Line& line : lines) {
        auto* label = new QLabel(line.text, this);
        label->setGeometry(Units().Rect(line.x, line.y, line.width, line.height));
    }
    AddOkButton(137, 66, 42, 12);
}

}  // namespace ui
