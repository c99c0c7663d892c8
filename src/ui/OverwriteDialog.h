// "Output File Overwrite": which rule applies when an output file exists.
// OK stores the choice in the settings and saves them; Cancel changes nothing.
#pragma once

#include <functional>

#include "model/Settings.h"
#include "ui/SmallDialog.h"

class QButtonGroup;

namespace ui {

class OverwriteDialog : public SmallDialog {
public:
    // `save` writes the settings file.
    OverwriteDialog(model::Settings& settings, std::function<void()> save, QWidget* parent);

    // The rule the buttons show: 1, 2 or 3 (model::OverwriteRule).
    int Choice() const;
    QButtonGroup* Choices() const { return choices_; }

    void accept() override;

private:
    model::Settings& settings_;
    std::function<void()> save_;
    QButtonGroup* choices_;
};

}  // namespace ui
