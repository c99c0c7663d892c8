#include "app/ConverterApp.h"

#include <utility>

#include "app/HandOver.h"
#include "app/SettingsFile.h"
#include "platform/Paths.h"

namespace app {

ConverterApp::ConverterApp(const std::string& programFolder, std::string exchangeFolder)
    : settingsFile_(GetSettingsFilePath(programFolder)), exchangeFolder_(std::move(exchangeFolder)) {
    LoadSettings(settings_, settingsFile_);
    SaveSettings();
}

std::string ConverterApp::HandOverSocket() const { return HandOverSocketPath(exchangeFolder_); }

bool ConverterApp::SaveSettings() const { return app::SaveSettings(settings_, settingsFile_); }

int ConverterApp::Run(AppHost& host) {
    // Every conversion goes through the exchange files: without a folder of
    // this user's own for them, nothing could be converted safely.
    if (const std::optional<std::string> problem = platform::ExchangeFolderProblem(exchangeFolder_)) {
        host.ShowMessage(kCannotStartPrefix + *problem + ".");
        return kExchangeFolderUnusable;
    }
    // Only a copy that holds the lock refuses the start; a lock file that
    // cannot be made in a usable folder does not keep the user from working.
    if (!instanceLock_.Acquire(exchangeFolder_) && instanceLock_.HeldElsewhere()) {
        if (!host.HandToRunningCopy(HandOverSocket())) host.ShowMessage(kOtherInstanceMessage);
        return 0;
    }
    host.SetDialogColours(kDialogBackground, kDialogText);
    host.RunMainDialog(*this);
    return 0;
}

}  // namespace app
