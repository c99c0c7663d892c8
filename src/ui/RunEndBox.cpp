#include "ui/RunEndBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "platform/MessageBox.h"
#include "ui/WindowTexts.h"

namespace ui {

// Shows the end-of-run text in a modal box with OK and an extra open-folder button, then asks the
// desktop to open the folder only when that button closed the box.
void ShowRunEndBox(const std::string& text, const std::string& folder) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::Ok);
    QPushButton* open = box.addButton(QString::fromLatin1(texts::kOpenOutputFolder), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() != open) return;
    const QString path = QString::fromStdString(folder);
    // An empty folder and a failed open both lead to a message with the path put into the text's
    // lowest-numbered placeholder.
    if (folder.empty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        platform::ShowMessage(QString::fromLatin1(texts::kOutputFolderNotOpened).arg(path).toStdString());
}

}  // namespace ui
