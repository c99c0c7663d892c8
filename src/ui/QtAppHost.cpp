#include "ui/QtAppHost.h"

#include <QApplication>
#include <QPalette>

#include "platform/MessageBox.h"
#include "ui/Fonts.h"
#include "ui/MainDialog.h"

namespace ui {
namespace {

QColor ToColor(app::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

QtAppHost::QtAppHost() { InstallFontSubstitutions(); }

void QtAppHost::ShowMessage(const std::string& text) { platform::ShowMessage(text); }

void QtAppHost::SetDialogColours(app::Rgb background, app::Rgb text) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, ToColor(background));
    palette.setColor(QPalette::WindowText, ToColor(text));
    QApplication::setPalette(palette);
}

void QtAppHost::RunMainDialog(app::ConverterApp& application) {
    MainDialog dialog(application);
    dialog.exec();
}

}  // namespace ui
