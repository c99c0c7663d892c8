/*
 * The commands forward to model and engine functions over one Job list, profile panel, conversion
 * state and engine exchange. The batch runner and the preview player are built over these same
 * members, so a run and a preview see the same list and the same state, and CurrentRunState tells
 * which of them is active. Commands that remove rows report each removed row, so lastSelectedRow_
 * stays on its Job. A changed setting is written through saveSettings_ right after the member
 * changes.
 */
#include "app/ConverterSession.h"

#include "engine/ExchangeIdentifier.h"
#include "engine/RunTexts.h"
#include "model/ModelTexts.h"
#include "model/OutputPaths.h"
#include "model/ProfileFile.h"
#include "platform/Paths.h"

namespace app {
namespace {

// Hands the engine's refusal for one Job to the panel commands and to MarkedValueRefusal, so both
// judge Jobs with the same check.
std::optional<std::string> EngineRefusal(const model::Job& job) { return engine::JobRefusal(job); }

}  // namespace

// runner_ and player_ are declared after jobs_, state_, exchange_ and settings_, so these are
// already constructed when the runner and player are given them.
ConverterSession::ConverterSession(model::Settings& settings, std::function<bool()> saveSettings,
                                   platform::PowerControl& power)
    : settings_(settings),
      saveSettings_(std::move(saveSettings)),
      power_(power),
      runner_(jobs_, state_, settings_),
      player_(jobs_, exchange_, state_) {
    // Bound here, before any identify run or preview can use the exchange.
    exchange_.Bind(platform::ExchangeFolder());
}

void ConverterSession::SubscribeToRun(engine::EventChannel<engine::RunEvent>::Listener listener) {
    runner_.Subscribe(std::move(listener));
}

void ConverterSession::SubscribeToPreview(engine::EventChannel<engine::PreviewEvent>::Listener listener) {
    player_.Subscribe(std::move(listener));
}

// Only Converting refuses; a playing preview or an idle session lets the command go on.
bool ConverterSession::RefusedWhileConverting(model::CommandHost& host) const {
    if (CurrentRunState() != model::RunState::Converting) return false;
    host.ShowMessage(model::texts::kStopConverting);
    return true;
}

model::AddedFiles ConverterSession::AddFiles(model::CommandHost& host, model::MediaIdentifier& identifier) {
    return model::AddFiles(jobs_, host, identifier, panel_.rows);
}

model::AddedFiles ConverterSession::AddFiles(model::CommandHost& host) {
    // Built anew for each call over the session's exchange; its messages go straight to the host's
    // message box, and `host` is captured only for this call.
    engine::ExchangeIdentifier identifier(exchange_, [&host](const std::string& text) { host.ShowMessage(text); });
    return AddFiles(host, identifier);
}

void ConverterSession::AddDvdTitle(model::CommandHost& host) {
    engine::ExchangeIdentifier identifier(exchange_, [&](const std::string& text) { host.ShowMessage(text); });
    // The title's earlier Job is replaced: removed, the new one appended.
    const int replaced = model::AddDvdTitle(jobs_, host, identifier, panel_.rows);
    // A negative result means no earlier Job was removed, so the selected row stays where it is.
    if (replaced >= 0) FollowRemovedRow(replaced);
}

void ConverterSession::RemoveSelectedJobs(model::CommandHost& host) {
    // Bottom up: each row is still the number the panel's row is kept by.
    for (const int row : model::RemoveSelectedJobs(jobs_, host)) FollowRemovedRow(row);
}

// Example: with row 5 selected, removing row 2 makes it 4, removing row 5 makes it -1, and
// removing row 7 leaves it at 5.
void ConverterSession::FollowRemovedRow(int row) {
    // The panel's row follows its Job: gone with it, one up when a row above goes.
    if (lastSelectedRow_ == row) lastSelectedRow_ = -1;
    else if (lastSelectedRow_ > row) --lastSelectedRow_;
}

bool ConverterSession::ClearJobs(model::CommandHost& host) {
    // A refused clear leaves the list and the selected row as they were.
    if (!model::ClearJobs(jobs_, host)) return false;
    lastSelectedRow_ = -1;
    return true;
}

model::PanelCommands& ConverterSession::AttachPanel(model::CommandHost& host, model::PanelView& view) {
    // Each call makes a new PanelCommands and drops the earlier one; the returned reference holds
    // until the next call or the session's end.
    panelCommands_ = std::make_unique<model::PanelCommands>(
        panel_, jobs_, lastSelectedRow_, host, view, EngineRefusal);
    return *panelCommands_;
}

model::ProjectOpening ConverterSession::OpenProject(model::CommandHost& host) {
    const model::ProjectOpening opening = model::OpenProject(jobs_, host);
    // The list was emptied: the row the panel showed names no Job of it.
    if (opening.opened) lastSelectedRow_ = -1;
    return opening;
}

void ConverterSession::SaveProject(model::CommandHost& host) { model::SaveProject(jobs_, host); }

model::PanelChange ConverterSession::ApplyPreset(model::CommandHost& host) {
    return model::ApplyPreset(panel_, jobs_, host);
}

model::PanelChange ConverterSession::LoadProfile(model::CommandHost& host) {
    return model::LoadProfile(panel_, jobs_, host);
}

void ConverterSession::SaveProfileAs(model::CommandHost& host) { model::SaveProfileAs(panel_, host); }

bool ConverterSession::SetOutputFolder(std::string_view folder) {
    // Both checks come before any change, so a refused folder leaves the setting, the file and
    // every Job's output path untouched.
    if (folder.size() > model::kMaxOutputFolderLength || folder.find('\0') != std::string_view::npos) return false;
    settings_.outputFolder = folder;
    saveSettings_();
    // The setting is saved first, then every Job's output path is rebuilt against the same folder.
    model::RebuildOutputPaths(jobs_, folder);
    return true;
}

void ConverterSession::SetOverwriteRule(int rule) {
    settings_.OverWriteType = rule;
    saveSettings_();
}

void ConverterSession::SetListColumnWidths(std::vector<int> widths) {
    // Equal widths return before saving, so repeating the same widths writes nothing.
    if (widths == settings_.listColumnWidths) return;
    settings_.listColumnWidths = std::move(widths);
    saveSettings_();
}

void ConverterSession::SetConversionsAtOnce(int count) {
    settings_.ConversionsAtOnce = count;
    saveSettings_();
}

std::optional<std::string> ConverterSession::SetOutputFileName(int row, std::string_view name) {
    // A row outside the list gives no reason and changes nothing.
    if (!jobs_.IsValidIndex(row)) return std::nullopt;
    if (std::optional<std::string> problem = model::OutputFileNameProblem(jobs_.At(row), name)) return problem;
    model::GiveOutputPath(jobs_, row, model::OutputPathNamed(jobs_.At(row), name));
    return std::nullopt;
}

std::string ConverterSession::OutputFileName(int row) const {
    if (!jobs_.IsValidIndex(row)) return {};
    // An invalid row yields an empty name, not a refusal.
    return std::string(platform::FileNamePart(jobs_.At(row).outputPath));
}

// The checks run in order: a busy engine, then a marked value, then an empty list. Only when all
// three pass is a playing preview stopped, so a refused Convert leaves the preview playing.
bool ConverterSession::Convert(model::CommandHost& host) {
    if (runner_.Running()) {
        host.ShowMessage(engine::texts::kEngineBusy);
        return false;
    }
    if (const std::optional<std::string> marked = model::MarkedValueRefusal(jobs_, EngineRefusal)) {
        host.ShowMessage(*marked);
        return false;
    }
    if (jobs_.Count() == 0) {
        host.ShowMessage(engine::texts::kNothingToConvert);
        return false;
    }
    if (CurrentRunState() == model::RunState::Playing) player_.StopPlayback();
    runner_.Convert();
    return true;
}

void ConverterSession::PlayOrPause(model::CommandHost& host, int row, const engine::PlayerWindowFacts& window) {
    // The player's refusal is shown as a message; a played or paused preview needs nothing more
    // here.
    if (const std::optional<std::string> refusal = player_.PlayOrPause(row, window)) host.ShowMessage(*refusal);
}

std::optional<int> ConverterSession::NeighbourToPlay(model::CommandHost& host, int step, int row) {
    std::string refusal;
    // The player fills `refusal` only when it finds no row, and only then is the text shown.
    const std::optional<int> target = player_.NeighbourToPlay(step, row, refusal);
    if (!target) host.ShowMessage(refusal);
    return target;
}

// A seek takes no host, so it tells the user nothing.
void ConverterSession::SeekTo(int row, const engine::SeekRequest& seek, const engine::PlayerWindowFacts& window) {
    player_.SeekTo(row, seek, window);
}

}  // namespace app
