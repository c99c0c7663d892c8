/*
 * A modal folder chooser that holds a non-native QFileDialog in directory mode as a plain child
 * widget, between a prompt label and a status label. The inner dialog's accept and reject close
 * the outer dialog. Each folder the user highlights or enters is shortened by FolderStatusText for
 * the status line. Choose runs the dialog modally and returns the first selected path.
 */
#include "ui/FolderBrowser.h"

#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {

// For a 60-character path, the tail is its last 53 characters; if the first "/" in that tail sits
// at offset 10, the result is "..." followed by the 43 characters from there. A 55-character path
// comes back unchanged.
std::string FolderStatusText(std::string_view path) {
    constexpr std::size_t kLongPath = 56;
    constexpr std::size_t kKeptTail = 53;
    if (path.size() < kLongPath) return std::string(path);
    std::string_view tail = path.substr(path.size() - kKeptTail);
    if (const std::size_t separator = tail.find('/'); separator != std::string_view::npos)
        tail.remove_prefix(separator);
    return "..." + std::string(tail);
}

FolderBrowser::FolderBrowser(const QString& startFolder, QWidget* parent)
    : QDialog(parent), browser_(new QFileDialog(this, QString(), startFolder)), status_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Browse For Folder"));
    // With the Widget flag the file dialog sits in the layout instead of opening a window of its
    // own.
    browser_->setWindowFlags(Qt::Widget);
    browser_->setFileMode(QFileDialog::Directory);
    // Only the Qt-drawn dialog can be embedded as a widget and emit its signals here, hence
    // DontUseNativeDialog.
    browser_->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromLatin1(kFolderPrompt), this));
    layout->addWidget(browser_);
    layout->addWidget(status_);
    auto showStatus = [this](const QString& path) {
        status_->setText(QString::fromStdString(FolderStatusText(path.toStdString())));
    };
    connect(browser_, &QFileDialog::currentChanged, this, showStatus);
    connect(browser_, &QFileDialog::directoryEntered, this, showStatus);
    connect(browser_, &QFileDialog::accepted, this, &QDialog::accept);
    connect(browser_, &QFileDialog::rejected, this, &QDialog::reject);
    // Fills the status line for the start folder before any signal has fired.
    showStatus(startFolder);
}

std::string FolderBrowser::ChosenFolder() const {
    const QStringList chosen = browser_->selectedFiles();
    return chosen.isEmpty() ? std::string() : chosen.first().toStdString();
}

QString FolderBrowser::StatusText() const { return status_->text(); }

std::optional<std::string> FolderBrowser::Choose(const std::string& startFolder, QWidget* parent) {
    FolderBrowser browser(QString::fromStdString(startFolder), parent);
    if (browser.exec() != QDialog::Accepted) return std::nullopt;
    std::string folder = browser.ChosenFolder();
    // An accepted dialog with no selection counts as a cancel.
    if (folder.empty()) return std::nullopt;
    return folder;
}

}  // namespace ui
