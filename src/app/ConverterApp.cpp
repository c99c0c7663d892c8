#include "app/ConverterApp.h"

#include <utility>

#include "app/SettingsFile.h"

namespace app {

ConverterApp::ConverterApp(const std::string& programFolder, std::string exchangeFolder)
    : settingsFile_(GetSettingsFilePath(programFolder)), exchangeFolder_(std::move(exchangeFolder)) {
    LoadSettings(settings_, settingsFile_);
    SaveSettings();
}

bool ConverterApp::SaveSettings() const { return app::SaveSettings(settings_, settingsFile_); }

int ConverterApp::Run(AppHost& host) {
    // Only a copy that holds the lock refuses the start; a lock file that
    // cannot be made at all does not keep the user from working.
    if (!instanceLock_.Acquire(exchangeFolder_) && instanceLock_.HeldElsewhere()) {
        host.ShowMessage(kOtherInstanceMessage);
        return 0;
    }
    host.SetDialogColours(kDialogBackground, kDialogText);
    host.RunMainDialog(*this);
    return 0;
}

}  // namespace app
