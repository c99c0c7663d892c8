// FIFOs and other special files where the engine expects a source or an
// exchange file: the engine never waits on them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>

#include "BackgroundProcess.h"
#include "EngineRun.h"
#include "MediaFixtures.h"
#include "TempFolder.h"
#include "contract/ExchangeRecords.h"

namespace kestrava_tests {
namespace {

using namespace std::chrono_literals;
using testing_support::TempFolder;

constexpr char kIdentify[] = " -vo null -nosound -identify";
constexpr char kMp3Codecs[] = " -srate 44100 -ovc frameno -oac mp3lame -of rawaudio -o ";

// A run that would wait on a FIFO is ended when the bound passes.
std::optional<int> RunBounded(const std::vector<std::string>& argv) {
    testing_support::BackgroundProcess engine(argv);
    if (!engine.Started()) return std::nullopt;
    return engine.Wait(20s);
}

struct SourceRun {
    const char* name;
    const char* options;   // the output path follows
};

void PrintTo(const SourceRun& c, std::ostream* out) { *out << c.name; }

const SourceRun kSourceRuns[] = {
    {"Identify", kIdentify},
    {"Convert", kMp3Codecs},
};

class SpecialSourceTest : public testing::TestWithParam<SourceRun> {
protected:
    std::string Options() const {
        const std::string options = GetParam().options;
        return options.ends_with("-o ") ? options + (folder_ / "out.mp3").string() : options;
    }
    TempFolder folder_;
};

TEST_P(SpecialSourceTest, FifoFailsAtOnceSayingWhat) {
    const auto fifo = folder_ / "clip.avi";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto exitCode = RunBounded(EngineArguments(fifo, Options(), folder_.Path()));
    ASSERT_TRUE(exitCode.has_value()) << "the engine waits on the FIFO";
    EXPECT_EQ(*exitCode, 1);
    const auto result = RunEngine(fifo, Options(), folder_.Path());
    EXPECT_TRUE(FailedWithOneLine(result)) << result.err;
    EXPECT_EQ(result.err, "kestrava: cannot open \"" + fifo.string() + "\": it is a FIFO\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out.mp3"));
}

TEST_P(SpecialSourceTest, CharacterDeviceAndFolderAreRefused) {
    for (const std::string& source : {std::string("/dev/zero"), folder_.Path().string()}) {
        const auto exitCode = RunBounded(EngineArguments(source, Options(), folder_.Path()));
        ASSERT_TRUE(exitCode.has_value()) << source;
        EXPECT_EQ(*exitCode, 1) << source;
        const auto result = RunEngine(source, Options(), folder_.Path());
        EXPECT_TRUE(FailedWithOneLine(result)) << result.err;
        EXPECT_NE(result.err.find(source.starts_with("/dev") ? "a character device" : "a folder"), std::string::npos)
            << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, SpecialSourceTest, testing::ValuesIn(kSourceRuns),
                         [](const auto& info) { return std::string(info.param.name); });

class FifoExchangeFileTest : public testing::TestWithParam<const char*> {};

// The converter's Run is the default, so a FIFO at vctrl.dat changes
// nothing; the records the engine writes replace a FIFO through a rename.
TEST_P(FifoExchangeFileTest, DoesNotHoldTheEngine) {
    TempFolder folder;
    const auto source = testing_support::MakeClip(folder.Path(), {"clip.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 1.0});
    for (const std::string& options : {std::string(kIdentify), kMp3Codecs + (folder / "out.mp3").string()}) {
        const auto fifo = folder / GetParam();
        std::filesystem::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const auto exitCode = RunBounded(EngineArguments(source, options, folder.Path()));
        ASSERT_TRUE(exitCode.has_value()) << "the engine waits on " << GetParam() << " with" << options;
        EXPECT_EQ(*exitCode, 0) << options;
    }
    EXPECT_GT(testing_support::Probe(folder / "out.mp3").duration, 0.8);
}

INSTANTIATE_TEST_SUITE_P(Files, FifoExchangeFileTest,
                         testing::Values(exchange::kControlFileName, exchange::kProgressFileName,
                                         exchange::kVideoInfoFileName),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace kestrava_tests
