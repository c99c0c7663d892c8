/*
 * Shared steps of the list, profile and project commands, built only on CommandHost calls: the
 * run-state check, picking one file from a dialog, and saving bytes to a chosen file.
 */
#include "model/CommandHost.h"

#include "model/ModelTexts.h"
#include "platform/FileOps.h"

namespace model {

bool PassRunStateGuard(CommandHost& host) {
    switch (host.CurrentRunState()) {
        case model::RunState::Converting:
            host.ShowMessage(texts::kStopConverting);
            return false;
        case model::RunState::Playing:
            // Returns true only after StopPreview, which waits for the player to stop, so the
            // command then runs with nothing playing.
            host.StopPreview();
            return true;
        case model::RunState::Idle:
            break;
    }
    return true;
}

std::vector<int> CommandHost::SelectedRows() {
    const int row = SelectedRow();
    return row < 0 ? std::vector<int>{} : std::vector<int>{row};
}

std::optional<std::string> ChooseOneFile(CommandHost& host, FileDialogKind kind) {
    std::vector<std::string> chosen = host.ChooseFiles(kind);
    if (chosen.empty()) return std::nullopt;
    return std::move(chosen.front());
}

void SaveToChosenFile(CommandHost& host, FileDialogKind kind, const std::string& bytes) {
    const std::optional<std::string> path = ChooseOneFile(host, kind);
    if (!path) return;
    const bool written = platform::WriteFileAtomically(*path, bytes.data(), bytes.size());
    // Any kind other than SaveProfile reports the project text. A cancelled dialog has already
    // returned above with no message.
    const char* saved = kind == FileDialogKind::SaveProfile ? texts::kProfileSaved : texts::kProjectSaved;
    host.ShowMessage(written ? saved : texts::kFailed);
}

}  // namespace model
