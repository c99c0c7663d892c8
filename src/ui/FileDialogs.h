// The list, profile and project commands' file dialogs on Qt.
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "model/FileDialogs.h"

class QWidget;

namespace ui {

// "name|patterns|name|patterns||" as a Qt name filter list:
// "name (pattern pattern);;name (pattern)"; a name's own trailing
// "(...)" is replaced by the patterns.
QString QtNameFilters(std::string_view filter);

// Shows the dialog of `traits`; the chosen paths, empty when cancelled.
std::vector<std::string> ShowFileDialog(QWidget* owner, const model::FileDialogTraits& traits);

}  // namespace ui
