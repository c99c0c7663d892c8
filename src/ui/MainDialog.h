// The converter's one window: a borderless, fixed-size 720 x 540 skinned
// dialog, centred on the screen, run modally by the application. It is a
// command table plus wiring: the commands run on the Qt-free session, the
// window is its CommandHost, and it shows the events of the session's run
// and preview.
//
// Threads: the window lives on the user-interface thread. Events published
// on other threads reach it in one place, OnUiThread (UiThread.h), in the
// order they were published.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <optional>

#include "app/ConverterSession.h"
#include "engine/PreviewEvents.h"
#include "engine/RunEvents.h"
#include "engine/RunRows.h"
#include "model/CommandHost.h"
#include "ui/DesktopLinks.h"
#include "ui/MainDialogControls.h"
#include "ui/ProfilePanelView.h"
#include "ui/RunOnDesktop.h"
#include "ui/WindowDrag.h"

namespace app {
class ConverterApp;
class ListRecovery;
}

namespace ui {

class IdentifyProgress;

class MainDialog : public QDialog, public model::CommandHost {
    Q_OBJECT

public:
    MainDialog(app::ConverterApp& application, const DesktopLinks& desktop, QWidget* parent = nullptr);
    ~MainDialog() override;

    // Runs command `command` (a button, menu or context number) through the
    // command table; false when the table has no such command.
    bool Dispatch(int command);
    // A button's, menu's or shortcut's command: a popup button opens its
    // menu, any other number goes to Dispatch.
    void RunCommand(int command);

    // Adds files as Add does, without the file dialog: the start-up's files
    // and files dropped on the list.
    void AddFilesFromOutside(const QStringList& paths);
    // Opens a project as "Open Project..." does, without the file dialog.
    void OpenProjectFromOutside(const QString& path);
    // Keeps the list in `recovery` on every change from now on; the window's
    // Exit ends it there as a normal end. `recovery` outlives the window.
    void KeepList(const app::ListRecovery& recovery);
    // A request to end the process from outside (SIGTERM, SIGHUP): without
    // asking, stops the run and the preview, so no engine goes on alone, and
    // ends the process with `exitCode`. Does nothing while the window is
    // already closing.
    void EndForRequest(int exitCode);

    app::ConverterSession& Session() { return session_; }
    const MainDialogControls& Controls() const { return controls_; }
    // Each row's state in the last run, as its ID cell shows it.
    const engine::RunRows& RunRowStates() const { return runRows_; }

    // model::CommandHost, user-interface thread (ShowMessage: any thread).
    model::RunState CurrentRunState() override;
    void StopPreview() override;
    void ShowMessage(const std::string& text) override;
    std::string OutputFolder() override;
    int ProfileSelection() override;
    int SelectedRow() override;
    std::vector<int> SelectedRows() override;
    std::vector<std::string> ChooseFiles(model::FileDialogKind kind) override;
    std::optional<model::DvdSelection> ChooseDvdTitle() override;

    // The run's and the preview's events, on the user-interface thread.
    void ShowRunEvent(const engine::RunEvent& event);
    void ShowPreviewEvent(const engine::PreviewEvent& event);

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
    void SaveProfileAs();
    void LoadProfile();
    void OpenProject();
    void SaveProject();
    void BrowseOutputFolder();
    void SetOutputPath();
    void ChooseOverwriteRule();
    void ChooseConversionsAtOnce();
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
    // Shows the selected row's Job in the panel, or no Job.
    void ShowSelectedJob();
    void OutputFolderEdited(const QString& text);
    void ProfileChosen(int index);
    // Opens a web address in the browser, or says `failure`.
    void OpenLink(const char* address, const char* failure);
    // Keeps the list's column widths in the settings.
    void SaveColumnWidths();
    // Asks "Exit anyway?"; true for OK.
    bool ConfirmExit();
    // Ends a run that is still alive; its question is answered at once
    // from now on, and its last messages are not shown.
    void EndRunForClosing();
    void ShowRunEnd(const engine::RunEnded& ended);
    void ShowPace(const engine::RunProgress& progress);
    // Both bars empty, as before any run.
    void EmptyBars();
    void AskOverwrite(const engine::OverwriteQuestion& asked);
    void PlayNeighbour(int step);
    void SeekTo();
    engine::PlayerWindowFacts PlayerWindow() const;
    // Shows the pause marker, or the colour key again.
    void SetPlayerPaused(bool paused);

    app::ConverterSession session_;
    engine::RunRows runRows_;   // each row's state in the last run, shown in its ID cell
    MainDialogControls controls_;
    ProfilePanelView panelView_;
    WindowDrag drag_;
    RunOnDesktop desktop_;
    const app::ListRecovery* recovery_ = nullptr;
    QStringList outsideFiles_;   // what the next file dialog returns instead of showing
    IdentifyProgress* pendingProgress_ = nullptr;   // while AddFiles runs
    QStringList droppedMeanwhile_;   // files dropped while AddFiles runs, added after it
    std::atomic<bool> closing_{false};
    // Saves the list's column widths once a resize has settled.
    QTimer columnWidthsSave_;
};

}  // namespace ui
