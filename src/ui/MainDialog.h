// The converter's one window: a borderless, fixed-size 720 x 540 skinned
// dialog, centred on the screen, run modally by the application. It is a
// command table plus wiring: the commands run on the Qt-free session, and the
// window is the session's CommandHost, RunHost and PreviewHost.
//
// Threads: the window lives on the user-interface thread. The conversion
// thread reaches it only through the RunHost entries, each carried out on the
// user-interface thread while the conversion thread waits (UiThread.h).
#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <optional>

#include "app/ConverterSession.h"
#include "engine/PreviewHost.h"
#include "engine/RunHost.h"
#include "model/CommandHost.h"
#include "ui/MainDialogControls.h"
#include "ui/ProfilePanelView.h"
#include "ui/WindowDrag.h"

namespace app {
class ConverterApp;
}
namespace platform {
class PowerControl;
}

namespace ui {

class IdentifyProgress;

class MainDialog : public QDialog,
                   public model::CommandHost,
                   public engine::RunHost,
                   public engine::PreviewHost {
    Q_OBJECT

public:
    MainDialog(app::ConverterApp& application, platform::PowerControl& power, QWidget* parent = nullptr);
    ~MainDialog() override;

    // Runs command `command` (a button, menu or context number) through the
    // command table; false when the table has no such command.
    bool Dispatch(int command);

    // Adds files as Add does, without the file dialog: the start-up's files
    // and files dropped on the list.
    void AddFilesFromOutside(const QStringList& paths);
    // Opens a project as "Open Project..." does, without the file dialog.
    void OpenProjectFromOutside(const QString& path);
    // A request to end the process from outside (SIGTERM, SIGHUP): without
    // asking, stops the run and the preview, so no engine goes on alone, and
    // ends the process with `exitCode`. Does nothing while the window is
    // already closing.
    void EndForRequest(int exitCode);

    app::ConverterSession& Session() { return session_; }
    const MainDialogControls& Controls() const { return controls_; }

    // model::CommandHost, user-interface thread (ShowMessage: any thread).
    model::RunState CurrentRunState() override;
    void StopPreview() override;
    void ShowMessage(const std::string& text) override;
    std::string OutputFolder() override;
    int ProfileSelection() override;
    int SelectedRow() override;
    std::vector<std::string> ChooseFiles(model::FileDialogKind kind) override;
    std::optional<model::DvdSelection> ChooseDvdTitle() override;

    // engine::RunHost, mostly the conversion thread (RunHost.h).
    void SelectRow(int index) override;
    bool AskOkCancel(const std::string& question, const std::string& caption) override;
    void StartProgressTimer() override;
    void StopProgressTimer() override;
    bool ShutdownWanted() override;
    void SetJobProgress(int percent) override;
    void SetRunProgress(int percent) override;

    // engine::PreviewHost, user-interface thread (SelectRow, SelectedRow and
    // ShowMessage above serve it too).
    engine::PlayerWindowFacts PlayerWindow() override;
    void SetPlayerPaused(bool paused) override;
    void SetPlayButtonToggled(bool toggled) override;
    void ShowRowSettings(int row) override;
    void StartPreviewTimer() override;
    void StopPreviewTimer() override;
    double PositionSliderPos() override;
    double PositionSliderMaximum() override;
    void SetPositionSliderPos(double seconds) override;
    engine::SliderRange RangeSliderSelection() override;

    // The handlers of the command table.
    void ExitProgram();
    void Minimise();
    void ShowPopupMenu(int button);
    void AddFiles();
    void RemoveSelectedJob();
    void ClearJobs();
    void AddDvdTitle();
    void Convert();
    void StopConverting();
    void PlayOrPause();
    void StopPlaying();
    void PlayPrevious();
    void PlayNext();
    void GuardOnly();
    void SaveProfileAs();
    void LoadProfile();
    void OpenProject();
    void SaveProject();
    void BrowseOutputFolder();
    void SetOutputPath();
    void ChooseOverwriteRule();
    void ShowVideoInformation();
    void SetOutputFileName();
    void ShowAbout();
    void ShowHelp();
    void OpenWebsite();
    void ContactUs();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintTopStrip(QPainter& painter) const;
    void WireControls();
    void OutputFolderEdited(const QString& text);
    void ProfileChosen(int index);
    // Asks "Exit anyway?"; true for OK.
    bool ConfirmExit();
    // Ends a run that is still alive without waiting on its calls to this
    // window, which are answered at once from now on.
    void EndRunForClosing();

    app::ConverterSession session_;
    MainDialogControls controls_;
    ProfilePanelView panelView_;
    WindowDrag drag_;
    QTimer progressTimer_;   // timer 12
    QTimer previewTimer_;    // timer 1
    QStringList outsideFiles_;   // what the next file dialog returns instead of showing
    IdentifyProgress* pendingProgress_ = nullptr;   // while AddFiles runs
    QStringList droppedMeanwhile_;   // files dropped while AddFiles runs, added after it
    std::atomic<bool> closing_{false};
};

}  // namespace ui
