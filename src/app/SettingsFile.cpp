#include "app/SettingsFile.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace app {
namespace {

constexpr char kOutputPathKey[] = "OutputPath";
constexpr char kOverWriteTypeKey[] = "OverWriteType";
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
    if (platform::EndsWithSeparator(programFolder)) return programFolder + kSettingsFileName;
    return programFolder + "/" + kSettingsFileName;
}

bool LoadSettings(model::Settings& settings, const std::string& settingsFile) {
    settings.OverWriteType =
        platform::GetProfileInt(kSettingsSection, kOverWriteTypeKey, model::OverwriteExisting, settingsFile);
    const std::string folder = platform::GetProfileString(kSettingsSection, kOutputPathKey, "", settingsFile);
    settings.outputFolder = IsUsableOutputFolder(folder) ? folder : platform::DefaultVideosFolder();
    const int atOnce =
        platform::GetProfileInt(kSettingsSection, kConversionsAtOnceKey, model::kAutoConversions, settingsFile);
    settings.ConversionsAtOnce = atOnce < 0 ? model::kAutoConversions : atOnce;
    return platform::IsProfileReadable(settingsFile);
}

bool SaveSettings(const model::Settings& settings, const std::string& settingsFile) {
    if (settingsFile.empty()) return false;
    const bool typeSaved = platform::WriteProfileString(kSettingsSection, kOverWriteTypeKey,
                                                        std::to_string(settings.OverWriteType.load()), settingsFile);
    const bool pathSaved =
        platform::WriteProfileString(kSettingsSection, kOutputPathKey, settings.outputFolder, settingsFile);
    const bool countSaved = platform::WriteProfileString(
        kSettingsSection, kConversionsAtOnceKey, std::to_string(settings.ConversionsAtOnce.load()), settingsFile);
    return typeSaved && pathSaved && countSaved;
}

}  // namespace app
