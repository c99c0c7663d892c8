// The application object: settings loaded and saved at construction, the
// single-instance rule, the dialog colours and the main dialog's modal run.
// Plain C++; the window system is reached through AppHost.
#pragma once

#include <cstdint>
#include <string>

#include "model/Settings.h"
#include "platform/InstanceLock.h"

namespace app {

inline constexpr char kOtherInstanceMessage[] = "Please exit from other softwares made by Orvelle first!";
// Leads the reason a start is refused for (ExchangeFolderProblem's text).
inline constexpr char kCannotStartPrefix[] = "The converter cannot start: ";
// The exit status of a start refused because the exchange folder cannot be used.
inline constexpr int kExchangeFolderUnusable = 1;

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kDialogBackground{213, 224, 240};
inline constexpr Rgb kDialogText{0, 0, 0};

class ConverterApp;

// What the application asks of the window system. All calls are made on the
// user-interface thread, from ConverterApp::Run.
class AppHost {
public:
    virtual ~AppHost() = default;
    // A message box with only an OK button; returns when it is answered.
    virtual void ShowMessage(const std::string& text) = 0;
    // Colours of every dialog and message box of the program.
    virtual void SetDialogColours(Rgb background, Rgb text) = 0;
    // Runs the main dialog modally; returns when it has ended. The dialog
    // takes the files later starts hand over at app.HandOverSocket().
    virtual void RunMainDialog(ConverterApp& app) = 0;
    // While another copy runs: hands this start's files to it through the
    // socket at `socketPath`; true once it has taken them, false when there
    // are none or it did not answer.
    virtual bool HandToRunningCopy(const std::string& socketPath) = 0;
};

class ConverterApp {
public:
    // Loads the settings from programFolder's settings file and writes them
    // back at once, so the file exists after the first start. The instance
    // lock lives in exchangeFolder.
    ConverterApp(const std::string& programFolder, std::string exchangeFolder);

    // The start-up: refuses, saying why, when the exchange folder cannot be
    // used (platform::ExchangeFolderProblem); while another copy runs, hands
    // it this start's files, or says kOtherInstanceMessage when it cannot;
    // otherwise sets the dialog colours and runs the main dialog. Returns
    // the process's exit code.
    int Run(AppHost& host);

    // Where a later start hands its files over (HandOver.h).
    std::string HandOverSocket() const;

    model::Settings& GetSettings() { return settings_; }
    const model::Settings& GetSettings() const { return settings_; }
    const std::string& SettingsFile() const { return settingsFile_; }
    // Writes both settings to the settings file; false when it failed.
    bool SaveSettings() const;

private:
    std::string settingsFile_;
    std::string exchangeFolder_;
    model::Settings settings_;
    platform::InstanceLock instanceLock_;
};

}  // namespace app
