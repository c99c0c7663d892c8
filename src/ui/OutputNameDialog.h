// "Set Output File Name": asks for a new output file name, starting with
// the present one. OK with a name the check refuses keeps the dialog open
// and shows the reason under the box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/SmallDialog.h"

class QLabel;
class QLineEdit;

namespace ui {

class OutputNameDialog : public SmallDialog {
public:
    // Why a typed name is refused; nothing when it is taken.
    using NameCheck = std::function<std::optional<std::string>(const std::string& name)>;

    OutputNameDialog(QWidget* parent, const std::string& presentName, NameCheck check);

    // The typed name, after OK.
    std::string FileName() const;
    QLineEdit* NameBox() const { return nameBox_; }
    // The reason shown for the last refused name; empty when none.
    QString Refusal() const;

    void accept() override;

private:
    QLineEdit* nameBox_;
    QLabel* refusal_;
    NameCheck check_;
};

}  // namespace ui
