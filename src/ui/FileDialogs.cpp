/*
 * Turns a pipe-separated filter string into Qt's name-filter syntax, and runs a modal QFileDialog
 * set up from FileDialogTraits that returns the chosen paths.
 */
#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace ui {

QString QtNameFilters(std::string_view filter) {
    const QStringList parts = QString::fromLatin1(filter.data(), static_cast<qsizetype>(filter.size()))
                                  .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    // Pieces pair up as name then patterns once empty pieces are dropped, and a last unpaired
    // piece is ignored. For example, "Movies (*.mov,*.qt)|*.mov;*.qt||" gives "Movies (*.mov
    // *.qt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the name's last parentheses, so a name's
        // own "(*.mov,*.qt)" gives way to the real ones.
        QString name = parts[i];
        if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
            name.truncate(name.lastIndexOf(QLatin1Char('(')));
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(name.trimmed(), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

std::vector<std::string> ShowFileDialog(QWidget* owner, const model::FileDialogTraits& traits) {
    QFileDialog dialog(owner);
    dialog.setNameFilter(QtNameFilters(traits.filter));
    dialog.setDefaultSuffix(QString::fromLatin1(traits.defaultExtension));
    if (traits.forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets a save name a file that does not exist yet.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(traits.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    std::vector<std::string> paths;
    // Cancelling or closing gives an empty list, which callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted) return paths;
    for (const QString& path : dialog.selectedFiles()) paths.push_back(path.toStdString());
    return paths;
}

}  // namespace ui
