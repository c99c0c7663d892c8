// The package and what it installs, as the desktop's and Debian's own tools
// judge them: lintian, the AppStream validator and groff's manual-page
// warnings. A check whose tool is missing is skipped. Also: the manual pages
// describe every option the programs take, and every release record names
// the project's version.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "DebianPackage.h"
#include "FileText.h"
#include "Subprocess.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

using testing_support::TempFolder;

namespace {

const fs::path kSource = ZELVANE_SOURCE_DIR;
const fs::path kBundle = ZELVANE_BUNDLE_DIR;
constexpr const char* kMetainfo = "example.orvelle.Zelvane.metainfo.xml";
constexpr const char* kManualPages[] = {"zelvane.1", "kestrava.1"};

bool ToolInstalled(const std::string& tool) {
    return testing_support::Run({"sh", "-c", "command -v \"$0\"", tool}).exitCode == 0;
}

// The text of a gzip file.
std::string Decompressed(const fs::path& file) { return testing_support::Run({"gzip", "-dc", file.string()}).out; }

// The first submatch of the first match of `pattern` in `text`; empty when
// there is none.
std::string FirstCapture(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "";
}

// The first submatch of every match of `pattern` in `text`.
std::set<std::string> Captures(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex expression(pattern, std::regex::multiline);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression); match != std::sregex_iterator();
         ++match)
        found.insert((*match)[1].str());
    return found;
}

// A manual page's source as its reader sees the words: without font changes,
// zero-width escapes and escaped minus signs.
std::string ReadableManualPage(const char* page) {
    std::string text = testing_support::ReadText(kSource / "resources/man" / page);
    text = std::regex_replace(text, std::regex(R"re(\\f[BIRP])re"), "");
    text = std::regex_replace(text, std::regex(R"re(\\[&%])re"), "");
    return std::regex_replace(text, std::regex(R"re(\\-)re"), "-");
}

// The names of `names` (letters, digits, '_' and '-') that `text` does not
// hold as whole words.
std::vector<std::string> Missing(const std::set<std::string>& names, const std::string& text) {
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        const std::regex word("(^|[^A-Za-z0-9_-])" + name + "($|[^A-Za-z0-9_])");
        if (!std::regex_search(text, word)) missing.push_back(name);
    }
    return missing;
}

TEST(PackageChecksTest, LintianFindsNoErrorOrWarningInThePackage) {
    if (!ToolInstalled("lintian")) GTEST_SKIP() << "lintian is not installed";
    TempFolder output;
    const install_tests::DebianPackage made = install_tests::MakeDebianPackage(output.Path());
    ASSERT_FALSE(made.file.empty()) << made.log;

    const auto linted = testing_support::Run({"lintian", "--fail-on", "error,warning", made.file.string()});
    EXPECT_EQ(linted.exitCode, 0) << linted.out << linted.err;
}

TEST(PackageChecksTest, InstalledMetadataAndManualPagesPassTheirValidators) {
    for (const char* tool : {"appstreamcli", "groff"})
        if (!ToolInstalled(tool)) GTEST_SKIP() << tool << " is not installed";
    TempFolder output;
    const install_tests::DebianPackage made = install_tests::MakeDebianPackage(output.Path());
    ASSERT_FALSE(made.file.empty()) << made.log;
    const fs::path usr = output / "root/usr";
    ASSERT_TRUE(install_tests::ExtractPackage(made.file, output / "root"));

    const auto validated =
        testing_support::Run({"appstreamcli", "validate", "--no-net", (usr / "share/metainfo" / kMetainfo).string()});
    EXPECT_EQ(validated.exitCode, 0) << validated.out << validated.err;
    // With the tree around it: the desktop entry it names as its launcher is there.
    const auto validatedTree =
        testing_support::Run({"appstreamcli", "validate-tree", "--no-net", (output / "root").string()});
    EXPECT_EQ(validatedTree.exitCode, 0) << validatedTree.out << validatedTree.err;

    for (const char* page : kManualPages) {
        SCOPED_TRACE(page);
        const fs::path installed = usr / "share/man/man1" / (std::string(page) + ".gz");
        const auto formatted =
            testing_support::Run({"sh", "-c", "gzip -dc \"$0\" | groff -man -ww -z", installed.string()});
        EXPECT_EQ(formatted.exitCode, 0);
        EXPECT_EQ(formatted.err, "");
    }
}

TEST(PackageChecksTest, EveryReleaseRecordNamesTheProjectVersion) {
    const std::string version = ZELVANE_VERSION;
    const std::string metainfo = testing_support::ReadText(kBundle / kMetainfo);
    EXPECT_EQ(FirstCapture(metainfo, R"re(<releases>\s*<release version="([^"]+)")re"), version) << metainfo;

    const std::string changelog = Decompressed(fs::path(ZELVANE_BUILD_DIR) / "debian/changelog.gz");
    EXPECT_TRUE(changelog.starts_with("zelvane (" + version + ") ")) << changelog;

    for (const char* page : kManualPages) {
        const std::string text = Decompressed(kBundle / "man/man1" / (std::string(page) + ".gz"));
        EXPECT_NE(text.find("\"Zelvane " + version + "\""), std::string::npos) << page;
    }
}

TEST(PackageChecksTest, ManualPagesDescribeEveryOptionAndProfile) {
    const auto help = testing_support::Run({(kBundle / "zelvane").string(), "--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    const std::string converterPage = ReadableManualPage("zelvane.1");
    const std::set<std::string> batchOptions = Captures(help.out, R"re((?:^|\s)(--[a-z][a-z-]*))re");
    EXPECT_GE(batchOptions.size(), 4u) << help.out;
    EXPECT_EQ(Missing(batchOptions, converterPage), std::vector<std::string>{});
    // The profiles, as the help lists them under --profile: "  N  name".
    const std::set<std::string> profiles = Captures(help.out, R"re(^ {20,}\d+  (.+)$)re");
    EXPECT_GE(profiles.size(), 4u) << help.out;
    for (const std::string& profile : profiles)
        EXPECT_NE(converterPage.find("\\(lq" + profile + "\\(rq"), std::string::npos) << profile;

    const std::string enginePage = ReadableManualPage("kestrava.1");
    const std::string options = testing_support::ReadText(kSource / "src/contract/CommandLine.cpp");
    const std::set<std::string> engineOptions = Captures(options, R"re((?:Value|Flag)\("(-[a-z-]+)")re");
    EXPECT_GE(engineOptions.size(), 20u);
    EXPECT_EQ(Missing(engineOptions, enginePage), std::vector<std::string>{});
    const std::string settings = testing_support::ReadText(kSource / "src/contract/CodecSettings.cpp");
    const std::set<std::string> settingKeys = Captures(settings, R"re(^\s*\{"(-?[a-z_0-9]+)", k)re");
    EXPECT_GE(settingKeys.size(), 20u);
    EXPECT_EQ(Missing(settingKeys, enginePage), std::vector<std::string>{});
    const std::string filters = testing_support::ReadText(kSource / "src/contract/FilterSpecs.cpp");
    const std::set<std::string> filterNames = Captures(filters, R"re(\{"([a-z]+)", Parse)re");
    EXPECT_GE(filterNames.size(), 7u);
    EXPECT_EQ(Missing(filterNames, enginePage), std::vector<std::string>{});
}

}  // namespace
