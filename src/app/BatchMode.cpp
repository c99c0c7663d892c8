#include "app/BatchMode.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/BatchHosts.h"
#include "app/ConverterSession.h"
#include "app/SettingsFile.h"
#include "app/StayAwake.h"
#include "platform/InstanceLock.h"
#include "platform/Paths.h"
#include "platform/PowerControl.h"
#include "platform/Terminal.h"

namespace app {
namespace {

// How long Ctrl+C may wait for the run's Stop.
constexpr std::chrono::milliseconds kInterruptCheckPeriod{50};

// The command line's front end: the session, the terminal showing its run's
// events, and the host of its list commands.
class BatchFrontEnd {
public:
    BatchFrontEnd(const BatchOptions& options, model::Settings& settings, Console& console,
                  platform::SleepInhibitor& inhibitor)
        : session_(settings, KeepSettingsFile, power_),
          progress_(console, session_.Jobs()),
          commands_(options, session_, console),
          console_(console),
          awake_(inhibitor) {
        session_.SubscribeToRun([this](const engine::RunEvent& event) {
            awake_.Follow(event);
            progress_.Show(event);
        });
    }

    // Fills the list as the window's commands do; false when something the
    // user asked for was left out, after saying what.
    bool OpenProject(const std::string& path);
    bool AddFiles();

    // Converts the list, taking Ctrl+C and a request to end (SIGTERM, SIGHUP)
    // as Stop; true when one came.
    bool ConvertWatchingCtrlC();
    // False when the run did not start (the reason was printed).
    bool Started() const { return started_; }

    const engine::RunSummary& LastRun() { return session_.LastRun(); }

private:
    // The command line never writes the settings file.
    static bool KeepSettingsFile() { return false; }

    // Never asked for: the command line does not power the computer off.
    platform::SystemPowerControl power_;
    ConverterSession session_;
    bool started_ = false;
    TerminalProgress progress_;
    BatchCommandHost commands_;
    Console& console_;
    StayAwake awake_;
};

bool BatchFrontEnd::OpenProject(const std::string& path) {
    const model::ProjectOpening opening = session_.OpenProject(commands_);
    if (!opening.opened) return false;
    if (opening.damaged) {
        console_.err << kErrorPrefix << "the project file is damaged; its entries before the damage are converted: "
                     << path << std::endl;
        return false;
    }
    if (opening.leftOut > 0) {
        console_.err << kErrorPrefix << "left out " << opening.leftOut << " of the " << opening.stored
                     << " entries of the project: their source files do not exist or their output is not an "
                     << "mp4 or mp3 file" << std::endl;
        return false;
    }
    return true;
}

bool BatchFrontEnd::AddFiles() {
    const model::AddedFiles added = session_.AddFiles(commands_);
    for (const std::string& path : added.unidentified) {
        console_.err << kErrorPrefix << "cannot identify " << path << "; it is left out" << std::endl;
    }
    for (const std::string& path : added.unnamed) {
        console_.err << kErrorPrefix << "no free output file name for " << path << "; it is left out" << std::endl;
    }
    return !added.refused && added.unidentified.empty() && added.unnamed.empty();
}

bool BatchFrontEnd::ConvertWatchingCtrlC() {
    platform::InterruptWatch interrupts;   // before the run, so its engines ignore Ctrl+C too
    bool interrupted = false;
    started_ = session_.Convert(commands_);
    while (session_.Converting()) {
        if (interrupts.Wait(kInterruptCheckPeriod) && !interrupted) {
            interrupted = true;
            session_.StopConverting();
        }
    }
    session_.WaitForRunEnd();
    return interrupted;
}

}  // namespace

int RunBatchCommand(const std::vector<std::string>& args, Console& console, platform::SleepInhibitor& inhibitor) {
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

    const std::string exchangeFolder = platform::ExchangeFolder();
    if (const std::optional<std::string> problem = platform::ExchangeFolderProblem(exchangeFolder)) {
        PrintError(console, *problem);
        return kBatchFailed;
    }
    // The exchange files are shared: one converter at a time.
    platform::InstanceLock instanceLock;
    if (!instanceLock.Acquire(exchangeFolder)) {
        PrintError(console, instanceLock.HeldElsewhere()
                                ? "another copy of the converter is running"
                                : "cannot create the lock file in " + exchangeFolder);
        return kBatchFailed;
    }
    model::Settings settings;
    const std::string settingsFile = GetSettingsFilePath(platform::ProgramFolder());
    if (!LoadSettings(settings, settingsFile)) {
        PrintError(console, "cannot read the settings file " + settingsFile + "; the default settings are used");
    }
    if (options.jobs) settings.ConversionsAtOnce = *options.jobs;

    BatchFrontEnd frontEnd(options, settings, console, inhibitor);
    const bool everythingLoaded =
        options.projectFile ? frontEnd.OpenProject(*options.projectFile) : frontEnd.AddFiles();
    const bool interrupted = frontEnd.ConvertWatchingCtrlC();
    if (!frontEnd.Started()) return kBatchFailed;

    const engine::RunSummary& run = frontEnd.LastRun();
    if (run.refused || !run.failedJobs.empty() || !everythingLoaded) return kBatchFailed;
    if (interrupted) return kBatchInterrupted;
    return run.AllComplete() ? kBatchSucceeded : kBatchFailed;
}

bool UsesX11() {
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    return !platformName || std::string_view(platformName) == "xcb";
}

bool HasDisplay() {
    if (!UsesX11()) return true;
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

bool IsCommandLineMode(int argc, char** argv) {
    return IsCommandLineMode(std::vector<std::string>(argv + 1, argv + argc));
}

int RunCommandLine(int argc, char** argv, platform::SleepInhibitor& inhibitor) {
    Console console{std::cout, std::cerr, std::cin, platform::IsTerminal(1), platform::IsTerminal(0)};
    return RunBatchCommand(std::vector<std::string>(argv + 1, argv + argc), console, inhibitor);
}

}  // namespace app
