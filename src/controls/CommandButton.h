// A push button that carries the command number its owner knows it by and
// reports each click with that number, so an owner can route every button
// through one command table.
#pragma once

#include <QPushButton>

namespace controls {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(int commandNumber, QWidget* parent = nullptr);

    int CommandNumber() const { return commandNumber_; }

signals:
    // Emitted after clicked(), on the user-interface thread.
    void Command(int commandNumber);

private:
    int commandNumber_;
};

}  // namespace controls
