/*
 * Implements the standard property dialogs with Qt's static colour, font and file-open helpers,
 * and turns a cancelled dialog into an empty optional.
 */
#include "controls/PropertyDialogs.h"

#include "controls/RgbQColor.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

namespace controls {
namespace {

constexpr char kFileDialogTitle[] = "Select file";
constexpr char kFileDialogFilter[] = "Gif Files (*.gif)";

}  // namespace

std::optional<RgbColour> StandardPropertyDialogs::PickColour(RgbColour initial, QWidget* owner) {
    const QColor colour = QColorDialog::getColor(ToQColor(initial), owner);
    // getColor returns an invalid QColor when the user cancels, so validity is the only test of a
    // choice.
    if (!colour.isValid()) return std::nullopt;
    return ToRgb(colour);
}

std::optional<std::string> StandardPropertyDialogs::PickFontFace(QWidget* owner) {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, owner);
    // Only the family name is returned; any size or style picked in the dialog is dropped.
    if (!chosen) return std::nullopt;
    return font.family().toStdString();
}

std::optional<std::string> StandardPropertyDialogs::PickFile(const std::string& folder, QWidget* owner) {
    const QString path = QFileDialog::getOpenFileName(owner, kFileDialogTitle, QString::fromStdString(folder),
                                                      kFileDialogFilter);
    // A cancelled dialog gives an empty path; the filter offers only .gif files.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace controls
