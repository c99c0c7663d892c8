/*
 * Parses the command-line arguments into BatchOptions or into one error line. ParseBatchOptions
 * walks the arguments once. Plain words and everything after "--" become sources, help returns at
 * once, each option takes its value inline or from the next argument, and an unknown option stops
 * the parse. CheckSources then checks that every source exists, that a project file stands alone
 * and comes without --profile or --output-folder, and makes the paths absolute. IsCommandLineMode
 * uses the same spellings of --batch and help to decide, before any parsing, whether the window is
 * skipped.
 */
#include "app/BatchOptions.h"

#include <filesystem>
#include <system_error>

#include "model/ModelTexts.h"
#include "model/Presets.h"
#include "model/Settings.h"
#include "platform/AsciiText.h"
#include "platform/Numbers.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr char kBatch[] = "--batch";
constexpr char kProfile[] = "--profile";
constexpr char kOutputFolder[] = "--output-folder";
constexpr char kJobs[] = "--jobs";
constexpr char kAutoJobs[] = "auto";
// More engines than this would only fight over the processors and memory.
constexpr long long kMostJobs = 64;
constexpr char kProjectExtension[] = ".vpt";
constexpr std::string_view kHelpOptions[] = {"--help", "-h"};

bool IsHelp(std::string_view arg) {
    for (const std::string_view help : kHelpOptions) {
        if (arg == help) return true;
    }
    return false;
}

bool IsProjectFile(const std::string& path) {
    // Compared in lower case, so "PLAN.VPT" also counts as a project.
    return platform::AsciiLower(fs::path(path).extension().string()) == kProjectExtension;
}

std::string Absolute(const std::string& path) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored);
    // When absolute fails, the path is kept as given; otherwise "." and ".." parts are folded, so
    // "/home/a/../b/x.mpg" becomes "/home/b/x.mpg".
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

ParsedOptions Error(std::string text) { return {std::nullopt, std::move(text)}; }

// The VALUE of "--option=VALUE"; nothing for any other argument.
std::optional<std::string> InlineValue(const std::string& arg, std::string_view option) {
    // Needs an '=' right after the name, so "--jobs" alone and "--jobsx=2" give none, while
    // "--jobs=" gives an empty value.
    if (arg.size() <= option.size() || !arg.starts_with(option) || arg[option.size()] != '=') return std::nullopt;
    return arg.substr(option.size() + 1);
}

// Matches either spelling of the option; TakeValue reads its value afterwards.
bool IsOption(const std::string& arg, std::string_view option) { return arg == option || InlineValue(arg, option); }

// Reads the value of the option at args[i], given as "--option=VALUE" or
// "--option VALUE".
std::optional<std::string> TakeValue(const std::vector<std::string>& args, std::size_t& i,
                                     std::string_view option) {
    if (std::optional<std::string> value = InlineValue(args[i], option)) return value;
    // An option at the end with no value gives none, which the caller reports with that option's
    // usage message.
    if (i + 1 >= args.size()) return std::nullopt;
    // Advances i past the value, so the loop does not take the value for a source or an option.
    return args[++i];
}

// The conversions at once of "--jobs VALUE"; none when VALUE is neither a
// count in range nor "auto".
std::optional<int> JobsValue(const std::string& value) {
    // Only the lower-case "auto" is accepted.
    if (value == kAutoJobs) return model::kAutoConversions;
    const std::optional<long long> number = platform::ParseInteger(value);
    // A non-number, 0 and anything above 64 all give none.
    if (!number || *number < 1 || *number > kMostJobs) return std::nullopt;
    return static_cast<int>(*number);
}

ParsedOptions CheckSources(BatchOptions options, std::vector<std::string> sources, bool settingsGiven) {
    if (sources.empty()) return Error("no project file or video files given");
    for (const std::string& source : sources) {
        // A folder or a missing name stops the check at the first bad source.
        if (!fs::is_regular_file(source)) return Error("no such file: " + source);
    }
    const bool project = IsProjectFile(sources.front());
    for (const std::string& source : sources) {
        // Every source is checked, so a project file anywhere in a list of several is refused, not
        // only one in first place.
        if (IsProjectFile(source) && sources.size() > 1)
            return Error("a project file is converted on its own: " + source);
    }
    // Only --profile and --output-folder set settingsGiven, so --jobs is allowed with a project.
    if (project && settingsGiven) {
        return Error(std::string(kProfile) + " and " + kOutputFolder +
                     " apply to video files; the entries of a project keep their own settings");
    }
    // Made absolute only after every check, so error messages show the paths as they were typed.
    for (std::string& source : sources) source = Absolute(source);
    if (project) {
        // The first source decides; the loop above has already ensured that a project file is then
        // the only source.
        options.projectFile = sources.front();
    } else {
        options.files = std::move(sources);
    }
    return {std::move(options), {}};
}

}  // namespace

bool IsCommandLineMode(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // Scanning stops at "--" because what follows are file names, so the result is false
        // unless --batch or help came before it.
        if (arg == "--") return false;
        if (arg == kBatch || IsHelp(arg)) return true;
    }
    return false;
}

ParsedOptions ParseBatchOptions(const std::vector<std::string>& args) {
    BatchOptions options;
    std::vector<std::string> sources;
    bool batch = false;
    bool settingsGiven = false;
    bool onlySources = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and any word not starting with '-' are sources; after "--", even "-x" is a
        // source.
        if (onlySources || !arg.starts_with("-") || arg == "-") {
            sources.push_back(arg);
        } else if (arg == "--") {
            onlySources = true;
        } else if (IsHelp(arg)) {
            // The arguments after help are not parsed and --batch is not needed, though an error
            // met before help still wins.
            options.help = true;
            return {std::move(options), {}};
        } else if (arg == kBatch) {
            batch = true;
        } else if (IsOption(arg, kProfile)) {
            const std::optional<std::string> value = TakeValue(args, i, kProfile);
            // A missing value and a non-number get the same message as a number out of range.
            const std::optional<long long> number = value ? platform::ParseInteger(*value) : std::nullopt;
            if (!number || *number < 0 || *number >= model::kPresetCount)
                return Error(std::string(kProfile) + " takes a profile number from 0 to " +
                             std::to_string(model::kPresetCount - 1));
            options.profile = static_cast<int>(*number);
            settingsGiven = true;
        } else if (IsOption(arg, kJobs)) {
            const std::optional<std::string> value = TakeValue(args, i, kJobs);
            // A repeated option keeps its last value.
            options.jobs = value ? JobsValue(*value) : std::nullopt;
            if (!options.jobs)
                return Error(std::string(kJobs) + " takes a number from 1 to " + std::to_string(kMostJobs) +
                             " or auto");
        } else if (IsOption(arg, kOutputFolder)) {
            const std::optional<std::string> value = TakeValue(args, i, kOutputFolder);
            if (!value || value->empty()) return Error(std::string(kOutputFolder) + " takes a folder");
            // An empty value, as in "--output-folder=", is refused; whether the folder exists is
            // not checked here.
            options.outputFolder = Absolute(*value);
            settingsGiven = true;
        } else {
            // Single-dash words other than "-" and "-h", such as "-j", end up here.
            return Error("unknown option " + arg);
        }
    }
    // Checked after the loop, so --batch may come anywhere, even after the files.
    if (!batch) return Error(std::string(kBatch) + " is missing");
    return CheckSources(std::move(options), std::move(sources), settingsGiven);
}

std::string BatchHelpText() {
    std::string text =
        "Usage: zelvane                 open the converter window\n"
        "       zelvane --batch [--jobs N|auto] [--profile N] [--output-folder DIR] FILE...\n"
        "       zelvane --batch [--jobs N|auto] PROJECT.vpt\n"
        "       zelvane --help\n"
        "\n"
        "--batch converts without a window, the way the window's Convert does, and\n"
        "shows the progress of each entry and of the whole run.\n"
        "\n"
        "  FILE...              video files; each is identified by the engine and\n"
        "                       gets the settings of profile N\n"
        "  PROJECT.vpt          a project saved from the window; its entries keep\n"
        "                       their own settings and output files\n"
        "  --profile N          the profile of the files (0 when not given):\n";
    // One line per preset with its number and the profile box's text, so the help always lists
    // every preset.
    for (int index = 0; index < model::kPresetCount; ++index) {
        text += "                         " + std::to_string(index) + "  " +
                model::texts::kProfileBoxEntries[static_cast<std::size_t>(index)] + "\n";
    }
    text +=
        "  --output-folder DIR  where the converted files go (when not given: OutputPath\n"
        "                       of zelvane5.ini in $ZELVANE_HOME or ~/.config/zelvane)\n"
        "  --jobs N|auto        how many entries are converted at once, each by an\n"
        "                       engine of its own; auto (the default, or\n"
        "                       ConversionsAtOnce of zelvane5.ini) starts with one\n"
        "                       and adds one while the engines leave processors idle\n"
        "  --help               show this text\n"
        "\n"
        "An output file that exists already is handled as OverWriteType of zelvane5.ini\n"
        "says: 1 overwrite it, 2 ask (on a terminal; without one the entry is skipped),\n"
        "3 skip the entry. Ctrl+C stops the run.\n"
        "\n"
        "Exit status: 0 when no entry failed; 1 when an entry failed, a file could not\n"
        "be identified or the run could not start; 2 for wrong arguments; 130 when\n"
        "Ctrl+C stopped the run.\n";
    return text;
}

}  // namespace app
