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
    model::AddDvdTitle(jobs_, host, identifier, panel_.rows);
}

void ConverterSession::RemoveSelectedJob(model::CommandHost& host) { model::RemoveSelectedJob(jobs_, host); }

bool ConverterSession::ClearJobs(model::CommandHost& host) { return model::ClearJobs(jobs_, host); }

model::ProjectOpening ConverterSession::OpenProject(model::CommandHost& host) {
    return model::OpenProject(jobs_, host);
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
    if (folder.size() > model::kMaxOutputFolderLength) return false;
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
