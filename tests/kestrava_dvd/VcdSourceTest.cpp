// vcd:// sources on a raw video CD image (2352-byte mode 2 sectors and its
// .cue sheet) made at test time.
#include "FileText.h"
#include "KestravaExchange.h"
#include "MediaFixtures.h"
#include "Subprocess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testing_support::RunResult;
using testing_support::TempFolder;
namespace fs = std::filesystem;

constexpr double kSeconds = 2.0;
// Ten empty sectors come before track 2. The cue sheet's INDEX 01 00:00:10 is ten frames at 75 per
// second, so it must change whenever this does.
constexpr int kDataTrackSectors = 10;
// This is the number of user-data bytes in a 2352-byte mode 2 form 2 sector.
constexpr std::size_t kPayload = 2324;

class VcdSourceTest : public testing::Test {
protected:
    void SetUp() override {
        const fs::path mpeg = folder_ / "track.mpg";
        // Makes a PAL VCD stream: a 352x288 test pattern at 25 fps with a sine tone. If this
        // fails, the ASSERT stops the test in SetUp.
        RunResult made = testing_support::Run(
            {"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
             "testsrc=size=352x288:rate=25:duration=" + std::to_string(kSeconds), "-f", "lavfi", "-i",
             "sine=duration=" + std::to_string(kSeconds), "-target", "pal-vcd", mpeg.string()});
        ASSERT_EQ(made.exitCode, 0) << made.err;

        // Track 1 (the disc's data track) is empty sectors; track 2 follows.
        const std::string dataTrack(kDataTrackSectors * kPayload, '\0');
        // ReadText loads the MPEG file's bytes whole.
        const std::string videoTrack = testing_support::ReadText(mpeg);
        // Each payload goes through VideoCdSectors, and the two results are joined into one image,
        // with the data track first.
        testing_support::WriteText(folder_ / "disc.bin", testing_support::VideoCdSectors(dataTrack) +
                                                             testing_support::VideoCdSectors(videoTrack));
        testing_support::WriteText(folder_ / "disc.cue", "FILE \"disc.bin\" BINARY\n"
                                                         "  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n"
                                                         "  TRACK 02 MODE2/2352\n    INDEX 01 00:00:10\n");
    }

    // -cdrom-device names either the sheet or the bare image. The drive table is set empty here as
    // well.
    RunResult Identify(const std::string& source, const std::string& device) {
        return testing_support::Run({KESTRAVA_PATH, source, "-cdrom-device", device, "-vo", "null", "-nosound",
                                     "-identify", "-currentfolder", exchange_.Slash()},
                                    {{"ZELVANE_DVD_DRIVES", ""}});
    }

    TempFolder folder_;
    TempFolder exchange_;
};

TEST_F(VcdSourceTest, TrackTwoOfARawImageIsIdentified) {
    // The run must succeed both when the sheet is the device and when the bare image is.
    for (const char* device : {"disc.cue", "disc.bin"}) {
        RunResult run = Identify("vcd://2", (folder_ / device).string());
        ASSERT_EQ(run.exitCode, 0) << device << ": " << run.err;
        auto info = testing_support::ReadEngineVideoInfo(exchange_.Path());
        ASSERT_TRUE(info) << device;
        EXPECT_NEAR(info->duration, kSeconds, 0.2) << device;
        EXPECT_EQ(info->height, 288) << device;
        // The record is removed so that the next device is checked only against the record its own
        // run wrote.
        fs::remove(exchange_ / exchange::kVideoInfoFileName);
    }
}

TEST_F(VcdSourceTest, AnUnreadableTrackEndsWithOneClearLine) {
    // This copy of the image has no alone.cue beside it.
    fs::copy_file(folder_ / "disc.bin", folder_ / "alone.bin");
    // Opening a FIFO for reading blocks until a writer appears, so the engine has to refuse this
    // one without waiting on it.
    ASSERT_EQ(::mkfifo((folder_ / "fifo.cue").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"vcd://3", "disc.cue"},        // no such track
        {"vcd://2", "missing.cue"},     // no sheet
        {"vcd://2", "alone.bin"},       // an image without its sheet
        {"vcd://2", "track.mpg"},       // neither a device nor an image
        {"vcd://2", "fifo.cue"},        // a FIFO, which must not be waited on
    };
    for (const auto& [source, device] : cases) {
        RunResult run = Identify(source, (folder_ / device).string());
        EXPECT_NE(run.exitCode, 0) << source << " " << device;
        // Each refusal must name the video CD in its single line.
        EXPECT_NE(run.err.find("video CD"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(fs::exists(exchange_ / exchange::kVideoInfoFileName));
    }
}

}  // namespace
