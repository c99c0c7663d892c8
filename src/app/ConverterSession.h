// The converter's working state and its commands, shared by every front end:
// the window and the command line run the same list, profile, project,
// output, batch and preview commands on one session. Plain C++. Commands take
// what they need as parameters and answer through a model::CommandHost
// (dialogs, messages); the batch run and the preview tell what happens as
// events (RunEvents.h, PreviewEvents.h), which the front ends subscribe to.
//
// Threads: every member is called on the user-interface thread; the batch
// runner's threads read the Jobs and the settings meanwhile (the list
// commands refuse while a run is alive) and publish the run's events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BatchRunner.h"
#include "engine/ConversionState.h"
#include "engine/EngineExchange.h"
#include "engine/JobRefusal.h"
#include "engine/PreviewPlayer.h"
#include "model/CommandHost.h"
#include "model/JobCommands.h"
#include "model/JobList.h"
#include "model/MediaIdentifier.h"
#include "model/PanelCommands.h"
#include "model/ProfilePanel.h"
#include "model/ProjectFile.h"
#include "model/Settings.h"
#include "platform/PowerControl.h"

namespace app {

class ConverterSession {
public:
    // `saveSettings` writes the settings file (the application owns both).
    ConverterSession(model::Settings& settings, std::function<bool()> saveSettings, platform::PowerControl& power);

    // Before the first command.
    void SubscribeToRun(engine::EventChannel<engine::RunEvent>::Listener listener);
    void SubscribeToPreview(engine::EventChannel<engine::PreviewEvent>::Listener listener);

    const model::JobList& Jobs() const { return jobs_; }
    model::RunState CurrentRunState() const { return engine::GetRunState(state_); }
    // True from Convert until the run's last event.
    bool Converting() const { return runner_.Running(); }
    // How the last run went; valid once it has ended.
    const engine::RunSummary& LastRun() const { return runner_.LastRun(); }
    const model::Settings& GetSettings() const { return settings_; }
    bool SaveSettings() const { return saveSettings_(); }

    // The output folder: the outputFolder setting, shown in the folder box.
    const std::string& OutputFolder() const { return settings_.outputFolder; }

    // The one check of the commands that change what a run reads: true,
    // after telling the user to stop converting first, while a run is alive.
    bool RefusedWhileConverting(model::CommandHost& host) const;

    // The list commands. Adding identifies each file through `identifier`,
    // or through the engine when none is given.
    model::AddedFiles AddFiles(model::CommandHost& host, model::MediaIdentifier& identifier);
    model::AddedFiles AddFiles(model::CommandHost& host);
    void AddDvdTitle(model::CommandHost& host);
    void RemoveSelectedJobs(model::CommandHost& host);
    bool ClearJobs(model::CommandHost& host);
    // Empties the list when the window closes, once no run reads it.
    void DropJobs() { jobs_.Clear(); }
    // The engine exchange the list's identify runs use, for a front end that
    // shows their progress around its own identifier.
    engine::EngineExchange& IdentifyExchange() { return exchange_; }

    // The profile panel: its commands, shown through `view`; made once.
    model::PanelCommands& AttachPanel(model::CommandHost& host, model::PanelView& view);
    model::ProfilePanel& Panel() { return panel_; }
    // What the panel hands the preview: the shown Job's span and clip flag,
    // and a Stop for its engine.
    void SetPlaySpan(double start, double end) { player_.SetPlaySpan({start, end}); }
    void SetPlayClipped(bool clipped) { player_.SetPlayClipped(clipped); }
    void SendEngineStop() { exchange_.SendStop(); }

    // Projects and profiles.
    model::ProjectOpening OpenProject(model::CommandHost& host);
    void SaveProject(model::CommandHost& host);
    model::PanelChange ApplyPreset(model::CommandHost& host);
    model::PanelChange LoadProfile(model::CommandHost& host);
    void SaveProfileAs(model::CommandHost& host);

    // A new output folder: kept in the settings (saved at once) and given to
    // every Job's output file. A folder longer than the settings keep, or
    // holding a NUL byte, is refused: false, and nothing changes.
    bool SetOutputFolder(std::string_view folder);
    // The rule for existing outputs, saved at once.
    void SetOverwriteRule(int rule);
    // The file list's column widths, saved at once.
    void SetListColumnWidths(std::vector<int> widths);
    // How many Jobs the next run converts at once (model::Settings); saved.
    void SetConversionsAtOnce(int count);

    // Gives the Job of `row` the output file name `name` (its format's
    // extension added where it lacks it), made free of every source and
    // every other Job's output the way new Jobs' names are. A name that is
    // no file name (model::OutputFileNameProblem) changes nothing: the
    // reason is returned.
    std::optional<std::string> SetOutputFileName(int row, std::string_view name);
    // The file name of the Job's output, without its folder.
    std::string OutputFileName(int row) const;

    // Converting. Convert stops a preview that plays, then starts a run;
    // it tells the user instead when an engine is busy, that the list is
    // empty (no run, no end-of-run events), or names the first Job with a
    // marked value (model::MarkedValueRefusal), and returns false. Stop ends
    // the run's engine and returns once it has gone; WaitForRunEnd once the
    // run's last event is out.
    bool Convert(model::CommandHost& host);
    void StopConverting() { runner_.Stop(); }
    void WaitForRunEnd() { runner_.WaitForEnd(); }
    // Powers the computer off ("Shut down PC when finished").
    void PowerOff() { power_.PowerOff(); }

    // The preview, played in `window`; `row` is the selected row.
    void PlayOrPause(model::CommandHost& host, int row, const engine::PlayerWindowFacts& window);
    void StopPlaying() { player_.StopPlayback(); }
    // The row above (step -1) or below (+1) `row` that is to play next, the
    // preview stopped; the front end shows its settings, then plays it.
    std::optional<int> NeighbourToPlay(model::CommandHost& host, int step, int row);
    void SeekTo(int row, const engine::SeekRequest& seek, const engine::PlayerWindowFacts& window);
    bool PreviewPaused() { return player_.IsPausedPlayback(); }
    // An engine plays (not paused), and the span it was given.
    bool Previewing() const { return player_.PreviewRunning(); }
    engine::PlaySpan PreviewSpan() const { return player_.Span(); }

private:
    // Keeps lastSelectedRow_ on its Job once the Job of `row` was removed.
    void FollowRemovedRow(int row);

    model::Settings& settings_;
    std::function<bool()> saveSettings_;
    platform::PowerControl& power_;
    model::JobList jobs_;
    model::ProfilePanel panel_;
    engine::ConversionState state_;
    engine::EngineExchange exchange_;
    // The row the panel shows, -1 before the first click and once its Job
    // has been removed; the list commands keep it on its Job.
    int lastSelectedRow_ = -1;
    std::unique_ptr<model::PanelCommands> panelCommands_;
    engine::BatchRunner runner_;
    engine::PreviewPlayer player_;
};

}  // namespace app
