/*
 * Reads and writes the program's settings in one INI section: LoadSettings fills a model::Settings
 * from four keys, checking the output folder and the column widths and falling back to defaults,
 * and SaveSettings writes them back. GetSettingsFilePath gives the file both of them take, and an
 * empty path there means there is no file. The width list is stored as comma-separated text,
 * converted by ParseWidths and FormatWidths.
 */
#include "app/SettingsFile.h"

#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

namespace app {
namespace {

constexpr char kOutputPathKey[] = "OutputPath";
constexpr char kOverWriteTypeKey[] = "OverWriteType";
constexpr char kListColumnsKey[] = "ListColumnWidths";
constexpr long long kWidestColumn = 4096;   // pixels

// "25,130,80": widths of 1 to kWidestColumn pixels; anything else is no list.
std::vector<int> ParseWidths(std::string_view text) {
    std::vector<int> widths;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::optional<long long> width = platform::ParseInteger(text.substr(0, comma));
        // One bad entry throws away the whole list, so "25,0,80" gives an empty list rather than a
        // partial one.
        if (!width || *width < 1 || *width > kWidestColumn) return {};
        widths.push_back(static_cast<int>(*width));
        // Moves past the comma; with no comma left, the last width was just read and the loop
        // ends. "25,130,80" gives {25,130,80}, "25," gives {25}, and empty text gives an empty
        // list.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return widths;
}

std::string FormatWidths(const std::vector<int>& widths) {
    std::string text;
    // No comma goes before the first width, so {25,130,80} gives "25,130,80"; an empty list gives
    // empty text.
    for (const int width : widths) text += (text.empty() ? "" : ",") + std::to_string(width);
    return text;
}
constexpr char kConversionsAtOnceKey[] = "ConversionsAtOnce";

// Only an absolute folder is taken: a relative one would name a different
// folder from every place the program is started in. A NUL byte would end
// every output name at it.
bool IsUsableOutputFolder(const std::string& folder) {
    return folder.starts_with('/') && folder.find('\0') == std::string::npos;
}

}  // namespace

std::string GetSettingsFilePath(const std::string& programFolder) {
    if (programFolder.empty()) return {};
    // A folder given with or without its trailing separator gives the same path, with no doubled
    // separator before the file name.
    if (platform::EndsWithSeparator(programFolder)) return programFolder + kSettingsFileName;
    return programFolder + "/" + kSettingsFileName;
}

bool LoadSettings(model::Settings& settings, const std::string& settingsFile) {
    settings.OverWriteType =
        platform::GetProfileInt(kSettingsSection, kOverWriteTypeKey, model::OverwriteExisting, settingsFile);
    const std::string folder = platform::GetProfileString(kSettingsSection, kOutputPathKey, "", settingsFile);
    // A missing key reads as empty text, which fails the check as well and so also takes the
    // default folder.
    settings.outputFolder = IsUsableOutputFolder(folder) ? folder : platform::DefaultVideosFolder();
    settings.listColumnWidths = ParseWidths(platform::GetProfileString(kSettingsSection, kListColumnsKey, "", settingsFile));
    const int atOnce =
        platform::GetProfileInt(kSettingsSection, kConversionsAtOnceKey, model::kAutoConversions, settingsFile);
    // A count of -3 becomes kAutoConversions; zero and positive counts are kept as they were read.
    settings.ConversionsAtOnce = atOnce < 0 ? model::kAutoConversions : atOnce;
    // This is checked last, so the settings already hold usable values whatever this returns.
    return platform::IsProfileReadable(settingsFile);
}

bool SaveSettings(const model::Settings& settings, const std::string& settingsFile) {
    if (settingsFile.empty()) return false;
    // Each write's result goes into its own variable, so a failed write does not stop the later
    // ones; joining the calls with && directly would skip them.
    const bool typeSaved = platform::WriteProfileString(kSettingsSection, kOverWriteTypeKey,
                                                        std::to_string(settings.OverWriteType.load()), settingsFile);
    const bool pathSaved =
        platform::WriteProfileString(kSettingsSection, kOutputPathKey, settings.outputFolder, settingsFile);
    // Written once a column was resized, so a file that never saw one keeps its two keys.
    const bool widthsSaved = settings.listColumnWidths.empty() ||
                             platform::WriteProfileString(kSettingsSection, kListColumnsKey,
                                                          FormatWidths(settings.listColumnWidths), settingsFile);
    const bool countSaved = platform::WriteProfileString(
        kSettingsSection, kConversionsAtOnceKey, std::to_string(settings.ConversionsAtOnce.load()), settingsFile);
    // True only if every key that was written was written; a width list left unwritten counts as
    // saved.
    return typeSaved && pathSaved && widthsSaved && countSaved;
}

}  // namespace app
