// What the main window's small dialogs share: the "System" font, a modal
// frame with caption and system menu, a size and control places given in
// dialog units, and XP-style OK and Cancel buttons.
#pragma once

#include <QDialog>

#include "ui/DialogUnits.h"

class QPushButton;

namespace ui {

class SmallDialog : public QDialog {
protected:
    // The template's caption and size, in dialog units.
    SmallDialog(QWidget* parent, const char* caption, int width, int height);

    const DialogUnits& Units() const { return units_; }

    // An XP-style button at a place in dialog units, wired to accept (OK) or
    // reject (Cancel); the default button takes Enter.
    QPushButton* AddOkButton(int x, int y, int width, int height);
    QPushButton* AddCancelButton(int x, int y, int width, int height);

private:
    QPushButton* AddButton(const char* caption, int x, int y, int width, int height);

    DialogUnits units_;
};

}  // namespace ui
