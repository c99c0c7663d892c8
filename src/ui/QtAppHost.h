// The application's window system: message boxes, the dialog colours and the
// main dialog, on Qt. Needs a QApplication; user-interface thread only.
#pragma once

#include "app/ConverterApp.h"

namespace ui {

class QtAppHost final : public app::AppHost {
public:
    QtAppHost();

    void ShowMessage(const std::string& text) override;
    void SetDialogColours(app::Rgb background, app::Rgb text) override;
    void RunMainDialog(app::ConverterApp& application) override;
};

}  // namespace ui
