/*
 * Answers the session's list commands from the parsed options, and falls back on the session for
 * the run state and the output folder.
 */
#include "app/BatchHosts.h"

#include <ostream>

namespace app {

void PrintError(Console& console, std::string_view text) { console.err << kErrorPrefix << text << std::endl; }

model::RunState BatchCommandHost::CurrentRunState() { return session_.CurrentRunState(); }

std::string BatchCommandHost::OutputFolder() { return options_.outputFolder.value_or(session_.OutputFolder()); }

std::vector<std::string> BatchCommandHost::ChooseFiles(model::FileDialogKind kind) {
    if (kind == model::FileDialogKind::SourceFiles) return options_.files;
    if (kind == model::FileDialogKind::OpenProject && options_.projectFile) return {*options_.projectFile};
    // Any other kind, and OpenProject without a project file, gets an empty list.
    return {};
}

}  // namespace app
