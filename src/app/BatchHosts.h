// The command line as the host of the session's list commands: the files,
// the profile and the output folder come from the options, and every message
// goes to standard error. The command line has no selected row.
//
// Threads: the main thread only.
#pragma once

#include <string>
#include <string_view>

#include "app/BatchOptions.h"
#include "app/ConverterSession.h"
#include "app/TerminalProgress.h"
#include "model/CommandHost.h"

namespace app {

// Every line the command line writes to standard error starts with it.
inline constexpr char kErrorPrefix[] = "zelvane: ";

// Writes "zelvane: `text`" as one line of standard error.
void PrintError(Console& console, std::string_view text);

class BatchCommandHost final : public model::CommandHost {
public:
    // The options, the session and the console must outlive the host.
    BatchCommandHost(const BatchOptions& options, ConverterSession& session, Console& console)
        : options_(options), session_(session), console_(console) {}

    model::RunState CurrentRunState() override;
    // No preview plays on the command line.
    void StopPreview() override {}
    void ShowMessage(const std::string& text) override { PrintError(console_, text); }
    // --output-folder, else the settings' output folder.
    std::string OutputFolder() override;
    int ProfileSelection() override { return options_.profile; }
    int SelectedRow() override { return -1; }
    // The video files for Add, the project file for Open; nothing else is chosen.
    std::vector<std::string> ChooseFiles(model::FileDialogKind kind) override;
    std::optional<model::DvdSelection> ChooseDvdTitle() override { return std::nullopt; }

private:
    const BatchOptions& options_;
    ConverterSession& session_;
    Console& console_;
};

}  // namespace app
