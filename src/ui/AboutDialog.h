// "About...": the maker, its website and its support address.
#pragma once

#include "ui/SmallDialog.h"

namespace ui {

class AboutDialog : public SmallDialog {
public:
    explicit AboutDialog(QWidget* parent);
};

}  // namespace ui
