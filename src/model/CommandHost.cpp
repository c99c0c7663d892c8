#include "model/CommandHost.h"

#include "model/ModelTexts.h"

namespace model {

bool PassRunStateGuard(CommandHost& host) {
    switch (host.CurrentRunState()) {
        case app::RunState::Converting:
            host.ShowMessage(texts::kStopConverting);
            return false;
        case app::RunState::Playing:
            host.StopPreview();
            return true;
        case app::RunState::Idle:
            break;
    }
    return true;
}

std::optional<std::string> ChooseOneFile(CommandHost& host, FileDialogKind kind) {
    std::vector<std::string> chosen = host.ChooseFiles(kind);
    if (chosen.empty()) return std::nullopt;
    return std::move(chosen.front());
}

}  // namespace model
