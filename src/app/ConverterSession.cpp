#include "app/ConverterSession.h"

#include "engine/ExchangeIdentifier.h"
#include "model/OutputPaths.h"
#include "model/ProfileFile.h"
#include "platform/Paths.h"

namespace app {

ConverterSession::ConverterSession(model::Settings& settings, std::function<bool()> saveSettings,
                                   engine::RunHost& runHost, engine::PreviewHost& previewHost,
                                   platform::PowerControl& power)
    : settings_(settings),
      saveSettings_(std::move(saveSettings)),
      runner_(jobs_, state_, settings_, runHost, power),
      player_(jobs_, exchange_, state_, previewHost) {
    exchange_.Bind(platform::ExchangeFolder());
}

model::AddedFiles ConverterSession::AddFiles(model::CommandHost& host, model::MediaIdentifier& identifier) {
    return model::AddFiles(jobs_, host, identifier, panel_.rows);
}

void ConverterSession::AddDvdTitle(model::CommandHost& host) {
    engine::ExchangeIdentifier identifier(exchange_, [&](const std::string& text) { host.ShowMessage(text); });
    // The drive's earlier Job is replaced: removed, the new one appended.
    const int replaced = model::AddDvdTitle(jobs_, host, identifier, panel_.rows);
    if (replaced >= 0) FollowRemovedRow(replaced);
}

void ConverterSession::RemoveSelectedJob(model::CommandHost& host) {
    const int row = host.SelectedRow();
    const int count = jobs_.Count();
    model::RemoveSelectedJob(jobs_, host);
    if (jobs_.Count() < count) FollowRemovedRow(row);
}

void ConverterSession::FollowRemovedRow(int row) {
    // The panel's row follows its Job: gone with it, one up when a row above goes.
    if (lastSelectedRow_ == row) lastSelectedRow_ = -1;
    else if (lastSelectedRow_ > row) --lastSelectedRow_;
}

bool ConverterSession::ClearJobs(model::CommandHost& host) {
    if (!model::ClearJobs(jobs_, host)) return false;
    lastSelectedRow_ = -1;
    return true;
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
    if (folder.size() > model::kMaxOutputFolderLength || folder.find('\0') != std::string_view::npos) return false;
    settings_.OutputPath = folder;
    saveSettings_();
    model::RebuildOutputPaths(jobs_, folder);
    return true;
}

void ConverterSession::SetOutputFileName(int row, std::string_view name) {
    if (!jobs_.IsValidIndex(row)) return;
    model::GiveOutputPath(jobs_, row, model::OutputPathNamed(jobs_.At(row), name));
}

}  // namespace app
