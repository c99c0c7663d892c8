// A popup menu built from a table, drawn in the skin's flat look: a light
// image column with a 16 x 15 image before each command, a white or
// menu-coloured background and a tinted, outlined selection. Built for one
// popup and destroyed after it. User-interface thread only.
#pragma once

#include <QMenu>

#include <span>

namespace controls {

// One row of a menu table: a command with its caption and image (bitmap
// number, 0 for none), or a separator (command 0, no caption). A tab in the
// caption starts an accelerator text shown right-aligned.
struct SkinMenuItem {
    int command = 0;
    const char* text = nullptr;
    int image = 0;

    bool IsSeparator() const { return command == 0 && text == nullptr; }
};

class SkinMenu : public QMenu {
    Q_OBJECT

public:
    explicit SkinMenu(QWidget* parent = nullptr);

    // Adds the table's items in order.
    void LoadMenu(std::span<const SkinMenuItem> items);

    // Shows the popup at `globalPosition` and waits until it closes, the
    // right mouse button choosing items too. Returns the chosen command, or
    // 0 when the menu was dismissed; a chosen command is also emitted as
    // Command() once the popup has closed.
    int Track(QPoint globalPosition);

    // The action carrying `command`, if any.
    QAction* ActionOf(int command) const;

    // Where a button's popup opens: the button's lower left corner.
    static QPoint BelowButton(const QWidget& button);

signals:
    void Command(int command);
};

}  // namespace controls
