// The main dialog as the session's CommandHost and the runner's RunHost.
#include <QCheckBox>

#include "controls/FlatComboBox.h"
#include "controls/GradientProgressBar.h"
#include "platform/MessageBox.h"
#include "ui/FileDialogs.h"
#include "ui/FileListView.h"
#include "ui/IdentifyProgress.h"
#include "ui/MainDialog.h"
#include "ui/UiThread.h"

namespace ui {

// ---- model::CommandHost ----

app::RunState MainDialog::CurrentRunState() { return app::GetRunState(session_.State()); }

void MainDialog::StopPreview() {}

void MainDialog::ShowMessage(const std::string& text) {
    // Messages of a run that ends because the window closes are not shown.
    if (closing_) return;
    platform::ShowMessage(text);
}

std::string MainDialog::OutputFolder() { return session_.OutputFolder(); }

int MainDialog::ProfileSelection() { return controls_.profileBox->currentIndex(); }

int MainDialog::SelectedRow() { return controls_.fileList->SelectedRow(); }

std::vector<std::string> MainDialog::ChooseFiles(model::FileDialogKind kind) {
    std::vector<std::string> paths;
    if (!outsideFiles_.isEmpty()) {
        for (const QString& path : outsideFiles_) paths.push_back(path.toLocal8Bit().toStdString());
    } else {
        paths = ShowFileDialog(this, model::FileDialogFor(kind));
    }
    if (kind == model::FileDialogKind::SourceFiles && pendingProgress_)
        pendingProgress_->Begin(static_cast<int>(paths.size()));
    return paths;
}

std::optional<model::DvdSelection> MainDialog::ChooseDvdTitle() { return std::nullopt; }

// ---- engine::RunHost: called by the conversion thread, run here ----

void MainDialog::SelectRow(int index) {
    OnThreadOf(*this, [this, index] { controls_.fileList->SelectRow(index); });
}

bool MainDialog::AskOkCancel(const std::string& question, const std::string& caption) {
    return OnThreadOf(*this, [&] {
        return !closing_ && platform::ShowMessage(question, platform::MessageButtons::OkCancel, caption) ==
                                platform::MessageAnswer::Ok;
    });
}

void MainDialog::StartProgressTimer() {
    OnThreadOf(*this, [this] { progressTimer_.start(); });
}

void MainDialog::StopProgressTimer() {
    OnThreadOf(*this, [this] { progressTimer_.stop(); });
}

bool MainDialog::ShutdownWanted() {
    return OnThreadOf(*this, [this] { return !closing_ && controls_.shutdownBox->isChecked(); });
}

void MainDialog::SetJobProgress(int percent) {
    OnThreadOf(*this, [this, percent] { controls_.jobProgress->setValue(percent); });
}

void MainDialog::SetRunProgress(int percent) {
    OnThreadOf(*this, [this, percent] { controls_.runProgress->setValue(percent); });
}

}  // namespace ui
