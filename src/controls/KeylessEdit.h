// A one-line edit box that ignores the keyboard: keys pressed while it has
// the focus are swallowed, so neither the box nor its window sees them (Tab,
// Enter and Escape included); only Alt combinations pass. The mouse works as
// usual, and the box's own context menu (paste, cut, delete, undo) still
// changes the text: owners follow textChanged(). User-interface thread only.
#pragma once

#include <QLineEdit>

namespace controls {

class KeylessEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit KeylessEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

}  // namespace controls
