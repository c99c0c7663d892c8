// Where the engine writes: a temporary file it creates itself beside the
// target, whatever already lies there and however long the target's name,
// and never the source.
#include <gtest/gtest.h>

#include <set>

#include "EngineRun.h"
#include "FileText.h"
#include "MediaFixtures.h"
#include "TempFolder.h"

namespace kestrava_tests {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;


std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

class OutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        source_ = testing_support::MakeClip(folder_.Path(), {"clip.avi", {"-c:v", "mpeg4", "-c:a", "mp3"}, 1.0});
        sourceBytes_ = testing_support::ReadText(source_);
    }

    // The folder holds what it held before plus `added`, and the source is whole.
    void ExpectOnly(const std::set<std::string>& added) {
        std::set<std::string> expected = before_;
        expected.insert(added.begin(), added.end());
        EXPECT_EQ(Names(folder_.Path()), expected);
        EXPECT_TRUE(testing_support::ReadText(source_) == sourceBytes_) << "the source was changed";
    }

    void NoteFolder() { before_ = Names(folder_.Path()); }

    TempFolder folder_;
    fs::path source_;
    std::string sourceBytes_;
    std::set<std::string> before_;
};

struct PlantedPart {
    const char* name;
    void (*plant)(const fs::path& source, const fs::path& part);
};

void PrintTo(const PlantedPart& c, std::ostream* out) { *out << c.name; }

const PlantedPart kPlantedParts[] = {
    {"SymbolicLinkToTheSource", [](const fs::path& source, const fs::path& part) { fs::create_symlink(source, part); }},
    {"HardLinkToTheSource", [](const fs::path& source, const fs::path& part) { fs::create_hard_link(source, part); }},
    {"LeftoverFile", [](const fs::path&, const fs::path& part) { testing_support::WriteText(part, "left over"); }},
    {"DanglingLink", [](const fs::path& source, const fs::path& part) { fs::create_symlink(source.string() + ".gone", part); }},
};

class PlantedPartTest : public OutputFileTest, public testing::WithParamInterface<PlantedPart> {};

// Whatever lies at OUT.part is neither written through nor removed.
TEST_P(PlantedPartTest, IsLeftAloneAndTheOutputIsWhole) {
    const fs::path output = folder_ / "clip.mp4";
    const fs::path part = output.string() + ".part";
    GetParam().plant(source_, part);
    const std::string partTarget = fs::is_symlink(part) ? fs::read_symlink(part).string() : "";
    NoteFolder();

    const auto result = RunEngine(source_, kMp4Preset + " -o " + output.string(), folder_.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto facts = testing_support::Probe(output);
    EXPECT_TRUE(facts.video && facts.audio);
    EXPECT_NEAR(facts.duration, 1.0, 0.2);
    ExpectOnly({"clip.mp4", "vprog.dat"});
    if (!partTarget.empty()) {
        EXPECT_EQ(fs::read_symlink(part).string(), partTarget);
    }
}

INSTANTIATE_TEST_SUITE_P(Plants, PlantedPartTest, testing::ValuesIn(kPlantedParts),
                         [](const auto& info) { return std::string(info.param.name); });

// A name of up to 255 bytes is a name the file system takes: the temporary
// name must fit beside it. One byte more fails at once with the system's reason.
TEST_F(OutputFileTest, LongestNamesConvertAndLongerOnesSayWhy) {
    NoteFolder();
    for (const std::size_t length : {251, 255}) {
        const std::string name = std::string(length - 4, 'n') + ".mp3";
        const auto result = RunEngine(source_, kPlainMp3Codecs + " -o " + (folder_ / name).string(), folder_.Path());
        EXPECT_EQ(result.exitCode, 0) << length << ": " << result.err;
        EXPECT_GT(testing_support::Probe(folder_ / name).duration, 0.8) << length;
        fs::remove(folder_ / name);
    }
    // Two-byte letters cut where the temporary name is shortened.
    std::string wide;
    while (wide.size() < 250) wide += "\xc3\xa9";
    const auto result = RunEngine(source_, kPlainMp3Codecs + " -o " + (folder_ / (wide + ".mp3")).string(), folder_.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    fs::remove(folder_ / (wide + ".mp3"));

    const std::string tooLong = std::string(252, 'n') + ".mp3";
    const auto refused = RunEngine(source_, kPlainMp3Codecs + " -o " + (folder_ / tooLong).string(), folder_.Path());
    EXPECT_TRUE(FailedWithOneLine(refused)) << refused.err;
    EXPECT_NE(refused.err.find("File name too long"), std::string::npos) << refused.err;
    ExpectOnly({"vprog.dat"});
}

// The rename at the end fails when a folder holds the target's name: the
// system's reason is passed on and the temporary file goes.
TEST_F(OutputFileTest, FailedRenameSaysWhyAndLeavesNoFile) {
    const fs::path output = folder_ / "taken.mp3";
    fs::create_directory(output);
    testing_support::WriteText(output / "inside.txt", "kept");
    NoteFolder();
    const auto result = RunEngine(source_, kPlainMp3Codecs + " -o " + output.string(), folder_.Path());
    EXPECT_TRUE(FailedWithOneLine(result)) << result.err;
    EXPECT_EQ(result.err, "kestrava: cannot write \"" + output.string() + "\": Is a directory\n");
    ExpectOnly({"vprog.dat"});
    EXPECT_EQ(testing_support::ReadText(output / "inside.txt"), "kept");
}

struct SourceAsOutput {
    const char* name;
    std::string (*output)(const fs::path& folder, const fs::path& source);
};

void PrintTo(const SourceAsOutput& c, std::ostream* out) { *out << c.name; }

const SourceAsOutput kSourcesAsOutput[] = {
    {"SamePath", [](const fs::path&, const fs::path& source) { return source.string(); }},
    {"ThroughDotDot", [](const fs::path& folder, const fs::path& source) {
         fs::create_directory(folder / "sub");
         return (folder / "sub" / ".." / "." / source.filename()).string();
     }},
    {"SymbolicLink", [](const fs::path& folder, const fs::path& source) {
         fs::create_symlink(source, folder / "link.avi");
         return (folder / "link.avi").string();
     }},
    {"HardLink", [](const fs::path& folder, const fs::path& source) {
         fs::create_hard_link(source, folder / "hard.avi");
         return (folder / "hard.avi").string();
     }},
};

class SourceAsOutputTest : public OutputFileTest, public testing::WithParamInterface<SourceAsOutput> {};

TEST_P(SourceAsOutputTest, IsRefusedBeforeAnythingIsWritten) {
    const std::string output = GetParam().output(folder_.Path(), source_);
    NoteFolder();
    for (const std::string& options : {kPlainMp3Codecs, kMp4Preset}) {
        const auto result = RunEngine(source_, options + " -o " + output, folder_.Path());
        EXPECT_TRUE(FailedWithOneLine(result)) << result.err;
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "kestrava: cannot write \"" + output + "\": it is the source\n");
        ExpectOnly({});
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SourceAsOutputTest, testing::ValuesIn(kSourcesAsOutput),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrava_tests
