// zelvsetup.exe under Wine, in private prefixes whose Windows version is set
// through the prefix's registry, next to a stand-in install.bat that records
// its arguments. One prefix per test, made once: making one takes a while.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "FileText.h"
#include "RunInFolder.h"
#include "Subprocess.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

#ifdef ZELVSETUP_EXE_PATH
constexpr const char* kLauncher = ZELVSETUP_EXE_PATH;
#else
constexpr const char* kLauncher = nullptr;
#endif

// What the stand-in script wrote, in brackets; nothing when it never ran.
constexpr const char* kRecordingScript = "@echo off\r\n>arguments.txt echo [%*]\r\n";

struct VersionCase {
    const char* version;  // Wine's name for the Windows version
    const char* recorded; // "" when no script may start
};

class WinePrefix {
public:
    explicit WinePrefix(const char* architecture)
        : environment_{{"WINEPREFIX", (folder_ / "prefix").string()},
                       {"WINEARCH", architecture},
                       {"WINEDEBUG", "-all"},
                       // No prompts to install Mono or Gecko while the prefix is made.
                       {"WINEDLLOVERRIDES", "mscoree,mshtml="}} {
        created_ = Run({"wineboot", "--init"}) == 0 && Run({"wineserver", "--wait"}) == 0;
    }

    bool Created() const { return created_; }
    std::string Log() const { return testing_support::ReadText(launcher_tests::LogIn(folder_.Path())); }

    // Runs the launcher beside a fresh stand-in install.bat with the prefix
    // set to `version`, waits until every process it started has ended, and
    // returns what the script recorded.
    std::string RecordedUnder(const char* version) {
        EXPECT_EQ(Run({"wine", "reg", "add", "HKCU\\Software\\Wine", "/v", "Version", "/d", version, "/f"}), 0);
        const fs::path run = folder_ / version;
        fs::create_directory(run);
        fs::copy_file(kLauncher, run / "zelvsetup.exe");
        testing_support::WriteText(run / "install.bat", kRecordingScript);
        EXPECT_EQ(launcher_tests::RunInFolder(run, {"wine", "zelvsetup.exe"}, environment_), 0);
        EXPECT_EQ(Run({"wineserver", "--wait"}), 0);
        std::string recorded = testing_support::ReadText(run / "arguments.txt");
        while (!recorded.empty() && (recorded.back() == '\n' || recorded.back() == '\r')) recorded.pop_back();
        return recorded;
    }

private:
    int Run(const std::vector<std::string>& argv) { return launcher_tests::RunInFolder(folder_.Path(), argv, environment_); }

    testing_support::TempFolder folder_;
    std::map<std::string, std::string> environment_;
    bool created_ = false;
};

void ExpectRecorded(const char* architecture, std::initializer_list<VersionCase> cases) {
    if (!kLauncher) GTEST_SKIP() << "zelvsetup.exe was not built: no mingw-w64 compiler";
    if (testing_support::Run({"sh", "-c", "command -v wine && command -v wineboot && command -v wineserver"}).exitCode != 0)
        GTEST_SKIP() << "Wine is not installed";
    WinePrefix prefix(architecture);
    ASSERT_TRUE(prefix.Created()) << prefix.Log();
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(prefix.RecordedUnder(c.version), c.recorded);
    }
}

TEST(WineLauncherTest, PassesTheTagOfEachVersionOnA32BitSystem) {
    ExpectRecorded("win32", {
        {"win98", "[X86]"},
        {"win2k", "[X86]"},
        {"winxp", "[XP32]"},
        {"vista", ""},
        {"win7", ""},
        // Windows 10 reports itself as 6.2 to a program without a compatibility manifest.
        {"win10", ""},
    });
}

TEST(WineLauncherTest, TellsXpUnder64BitHostingFromXpX64) {
    ExpectRecorded("win64", {
        {"winxp", "[XP64]"},
        {"winxp64", "[X86]"},
    });
}

}  // namespace
