/*
 * Connects the button's own clicked signal to Command, re-emitting each click with the stored
 * command number.
 */
#include "controls/CommandButton.h"

namespace controls {

CommandButton::CommandButton(int commandNumber, QWidget* parent)
    : QPushButton(parent), commandNumber_(commandNumber) {
    connect(this, &QAbstractButton::clicked, this, [this] { emit Command(commandNumber_); });
}

}  // namespace controls
