#include "app/BatchMode.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "app/RunState.h"
#include "app/Settings.h"
#include "engine/BatchRunner.h"
#include "engine/ExchangeIdentifier.h"
#include "model/ByteStream.h"
#include "model/CommandHost.h"
#include "model/JobCommands.h"
#include "model/ModelTexts.h"
#include "model/ProfileRows.h"
#include "model/ProjectFile.h"
#include "platform/InstanceLock.h"
#include "platform/Paths.h"
#include "platform/PowerControl.h"
#include "platform/Terminal.h"

namespace app {
namespace {

constexpr char kErrorPrefix[] = "zelvane: ";

// The list commands' view of the command line: the files, the profile and
// the output folder come from the options; messages go to standard error.
class BatchCommandHost final : public model::CommandHost {
public:
    BatchCommandHost(const BatchOptions& options, const Settings& settings, Console& console)
        : options_(options), settings_(settings), console_(console) {}

    app::RunState CurrentRunState() override { return GetRunState(noRun_); }
    void StopPreview() override {}
    void ShowMessage(const std::string& text) override {
        ++messageCount_;
        lastMessage_ = text;
        console_.err << kErrorPrefix << text << std::endl;
    }
    std::string OutputFolder() override { return options_.outputFolder.value_or(settings_.OutputPath); }
    int ProfileSelection() override { return options_.profile; }
    int SelectedRow() override { return -1; }
    std::vector<std::string> ChooseFiles(model::FileDialogKind kind) override {
        if (kind == model::FileDialogKind::SourceFiles) return options_.files;
        if (kind == model::FileDialogKind::OpenProject && options_.projectFile) return {*options_.projectFile};
        return {};
    }
    std::optional<model::DvdSelection> ChooseDvdTitle() override { return std::nullopt; }

    int MessageCount() const { return messageCount_; }
    const std::string& LastMessage() const { return lastMessage_; }

private:
    const BatchOptions& options_;
    const Settings& settings_;
    Console& console_;
    ConversionState noRun_;
    int messageCount_ = 0;
    std::string lastMessage_;
};

// The number of Jobs a project file holds (its first four bytes).
std::uint32_t StoredJobCount(const std::string& path) {
    std::uint32_t count = 0;
    model::ReadFile(path, [&](model::ByteReader& reader) { return reader.Read(count); });
    return count;
}

// Each loader fills the list as the window's command does and returns false
// when something the user asked for was left out, after saying what.
bool LoadProject(model::JobList& jobs, BatchCommandHost& commands, const std::string& path, Console& console) {
    model::OpenProject(jobs, commands);
    if (commands.MessageCount() > 0 && commands.LastMessage() == model::texts::kFailed) {
        console.err << kErrorPrefix << "the project file is damaged; its entries before the damage are converted: "
                    << path << std::endl;
        return false;
    }
    const std::uint32_t stored = StoredJobCount(path);
    if (static_cast<std::uint32_t>(jobs.Count()) < stored) {
        console.err << kErrorPrefix << "left out " << stored - static_cast<std::uint32_t>(jobs.Count()) << " of the "
                    << stored << " entries of the project: their source files do not exist or their output is not an "
                    << "mp4 or mp3 file" << std::endl;
        return false;
    }
    return true;
}

bool AddSourceFiles(model::JobList& jobs, BatchCommandHost& commands, const std::vector<std::string>& files,
                    Console& console) {
    engine::EngineExchange exchange;
    engine::ExchangeIdentifier identifier(exchange,
                                          [&](const std::string& text) { commands.ShowMessage(text); });
    model::AddFiles(jobs, commands, identifier, model::InitialProfileRows());
    // A refusal has been shown already; otherwise a file missing from the
    // list is one the engine could not identify.
    const bool refused = commands.MessageCount() > 0;
    bool everyFile = true;
    for (const std::string& path : files) {
        if (jobs.FindSource(path) >= 0) continue;
        everyFile = false;
        if (!refused) console.err << kErrorPrefix << "cannot identify " << path << "; it is left out" << std::endl;
    }
    return everyFile;
}

// Converts the list, taking Ctrl+C and a request to end (SIGTERM, SIGHUP) as
// Stop; true when one came.
bool ConvertWatchingCtrlC(engine::BatchRunner& runner, TerminalProgress& progress) {
    platform::InterruptWatch interrupts;   // before the run, so its engines ignore Ctrl+C too
    bool interrupted = false;
    runner.Convert();
    while (runner.Running()) {
        if (interrupts.Wait(engine::kProgressPeriod) && !interrupted) {
            interrupted = true;
            runner.Stop();
        }
        progress.Tick(runner);
    }
    runner.WaitForEnd();
    return interrupted;
}

}  // namespace

int RunBatchCommand(const std::vector<std::string>& args, Console& console) {
    const ParsedOptions parsed = ParseBatchOptions(args);
    if (!parsed.options) {
        console.err << kErrorPrefix << parsed.error << "\nTry 'zelvane --help' for more information." << std::endl;
        return kBatchWrongArguments;
    }
    const BatchOptions& options = *parsed.options;
    if (options.help) {
        console.out << BatchHelpText();
        return kBatchSucceeded;
    }

    // The exchange files are shared: one converter at a time.
    platform::InstanceLock instanceLock;
    if (!instanceLock.Acquire(platform::ExchangeFolder())) {
        console.err << kErrorPrefix << "another copy of the converter is running" << std::endl;
        return kBatchFailed;
    }
    Settings settings;
    const std::string settingsFile = GetSettingsFilePath(platform::ProgramFolder());
    if (!LoadSettings(settings, settingsFile)) {
        console.err << kErrorPrefix << "cannot read the settings file " << settingsFile
                    << "; the default settings are used" << std::endl;
    }

    model::JobList jobs;
    BatchCommandHost commands(options, settings, console);
    const bool everythingLoaded = options.projectFile
                                      ? LoadProject(jobs, commands, *options.projectFile, console)
                                      : AddSourceFiles(jobs, commands, options.files, console);

    TerminalProgress progress(console, jobs);
    ConversionState state;
    // Never asked for: the command line does not power the computer off.
    platform::SystemPowerControl power;
    engine::BatchRunner runner(jobs, state, settings, progress, power);
    const bool interrupted = ConvertWatchingCtrlC(runner, progress);

    const engine::RunSummary& run = runner.LastRun();
    if (run.refused || !run.failedJobs.empty() || !everythingLoaded) return kBatchFailed;
    if (interrupted) return kBatchInterrupted;
    return run.AllComplete() ? kBatchSucceeded : kBatchFailed;
}

bool HasDisplay() {
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName && std::string_view(platformName) != "xcb") return true;
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

bool IsCommandLineMode(int argc, char** argv) {
    return IsCommandLineMode(std::vector<std::string>(argv + 1, argv + argc));
}

int RunCommandLine(int argc, char** argv) {
    Console console{std::cout, std::cerr, std::cin, platform::IsTerminal(1), platform::IsTerminal(0)};
    return RunBatchCommand(std::vector<std::string>(argv + 1, argv + argc), console);
}

}  // namespace app
