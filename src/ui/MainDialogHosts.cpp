// The main dialog as the session's CommandHost, the runner's RunHost and the
// preview player's PreviewHost.
#include <QCheckBox>

#include "controls/BitmapSlider.h"
#include "controls/FlatComboBox.h"
#include "controls/GradientProgressBar.h"
#include "controls/RangeSlider.h"
#include "controls/ToggleBitmapButton.h"
#include "engine/ConversionState.h"
#include "platform/MessageBox.h"
#include "ui/FileDialogs.h"
#include "ui/FileListView.h"
#include "ui/IdentifyProgress.h"
#include "ui/DvdDialog.h"
#include "ui/MainDialog.h"
#include "ui/PlayerWindow.h"
#include "ui/UiThread.h"

namespace ui {

// ---- model::CommandHost ----

model::RunState MainDialog::CurrentRunState() { return engine::GetRunState(session_.State()); }

void MainDialog::StopPreview() { session_.Player().StopPlayback(); }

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
        for (const QString& path : outsideFiles_) paths.push_back(path.toStdString());
    } else {
        paths = ShowFileDialog(this, model::FileDialogFor(kind));
    }
    if (kind == model::FileDialogKind::SourceFiles && pendingProgress_)
        pendingProgress_->Begin(static_cast<int>(paths.size()));
    return paths;
}

std::optional<model::DvdSelection> MainDialog::ChooseDvdTitle() {
    DvdDialog dialog(this, [this](const std::string& text) { ShowMessage(text); });
    return dialog.Choose();
}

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

// ---- engine::PreviewHost ----

engine::PlayerWindowFacts MainDialog::PlayerWindow() {
    const QWidget& player = *controls_.playerWindow;
    return {static_cast<unsigned long>(player.winId()), player.width(), player.height()};
}

void MainDialog::SetPlayerPaused(bool paused) {
    // With no engine left to draw, the colour key also covers its last frame.
    if (!paused && !engine::IsEngineRunning()) controls_.playerWindow->Clear();
    else controls_.playerWindow->SetPaused(paused);
}

void MainDialog::SetPlayButtonToggled(bool toggled) { controls_.playButton->SetToggle(toggled); }

void MainDialog::ShowRowSettings(int row) {
    SelectRow(row);
    panelView_.Commands().RefreshFromJob(row);
}

void MainDialog::StartPreviewTimer() { previewTimer_.start(); }

void MainDialog::StopPreviewTimer() { previewTimer_.stop(); }

double MainDialog::PositionSliderPos() { return controls_.positionSlider->GetPos(); }

double MainDialog::PositionSliderMaximum() { return controls_.positionSlider->GetRangeMax(); }

void MainDialog::SetPositionSliderPos(double seconds) { controls_.positionSlider->SetPos(seconds); }

engine::SliderRange MainDialog::RangeSliderSelection() {
    const auto [low, high] = controls_.rangeSlider->GetSelection();
    return {low, high};
}

}  // namespace ui
