#include "app/SettingsFile.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace app {
namespace {

constexpr char kOutputPathKey[] = "OutputPath";
constexpr char kOverWriteTypeKey[] = "OverWriteType";

}  // namespace

std::string GetSettingsFilePath(const std::string& programFolder) {
    if (platform::EndsWithSeparator(programFolder)) return programFolder + kSettingsFileName;
    return programFolder + "/" + kSettingsFileName;
}

bool LoadSettings(model::Settings& settings, const std::string& settingsFile) {
    settings.OverWriteType =
        platform::GetProfileInt(kSettingsSection, kOverWriteTypeKey, model::OverwriteExisting, settingsFile);
    settings.outputFolder = platform::GetProfileString(kSettingsSection, kOutputPathKey,
                                                     platform::DefaultVideosFolder(), settingsFile);
    return platform::IsProfileReadable(settingsFile);
}

bool SaveSettings(const model::Settings& settings, const std::string& settingsFile) {
    const bool typeSaved = platform::WriteProfileString(kSettingsSection, kOverWriteTypeKey,
                                                        std::to_string(settings.OverWriteType.load()), settingsFile);
    const bool pathSaved =
        platform::WriteProfileString(kSettingsSection, kOutputPathKey, settings.outputFolder, settingsFile);
    return typeSaved && pathSaved;
}

}  // namespace app
