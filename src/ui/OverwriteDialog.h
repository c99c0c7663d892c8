// "Output File Overwrite": which rule applies when an output file exists.
// OK stores the choice in the settings and saves them; Cancel changes nothing.
#pragma once

#include <functional>

#include "app/Settings.h"
#include "ui/SmallDialog.h"

class QButtonGroup;

namespace ui {

class OverwriteDialog : public SmallDialog {
public:
    // `save` writes the settings file.
    OverwriteDialog(app::Settings& settings, std::function<void()> save, QWidget* parent);

    // The rule the buttons show: 1, 2 or 3 (app::OverwriteRule).
    int Choice() const;
    QButtonGroup* Choices() const { return choices_; }

    void accept() override;

private:
    app::Settings& settings_;
    std::function<void()> save_;
    QButtonGroup* choices_;
};

}  // namespace ui
