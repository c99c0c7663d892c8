/*
 * Tests ConverterApp's start-up against a RecordingHost that records each request to the window
 * system instead of showing anything. Each test builds the application on a temporary home folder
 * with XDG_VIDEOS_DIR fixed, runs it, and checks what the host saw: messages, dialog colours, main
 * dialog runs and hand-over sockets, plus the settings file on disk. The cases cover a first
 * start, a second copy that is refused or hands its files over, unusable exchange folders, and
 * saving settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FileText.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "app/ConverterApp.h"

using namespace app;

namespace {

using testing_support::ReadText;

// Records what the application asked of its window system.
class RecordingHost : public AppHost {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void SetDialogColours(Rgb background, Rgb text) override { colours = {background, text}; }
    // Returns at once instead of running a dialog; the output folder it records shows the settings
    // were already loaded when the dialog would start.
    void RunMainDialog(ConverterApp& application) override {
        ++dialogRuns;
        dialogSawOutputPath = application.GetSettings().outputFolder;
    }
    // Whether the running copy takes the files is set by handOverTaken, false by default, so a
    // second copy then falls back to the refusal message.
    bool HandToRunningCopy(const std::string& socketPath) override {
        handOverSockets.push_back(socketPath);
        return handOverTaken;
    }

    bool handOverTaken = false;
    std::vector<std::string> handOverSockets;

    std::vector<std::string> messages;
    std::optional<std::pair<Rgb, Rgb>> colours;
    int dialogRuns = 0;
    std::string dialogSawOutputPath;
};

class ConverterAppTest : public ::testing::Test {
protected:
    // Fixing the videos folder makes /home/u/Videos the default output folder in every test,
    // whatever the machine's own setting.
    void SetUp() override { environment.Set("XDG_VIDEOS_DIR", "/home/u/Videos"); }

    testing_support::TempFolder home;
    testing_support::ScopedEnvironment environment;
};

TEST_F(ConverterAppTest, ConstructionCreatesTheSettingsFile) {
    ConverterApp application(home.Path().string(), home.Slash());
    EXPECT_EQ(application.SettingsFile(), (home / "zelvane5.ini").string());
    // Construction alone writes the defaults: OverWriteType 1, the videos folder as output and
    // ConversionsAtOnce 0.
    EXPECT_EQ(ReadText(home / "zelvane5.ini"), "[GENERAL]\nOverWriteType=1\nOutputPath=/home/u/Videos\nConversionsAtOnce=0\n");
}

TEST_F(ConverterAppTest, StartSetsTheDialogColoursAndRunsTheMainDialog) {
    ConverterApp application(home.Path().string(), home.Slash());
    RecordingHost host;
    EXPECT_EQ(application.Run(host), 0);
    EXPECT_TRUE(host.messages.empty());
    ASSERT_TRUE(host.colours);
    EXPECT_EQ(host.colours->first, (Rgb{213, 224, 240}));
    EXPECT_EQ(host.colours->second, (Rgb{0, 0, 0}));
    EXPECT_EQ(host.dialogRuns, 1);
    EXPECT_EQ(host.dialogSawOutputPath, "/home/u/Videos");
}

TEST_F(ConverterAppTest, SecondCopyIsRefusedWhileTheFirstRunsAndAdmittedAfterwards) {
    auto first = std::make_unique<ConverterApp>(home.Path().string(), home.Slash());
    RecordingHost firstHost;
    // Run returns at once here, yet the second copy is still refused below, so the single-copy
    // lock lasts as long as the first object, not as long as Run.
    first->Run(firstHost);

    ConverterApp second(home.Path().string(), home.Slash());
    RecordingHost secondHost;
    EXPECT_EQ(second.Run(secondHost), 0);
    EXPECT_EQ(secondHost.messages, (std::vector<std::string>{"Please exit from other softwares made by Orvelle first!"}));
    EXPECT_EQ(secondHost.dialogRuns, 0);
    EXPECT_FALSE(secondHost.colours);

    // Only destroying the first application lets a third one reach the main dialog.
    first.reset();
    ConverterApp third(home.Path().string(), home.Slash());
    RecordingHost thirdHost;
    third.Run(thirdHost);
    EXPECT_TRUE(thirdHost.messages.empty());
    EXPECT_EQ(thirdHost.dialogRuns, 1);
}

// A second start whose files the running copy takes says nothing and ends.
TEST_F(ConverterAppTest, ASecondCopyHandsItsFilesToTheFirstThroughTheSocketBesideTheLock) {
    ConverterApp first(home.Path().string(), home.Slash());
    RecordingHost firstHost;
    first.Run(firstHost);

    ConverterApp second(home.Path().string(), home.Slash());
    RecordingHost secondHost;
    secondHost.handOverTaken = true;
    EXPECT_EQ(second.Run(secondHost), 0);
    // Both copies must agree on zelvane.socket in the exchange folder; home.Slash() supplies the
    // folder with its trailing slash.
    EXPECT_EQ(secondHost.handOverSockets, std::vector<std::string>{home.Slash() + "zelvane.socket"});
    EXPECT_TRUE(secondHost.messages.empty());
    EXPECT_EQ(secondHost.dialogRuns, 0);
    EXPECT_EQ(first.HandOverSocket(), home.Slash() + "zelvane.socket");
}

TEST_F(ConverterAppTest, AnExchangeFolderThatCannotBeTrustedIsNamedAndKeepsTheWindowClosed) {
    std::filesystem::create_directory(home / "shared");
    std::filesystem::permissions(home / "shared", std::filesystem::perms::all);
    std::filesystem::create_directory_symlink(home.Path(), home / "link");
    const struct {
        std::string folder;
        const char* says;
    } cases[] = {
        {(home / "missing" / "exchange").string() + "/", "cannot be created"},
        {(home / "shared").string() + "/", "may be written by other users"},
        {(home / "link").string() + "/", "is not a folder"},
        {"", "has no place"},
    };
    // The four folders are a path under a missing parent, a folder with every permission bit set,
    // a symlink to a folder, and an empty path; each must end Run with kExchangeFolderUnusable and
    // exactly one message naming the reason.
    for (const auto& c : cases) {
        ConverterApp application(home.Path().string(), c.folder);
        RecordingHost host;
        EXPECT_EQ(application.Run(host), kExchangeFolderUnusable) << c.folder;
        ASSERT_EQ(host.messages.size(), 1u) << c.folder;
        EXPECT_TRUE(host.messages[0].starts_with(kCannotStartPrefix)) << host.messages[0];
        EXPECT_NE(host.messages[0].find(c.says), std::string::npos) << host.messages[0];
        EXPECT_EQ(host.dialogRuns, 0) << c.folder;
    }
}

TEST_F(ConverterAppTest, SaveSettingsWritesChangesToTheFile) {
    ConverterApp application(home.Path().string(), home.Slash());
    // Changes made through GetSettings stay in memory until SaveSettings; AskBeforeOverwrite is
    // written as 2.
    application.GetSettings().outputFolder = "/srv/converted";
    application.GetSettings().OverWriteType = model::AskBeforeOverwrite;
    application.GetSettings().ConversionsAtOnce = 2;
    ASSERT_TRUE(application.SaveSettings());
    EXPECT_EQ(ReadText(home / "zelvane5.ini"),
              "[GENERAL]\nOverWriteType=2\nOutputPath=/srv/converted\nConversionsAtOnce=2\n");
}

}  // namespace
