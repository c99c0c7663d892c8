// The converter's working state and its commands, shared by every front end:
// the window and the command line run the same list, profile, project,
// output and batch commands on one session. Plain C++; the front end answers
// through a model::CommandHost (dialogs, selections, messages) and an
// engine::RunHost (the run's progress and end) and an engine::PreviewHost
// (the player window, its buttons and sliders).
//
// Threads: every member is called on the user-interface thread; the batch
// runner's conversion thread reads the Jobs and the settings meanwhile (the
// list commands refuse while a run is alive).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/BatchRunner.h"
#include "engine/ConversionState.h"
#include "engine/EngineExchange.h"
#include "engine/PreviewPlayer.h"
#include "model/CommandHost.h"
#include "model/JobCommands.h"
#include "model/JobList.h"
#include "model/MediaIdentifier.h"
#include "model/ProfilePanel.h"
#include "model/ProjectFile.h"
#include "model/Settings.h"

namespace app {

class ConverterSession {
public:
    // `saveSettings` writes the settings file (the application owns both).
    ConverterSession(model::Settings& settings, std::function<bool()> saveSettings, engine::RunHost& runHost,
                     engine::PreviewHost& previewHost, platform::PowerControl& power);

    model::JobList& Jobs() { return jobs_; }
    const model::JobList& Jobs() const { return jobs_; }
    model::ProfilePanel& Panel() { return panel_; }
    engine::ConversionState& State() { return state_; }
    engine::EngineExchange& Exchange() { return exchange_; }
    engine::BatchRunner& Runner() { return runner_; }
    // The preview; its span is the shown Job's clip, set by the panel.
    engine::PreviewPlayer& Player() { return player_; }
    // The row the panel shows, -1 before the first click and once its Job
    // has been removed; the list commands below keep it on its Job.
    int& LastSelectedRow() { return lastSelectedRow_; }
    model::Settings& GetSettings() { return settings_; }
    bool SaveSettings() const { return saveSettings_(); }

    // The output folder: the OutputPath setting, shown in the folder box.
    const std::string& OutputFolder() const { return settings_.OutputPath; }

    // The list commands. Adding identifies each file through `identifier`.
    model::AddedFiles AddFiles(model::CommandHost& host, model::MediaIdentifier& identifier);
    void AddDvdTitle(model::CommandHost& host);
    void RemoveSelectedJob(model::CommandHost& host);
    bool ClearJobs(model::CommandHost& host);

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

    // Gives the Job of `row` the output file name `name` (its format's
    // extension added where it lacks it), made free of every source and
    // every other Job's output the way new Jobs' names are.
    void SetOutputFileName(int row, std::string_view name);

private:
    // Keeps lastSelectedRow_ on its Job once the Job of `row` was removed.
    void FollowRemovedRow(int row);

    model::Settings& settings_;
    std::function<bool()> saveSettings_;
    model::JobList jobs_;
    model::ProfilePanel panel_;
    engine::ConversionState state_;
    engine::EngineExchange exchange_;
    int lastSelectedRow_ = -1;
    engine::BatchRunner runner_;
    engine::PreviewPlayer player_;
};

}  // namespace app
