// The output folder chooser: folders only, a prompt above and a status line
// below that shows the folder under the cursor.
#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <string_view>

class QFileDialog;
class QLabel;

namespace ui {

inline constexpr char kFolderPrompt[] = "Please Select a Folder:";

// The status line's text for `path`: a path of 56 characters or more is
// shortened to "..." and the part of its last 53 characters from the first
// "/" in them (all 53 when there is none).
std::string FolderStatusText(std::string_view path);

class FolderBrowser : public QDialog {
public:
    FolderBrowser(const QString& startFolder, QWidget* parent);

    // The chosen folder after OK.
    std::string ChosenFolder() const;
    QString StatusText() const;

    // Shows the browser; the chosen folder, nothing when cancelled.
    static std::optional<std::string> Choose(const std::string& startFolder, QWidget* parent);

private:
    QFileDialog* browser_;
    QLabel* status_;
};

}  // namespace ui
