// "Conversions at once": how many Jobs a run converts at once, each with an
// engine of its own; Auto lets the run find the count. OK hands the choice
// on; Cancel changes nothing.
#pragma once

#include <functional>

#include "ui/SmallDialog.h"

class QComboBox;

namespace ui {

class ConversionsDialog : public SmallDialog {
public:
    // Shows `count` (model::Settings::ConversionsAtOnce); OK calls `choose`
    // with the count chosen. The box offers Auto, then 1 up to
    // `processors` (at least 4).
    ConversionsDialog(int count, int processors, std::function<void(int)> choose, QWidget* parent);

    QComboBox* Choices() const { return choices_; }

    void accept() override;

private:
    std::function<void(int)> choose_;
    QComboBox* choices_;
};

}  // namespace ui
