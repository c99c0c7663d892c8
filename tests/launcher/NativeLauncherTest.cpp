// The native zelvsetup starts ./install.sh of its current folder with "X86".
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>

#include "FileText.h"
#include "RunInFolder.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The launcher does not wait for the script it starts. While this object
// lives, such orphans become this process's children, so the test can wait
// for all of them to end.
class OrphanCatcher {
public:
    OrphanCatcher() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~OrphanCatcher() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    OrphanCatcher(const OrphanCatcher&) = delete;
    OrphanCatcher& operator=(const OrphanCatcher&) = delete;

    static void WaitForAll() {
        while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
    }
};

// A stand-in install script that records how many arguments it got and what they were.
void WriteRecordingScript(const fs::path& folder) {
    testing_support::WriteText(folder / "install.sh", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > arguments.txt\n");
    fs::permissions(folder / "install.sh", fs::perms::owner_all);
}

TEST(NativeLauncherTest, StartsTheInstallScriptOfTheCurrentFolderWithTheX86Tag) {
    testing_support::TempFolder folder;
    WriteRecordingScript(folder.Path());
    OrphanCatcher catcher;

    EXPECT_EQ(launcher_tests::RunInFolder(folder.Path(), {ZELVSETUP_PATH}), 0);
    OrphanCatcher::WaitForAll();

    EXPECT_EQ(testing_support::ReadText(folder / "arguments.txt"), "1\nX86\n");
}

TEST(NativeLauncherTest, EndsQuietlyWithoutAnInstallScript) {
    testing_support::TempFolder folder;
    OrphanCatcher catcher;

    EXPECT_EQ(launcher_tests::RunInFolder(folder.Path(), {ZELVSETUP_PATH}), 0);
    OrphanCatcher::WaitForAll();

    EXPECT_EQ(testing_support::ReadText(launcher_tests::LogIn(folder.Path())), "");
}

}  // namespace
