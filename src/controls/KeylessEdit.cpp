#include "controls/KeylessEdit.h"

#include <QKeyEvent>

namespace controls {
namespace {

// Text composed through an input method is typing too.
bool IsSwallowedKey(const QEvent& event) {
    if (event.type() == QEvent::InputMethod) return true;
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride) return false;
    return !(static_cast<const QKeyEvent&>(event).modifiers() & Qt::AltModifier);
}

}  // namespace

KeylessEdit::KeylessEdit(QWidget* parent) : QLineEdit(parent) {}

bool KeylessEdit::event(QEvent* event) {
    // Accepting the shortcut override keeps the window's shortcuts from
    // firing; accepting the key press ends it here, before focus moves.
    if (IsSwallowedKey(*event)) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

}  // namespace controls
