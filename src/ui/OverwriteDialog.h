// "Output File Overwrite": which rule applies when an output file exists.
// OK hands the chosen rule on; Cancel changes nothing.
#pragma once

#include <functional>

#include "ui/SmallDialog.h"

class QButtonGroup;

namespace ui {

class OverwriteDialog : public SmallDialog {
public:
    // Shows `rule` (model::OverwriteRule); OK calls `choose` with the rule chosen.
    OverwriteDialog(int rule, std::function<void(int)> choose, QWidget* parent);

    // The rule the buttons show: 1, 2 or 3 (model::OverwriteRule).
    int Choice() const;
    QButtonGroup* Choices() const { return choices_; }

    void accept() override;

private:
    std::function<void(int)> choose_;
    QButtonGroup* choices_;
};

}  // namespace ui
