/*
 * Two constant tables: keyboard shortcuts, each mapped to a command number, and tooltips, each
 * keyed by an image button's control number. Shortcuts hands out the first table whole as a span,
 * and ButtonTip searches the second linearly.
 */
#include "ui/KeyboardTable.h"

#include <algorithm>
#include <array>

namespace ui::keyboard {
namespace {

// The Alt entries carry the popup buttons' own numbers, 1001 to 1006, which MainDialog::RunCommand
// turns into opening that button's menu rather than a command; Return and keypad Enter with Ctrl
// both reach 32784.
constexpr std::array kShortcuts{
    // The menus, by the first letter of their buttons.
    Shortcut{Qt::ALT | Qt::Key_F, 1001},
    Shortcut{Qt::ALT | Qt::Key_E, 1002},
    Shortcut{Qt::ALT | Qt::Key_S, 1003},
    Shortcut{Qt::ALT | Qt::Key_P, 1004},
    Shortcut{Qt::ALT | Qt::Key_C, 1005},
    Shortcut{Qt::ALT | Qt::Key_H, 1006},
    Shortcut{Qt::CTRL | Qt::Key_O, 32772},            // Open Project...
    Shortcut{Qt::CTRL | Qt::Key_S, 32773},            // Save Project...
    Shortcut{Qt::CTRL | Qt::SHIFT | Qt::Key_A, 32774},  // Add File...
    Shortcut{QKeyCombination(Qt::Key_Delete), 32775},   // Delete Selected File
    Shortcut{Qt::CTRL | Qt::Key_Return, 32784},       // Convert
    Shortcut{Qt::CTRL | Qt::Key_Enter, 32784},
};

struct ButtonTipEntry {
    int control;
    const char* tip;
};

// Unsorted, with each control number listed once; 1011 and 1017 are different buttons that share a
// text.
constexpr std::array kButtonTips{
    ButtonTipEntry{1001, "File (Alt+F)"},
    ButtonTipEntry{1002, "Edit (Alt+E)"},
    ButtonTipEntry{1003, "Settings (Alt+S)"},
    ButtonTipEntry{1004, "Play (Alt+P)"},
    ButtonTipEntry{1005, "Convert (Alt+C)"},
    ButtonTipEntry{1006, "Help (Alt+H)"},
    ButtonTipEntry{1014, "Minimize"},
    ButtonTipEntry{1000, "Exit"},
    ButtonTipEntry{1007, "Add files (Ctrl+Shift+A)"},
    ButtonTipEntry{1008, "Remove the selected files (Delete)"},
    ButtonTipEntry{1009, "Clear the list"},
    ButtonTipEntry{1010, "Convert the list (Ctrl+Enter)"},
    ButtonTipEntry{1011, "Stop converting"},
    ButtonTipEntry{1012, "Add a DVD title"},
    ButtonTipEntry{1013, "Website"},
    ButtonTipEntry{1018, "Play or pause the selected file"},
    ButtonTipEntry{1019, "Stop playing"},
    ButtonTipEntry{1020, "Play the file above"},
    ButtonTipEntry{1021, "Play the file below"},
    ButtonTipEntry{1015, "Save the profile as a file"},
    ButtonTipEntry{1016, "Choose the output folder"},
    ButtonTipEntry{1017, "Stop converting"},
};

}  // namespace

std::span<const Shortcut> Shortcuts() { return kShortcuts; }

const char* ButtonTip(int control) {
    // Compares only the control field through the projection; an unknown number reaches end() and
    // gives null.
    const auto found = std::ranges::find(kButtonTips, control, &ButtonTipEntry::control);
    return found == kButtonTips.end() ? nullptr : found->tip;
}

}  // namespace ui::keyboard
