/*
 * Installs the build three ways: cmake --install, the bundle's install.sh, and a CPack Debian
 * package. Each result is compared with one file list built by ExpectedFiles.
 * ExpectWorkingInstallation then converts a one-second clip with the installed programs, checks
 * the help page lookup and validates the desktop entry. The install script tests also cover
 * uninstalling through its manifest and refusing bad arguments without touching the prefix.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "DebianPackage.h"
#include "FileText.h"
#include "MediaFixtures.h"
#include "ScopedEnvironment.h"
#include "Subprocess.h"
#include "TempFolder.h"
#include "platform/InstallLayout.h"

namespace fs = std::filesystem;

using testing_support::TempFolder;

namespace {

const fs::path kInstallScript = fs::path(ZELVANE_BUNDLE_DIR) / "install.sh";
// The manifest install.sh writes into the prefix; it is expected after a script install but not
// after cmake --install.
constexpr const char* kManifest = "share/zelvane/installed-files";

// The files below `root`, relative to it.
std::set<std::string> FilesBelow(const fs::path& root) {
    std::set<std::string> files;
    // Directories are skipped, so empty folders never show up here; FoldersBelow is the check for
    // those.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
    return files;
}

std::set<std::string> FoldersBelow(const fs::path& root) {
    std::set<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_directory()) folders.insert(fs::relative(entry.path(), root).string());
    return folders;
}

// Every file an installation holds, relative to its prefix.
std::set<std::string> ExpectedFiles() {
    std::set<std::string> files = {"bin/zelvane",
                                   "bin/kestrava",
                                   "share/applications/zelvane.desktop",
                                   "share/metainfo/example.orvelle.Zelvane.metainfo.xml",
                                   "share/man/man1/zelvane.1.gz",
                                   "share/man/man1/kestrava.1.gz",
                                   "share/icons/hicolor/scalable/apps/zelvane.svg"};
    // One raster icon per size, eight in all, each at share/icons/hicolor/<size>/apps/zelvane.png.
    for (const char* size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
        files.insert(std::string("share/icons/hicolor/") + size + "/apps/zelvane.png");
    // The help pages come from the source tree's resources/help, so adding a page there adds it to
    // every expected installation without editing this list.
    for (const std::string& page : FilesBelow(fs::path(ZELVANE_SOURCE_DIR) / "resources/help"))
        files.insert("share/zelvane/help/" + page);
    return files;
}

template <typename... Extra>
std::set<std::string> ExpectedFilesWith(Extra... extra) {
    std::set<std::string> files = ExpectedFiles();
    (files.insert(extra), ...);
    return files;
}

// The installed converter converts a clip with the installed engine, finds
// its help page, and its desktop entry passes the desktop-entry checks.
void ExpectWorkingInstallation(const fs::path& prefix) {
    testing_support::ScopedEnvironment environment;
    // ZELVANE_ENGINE is unset so the converter is not pointed at another engine through that
    // variable during the run.
    environment.Unset("ZELVANE_ENGINE");
    TempFolder work;
    const fs::path clip = testing_support::MakeClip(work.Path(), {"clip.mp4", {"-c:v", "mpeg4", "-c:a", "aac"}, 1.0});
    const auto converted =
        testing_support::Run({(prefix / "bin/zelvane").string(), "--batch", "--output-folder", (work / "out").string(),
                              clip.string()},
                             {{"ZELVANE_HOME", (work / "home").string()}});
    EXPECT_EQ(converted.exitCode, 0) << converted.out << converted.err;
    // An ASSERT returns from this function, so a missing output is not probed and the later checks
    // are skipped.
    ASSERT_TRUE(fs::exists(work / "out/clip.mp4")) << converted.out << converted.err;
    EXPECT_TRUE(testing_support::Probe(work / "out/clip.mp4").video.has_value());

    EXPECT_EQ(platform::HelpPageIn((prefix / "bin").string()), (prefix / "share/zelvane/help/index.html").string());

    const auto validated =
        testing_support::Run({"desktop-file-validate", (prefix / "share/applications/zelvane.desktop").string()});
    EXPECT_EQ(validated.exitCode, 0) << validated.out << validated.err;
}

testing_support::RunResult InstallScript(const fs::path& prefix, std::vector<std::string> arguments) {
    // The script path and --prefix go first, so callers pass only the rest, e.g. {"--uninstall"}
    // runs install.sh --prefix <prefix> --uninstall.
    arguments.insert(arguments.begin(), {kInstallScript.string(), "--prefix", prefix.string()});
    return testing_support::Run(arguments);
}

TEST(InstallTest, CMakeInstallInstallsAWorkingConverter) {
    TempFolder prefix;
    const auto installed =
        testing_support::Run({CMAKE_PROGRAM, "--install", ZELVANE_BUILD_DIR, "--prefix", prefix.Path().string()});
    ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;

    // cmake --install writes no manifest, so the plain expected set must match exactly.
    EXPECT_EQ(FilesBelow(prefix.Path()), ExpectedFiles());
    ExpectWorkingInstallation(prefix.Path());
}

TEST(InstallTest, InstallScriptInstallsTheSameFilesAndUninstallsExactlyThem) {
    TempFolder prefix;
    // Someone else's entry, in a folder that was there before.
    fs::create_directories(prefix / "share/applications");
    testing_support::WriteText(prefix / "share/applications/other.desktop", "");

    // Installs twice, first with X86 and then with no argument, so the second run installs over
    // the first; the file set must be the same after each run.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"X86"}, std::vector<std::string>{}}) {
        const auto installed = InstallScript(prefix.Path(), arguments);
        ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
        EXPECT_EQ(FilesBelow(prefix.Path()), ExpectedFilesWith(kManifest, "share/applications/other.desktop"));
    }
    ExpectWorkingInstallation(prefix.Path());

    const auto removed = InstallScript(prefix.Path(), {"--uninstall"});
    ASSERT_EQ(removed.exitCode, 0) << removed.out << removed.err;
    EXPECT_EQ(FilesBelow(prefix.Path()), std::set<std::string>{"share/applications/other.desktop"});
    // share and share/applications survive only because they held a foreign file beforehand; every
    // other folder the install made must be gone.
    EXPECT_EQ(FoldersBelow(prefix.Path()), (std::set<std::string>{"share", "share/applications"}));
}

TEST(InstallTest, UninstallRemovesThePrefixFolderTheInstallMade) {
    // A bundle of stand-ins: only the script's own work is looked at.
    TempFolder bundle;
    fs::copy_file(kInstallScript, bundle / "install.sh");
    for (const char* file : {"zelvane", "kestrava", "zelvane.desktop", "example.orvelle.Zelvane.metainfo.xml",
                             "man/man1/zelvane.1.gz", "man/man1/kestrava.1.gz", "help/index.html",
                             "icons/hicolor/a.png"}) {
        fs::create_directories((bundle / file).parent_path());
        testing_support::WriteText(bundle / file, "stand-in");
    }
    TempFolder place;
    // Once with no prefix folder beforehand and once with an empty one: uninstalling must remove
    // the prefix only when the install created it.
    for (const bool prefixWasThere : {false, true}) {
        SCOPED_TRACE(prefixWasThere);
        const fs::path prefix = place / "prefix";
        if (prefixWasThere) fs::create_directory(prefix);
        const auto installed = testing_support::Run({(bundle / "install.sh").string(), "--prefix", prefix.string()});
        ASSERT_EQ(installed.exitCode, 0) << installed.err;
        const auto removed =
            testing_support::Run({(bundle / "install.sh").string(), "--prefix", prefix.string(), "--uninstall"});
        ASSERT_EQ(removed.exitCode, 0) << removed.err;
        EXPECT_EQ(fs::exists(prefix), prefixWasThere);
        // Clears the prefix so the next case starts with it absent or freshly made.
        fs::remove_all(prefix);
    }
}

TEST(InstallTest, InstallScriptRefusesWhatItCannotDoAndTouchesNothing) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* says;
    };
    // Each case gives the expected exit code and a phrase from stderr: 1 for uninstalling where
    // nothing is installed, and 2 for usage errors such as two architectures, an unknown flag, or
    // a trailing --prefix with no value.
    const Case cases[] = {
        {{"--uninstall"}, 1, "no Zelvane installed"},
        {{"X86", "XP32"}, 2, "usage:"},
        {{"--force"}, 2, "usage:"},
        {{"X86", "--prefix"}, 2, "usage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        TempFolder prefix;
        const auto result = InstallScript(prefix.Path(), c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // Each case gets a fresh, empty prefix, and it must still be empty after the refusal.
        EXPECT_TRUE(fs::is_empty(prefix.Path()));
    }
}

TEST(InstallTest, DebianPackageHoldsAWorkingConverterAndNamesItsLibraries) {
    TempFolder output;
    const install_tests::DebianPackage made = install_tests::MakeDebianPackage(output.Path());
    ASSERT_FALSE(made.file.empty()) << made.log;
    const std::string package = made.file.string();

    const auto depends = testing_support::Run({"dpkg-deb", "--field", package, "Depends"});
    // A name only has to appear somewhere in the Depends field, so any version constraint or
    // alternative written around it does not matter.
    for (const char* library : {"libavcodec", "libavformat", "libavfilter", "libqt6widgets6", "libsdl2", "libdvdread",
                                "qt6-qpa-plugins"})
        EXPECT_NE(depends.out.find(library), std::string::npos) << library << " missing from " << depends.out;

    const fs::path root = output / "root";
    ASSERT_TRUE(install_tests::ExtractPackage(made.file, root));
    // Debian asks every package for its copyright file and changelog.
    std::set<std::string> packaged = {"usr/share/doc/zelvane/copyright", "usr/share/doc/zelvane/changelog.gz"};
    // The package installs under /usr, so every expected path is prefixed with usr/.
    for (const std::string& file : ExpectedFiles()) packaged.insert("usr/" + file);
    EXPECT_EQ(FilesBelow(root), packaged);
    // The extracted tree is treated as a prefix, so the packaged programs are run in place.
    ExpectWorkingInstallation(root / "usr");
}

}  // namespace
