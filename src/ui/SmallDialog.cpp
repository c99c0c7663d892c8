/*
 * Builds fixed-size dialogs whose size and button places are given in dialog units, turned into
 * pixels by a DialogUnits made from the system dialog font. A subclass calls the constructor, then
 * AddOkButton or AddCancelButton; both go through AddButton and differ only in the slot they
 * connect and whether the button is the default.
 */
#include "ui/SmallDialog.h"

#include "controls/XPButton.h"

namespace ui {

SmallDialog::SmallDialog(QWidget* parent, const char* caption, int width, int height)
    : QDialog(parent), units_(SystemDialogFont()) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(caption));
    setFont(SystemDialogFont());
    setFixedSize(units_.X(width), units_.Y(height));
}

// The button's parent is the dialog, so Qt's object tree deletes it with the dialog; the caller
// does not own the returned pointer.
QPushButton* SmallDialog::AddButton(const char* caption, int x, int y, int width, int height) {
    auto* button = new controls::XPButton(0, this);
    button->setText(QString::fromLatin1(caption));
    button->setGeometry(units_.Rect(x, y, width, height));
    return button;
}

QPushButton* SmallDialog::AddOkButton(int x, int y, int width, int height) {
    QPushButton* button = AddButton("OK", x, y, width, height);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QPushButton* SmallDialog::AddCancelButton(int x, int y, int width, int height) {
    QPushButton* button = AddButton("Cancel", x, y, width, height);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

}  // namespace ui
