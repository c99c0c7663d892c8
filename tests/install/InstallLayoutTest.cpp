/*
 * Checks where platform::HelpPageIn looks for the help page, starting from a program's bin folder.
 * Each row builds a layout in a fresh temporary folder: a page beside the program, one under
 * share/zelvane, both, and neither. A second test runs the lookup against the real build bundle.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FileText.h"
#include "TempFolder.h"
#include "platform/InstallLayout.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBeside = "prefix/bin/help/index.html";
constexpr const char* kShared = "prefix/share/zelvane/help/index.html";

TEST(InstallLayoutTest, FindsTheHelpPageBesideTheProgramBeforeTheInstalledOne) {
    struct Case {
        const char* name;
        std::vector<const char*> pages;
        const char* found;  // "" for none
    };
    const Case cases[] = {
        {"beside the program", {kBeside}, kBeside},
        {"installed under share", {kShared}, kShared},
        {"both", {kBeside, kShared}, kBeside},
        {"neither", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder root;
        // The bin folder exists in every case, even when there is no page, so HelpPageIn is always
        // given a real program folder.
        fs::create_directories(root / "prefix/bin");
        for (const char* page : c.pages) {
            fs::create_directories((root / page).parent_path());
            testing_support::WriteText(root / page, "<html></html>");
        }
        // An empty found string means no page is expected, so the expected result is an empty
        // string rather than the bare root path.
        const std::string expected = *c.found ? (root / c.found).string() : "";
        EXPECT_EQ(platform::HelpPageIn((root / "prefix/bin").string()), expected);
    }
}

TEST(InstallLayoutTest, TheBuildPutsTheHelpPageBesideThePrograms) {
    EXPECT_EQ(platform::HelpPageIn(ZELVANE_BUNDLE_DIR), fs::path(ZELVANE_BUNDLE_DIR) / "help/index.html");
}

}  // namespace
