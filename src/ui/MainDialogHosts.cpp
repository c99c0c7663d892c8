// The main dialog as the session's CommandHost, and what it shows of the
// session's run and preview events.
#include <QCheckBox>
#include <QLabel>

#include <variant>

#include "app/RunPaceText.h"
#include "controls/BitmapSlider.h"
#include "controls/FlatComboBox.h"
#include "controls/GradientProgressBar.h"
#include "controls/RangeSlider.h"
#include "controls/ToggleBitmapButton.h"
#include "engine/ConversionState.h"
#include "platform/MessageBox.h"
#include "platform/Overloaded.h"
#include "ui/DvdDialog.h"
#include "ui/FileDialogs.h"
#include "ui/FileListView.h"
#include "ui/IdentifyProgress.h"
#include "ui/MainDialog.h"
#include "ui/PlayerWindow.h"
#include "ui/RunEndBox.h"
#include "ui/RunEndPowerOff.h"

namespace ui {

// ---- model::CommandHost ----

model::RunState MainDialog::CurrentRunState() { return session_.CurrentRunState(); }

// The host's preview stop is the session's stop of playing.
void MainDialog::StopPreview() { session_.StopPlaying(); }

void MainDialog::ShowMessage(const std::string& text) {
    // Messages of a run that ends because the window closes are not shown.
    if (closing_) return;
    platform::ShowMessage(text);
}

std::string MainDialog::OutputFolder() { return session_.OutputFolder(); }

// QComboBox gives -1 when the box has no current item.
int MainDialog::ProfileSelection() { return controls_.profileBox->currentIndex(); }

int MainDialog::SelectedRow() { return controls_.fileList->SelectedRow(); }

std::vector<int> MainDialog::SelectedRows() { return controls_.fileList->SelectedRows(); }

// When outsideFiles_ holds paths, they stand in for the dialog whatever the kind. This method
// leaves the list as it is.
std::vector<std::string> MainDialog::ChooseFiles(model::FileDialogKind kind) {
    std::vector<std::string> paths;
    if (!outsideFiles_.isEmpty()) {
        for (const QString& path : outsideFiles_) paths.push_back(path.toStdString());
    } else {
        paths = ShowFileDialog(this, model::FileDialogFor(kind));
    }
    // Only a source-file choice made while AddFiles runs starts the identify progress, with the
    // path count, e.g. Begin(3) for three dropped files.
    if (kind == model::FileDialogKind::SourceFiles && pendingProgress_)
        pendingProgress_->Begin(static_cast<int>(paths.size()));
    return paths;
}

std::optional<model::DvdSelection> MainDialog::ChooseDvdTitle() {
    // The dialog's messages go through ShowMessage, so they are dropped once the window is
    // closing.
    DvdDialog dialog(this, [this](const std::string& text) { ShowMessage(text); });
    return dialog.Choose();
}

// ---- the run's events ----

// The run's last figures need no time left.
void MainDialog::ShowPace(const engine::RunProgress& progress) {
    // runPercent is optional, and an empty one compares unequal to 100, so progress without a run
    // figure still shows the pace.
    const bool ended = progress.runPercent == 100;
    const std::string text = ended ? std::string() : app::RunPaceText(progress.speed, progress.secondsLeft);
    controls_.paceText->setText(QString::fromStdString(text));
}

void MainDialog::ShowRunEvent(const engine::RunEvent& event) {
    // Row states are updated for every event kind before the switch, and the repaint makes the ID
    // cells show them.
    runRows_.Apply(event);
    controls_.fileList->viewport()->update();
    // std::visit needs a handler for each alternative. JobProgress, JobSkipped and JobEnded change
    // only the row states above.
    std::visit(platform::Overloaded{
                   [this](const engine::RunStarted&) { EmptyBars(); },
                   [this](const engine::JobStarted& started) { controls_.fileList->SelectRow(started.index); },
                   [this](const engine::RunProgress& progress) {
                       // These tests check whether the figure is present, not its value, so a 0%
                       // figure still moves the bar.
                       if (progress.runPercent) controls_.runProgress->setValue(*progress.runPercent);
                       if (progress.jobPercent) controls_.jobProgress->setValue(*progress.jobPercent);
                       ShowPace(progress);
                   },
                   [](const engine::JobProgress&) {},
                   [this](const engine::OverwriteQuestion& asked) { AskOverwrite(asked); },
                   [](const engine::JobSkipped&) {},
                   [](const engine::JobEnded&) {},
                   [this](const engine::RunEnded& ended) { ShowRunEnd(ended); },
               },
               event);
}

void MainDialog::AskOverwrite(const engine::OverwriteQuestion& asked) {
    // The question is always answered. While closing, && skips the box and the answer is false at
    // once.
    asked.Answer(!closing_ &&
                 platform::ShowMessage(asked.question, platform::MessageButtons::OkCancel, asked.caption) ==
                     platform::MessageAnswer::Ok);
}

// Nothing is shown while closing. With shutdown checked, or when the run was refused, only a
// message is shown and the bars are left as they are. Otherwise the end box is shown, then the
// bars are emptied.
void MainDialog::ShowRunEnd(const engine::RunEnded& ended) {
    if (closing_) return;
    if (controls_.shutdownBox->isChecked()) {
        const std::string message = PowerOffAtRunEnd(this, ended, [this] { session_.PowerOff(); });
        if (!message.empty()) ShowMessage(message);
        return;
    }
    if (ended.summary.refused) {
        ShowMessage(ended.message);
        return;
    }
    ShowRunEndBox(ended.message, session_.OutputFolder());
    EmptyBars();
}

void MainDialog::EmptyBars() {
    controls_.jobProgress->setValue(0);
    controls_.runProgress->setValue(0);
}

// ---- the preview's events ----

void MainDialog::ShowPreviewEvent(const engine::PreviewEvent& event) {
    // Started and resumed put the button in its pause state; paused and ended put it back to play.
    std::visit(platform::Overloaded{
                   [this](const engine::PlaybackStarted&) { controls_.playButton->SetToggle(true); },
                   [this](const engine::PlaybackPaused&) { controls_.playButton->SetToggle(false); },
                   [this](const engine::PlaybackResumed&) { controls_.playButton->SetToggle(true); },
                   [this](const engine::PlaybackPosition& position) { ShowPosition(controls_, position.seconds); },
                   [this](const engine::PlaybackEnded&) {
                       controls_.playButton->SetToggle(false);
                       SetPlayerPaused(false);
                   },
               },
               event);
}

engine::PlayerWindowFacts MainDialog::PlayerWindow() const {
    const QWidget& player = *controls_.playerWindow;
    // winId makes the player widget native if it is not already, so the engine receives a real
    // window handle and its size.
    return {static_cast<unsigned long>(player.winId()), player.width(), player.height()};
}

// Unpausing while an engine still runs goes to SetPaused(false) and does not clear the window.
void MainDialog::SetPlayerPaused(bool paused) {
    // With no engine left to draw, the colour key also covers its last frame.
    if (!paused && !engine::IsEngineRunning()) controls_.playerWindow->Clear();
    else controls_.playerWindow->SetPaused(paused);
}

}  // namespace ui
