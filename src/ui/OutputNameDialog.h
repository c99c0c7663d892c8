// "Set Output File Name": asks for a new output file name; always opens
// empty.
#pragma once

#include <string>

#include "ui/SmallDialog.h"

class QLineEdit;

namespace ui {

class OutputNameDialog : public SmallDialog {
public:
    explicit OutputNameDialog(QWidget* parent);

    // The typed name, after OK.
    std::string FileName() const;
    QLineEdit* NameBox() const { return nameBox_; }

private:
    QLineEdit* nameBox_;
};

}  // namespace ui
