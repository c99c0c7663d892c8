// Encoder settings at the very edges the command-line checks let through:
// the encoders open with each of them and the run writes its file, so no
// accepted value fails at an encoder's door.
#include <gtest/gtest.h>

#include <sstream>

#include "EngineRun.h"
#include "MediaFixtures.h"
#include "contract/Request.h"
#include "TempFolder.h"

namespace kestrava_tests {
namespace {

using testing_support::TempFolder;

struct EdgeCase {
    const char* name;
    const char* options;
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

const char kVideoOnly[] = " -nosound -ovc lavc -vf scale=160:120 -of lavf -lavfopts format=mp4 -lavcopts ";
const char kMp3[] = " -ovc frameno -oac mp3lame -of rawaudio ";
const char kAac[] = " -ovc frameno -oac lavc -of rawaudio ";

const EdgeCase kEdges[] = {
    {"LowestH264Level", "vcodec=h264:level=9"},
    {"HighestH264Level", "vcodec=h264:level=62"},
    {"H264QuantizersCrossed", "vcodec=h264:vqmin=69:vqmax=1"},
    {"H264LowestRates", "vcodec=h264:vbitrate=1:vrc_maxrate=1:vratetol=1:keyint=1"},
    {"Mpeg4HighestMinimumQuantizer", "vcodec=mpeg4:vqmin=31:vqmax=31"},
    {"Mpeg4WidestQuantizers", "vcodec=mpeg4:vqmin=1:vqmax=69"},
    {"Mpeg4MaximumRateAtTheBitRate", "vcodec=mpeg4:vbitrate=1000000:vrc_maxrate=1000000"},
    {"Mpeg4LastComparisons", "vcodec=mpeg4:mbd=2:cmp=15:subcmp=15"},
    {"Mp3HighestRateAtTheLowestSampleRate", "-lameopts cbr:br=640:mode=3 -srate 8000"},
    {"Mp3LowestRateAtTheHighestSampleRate", "-lameopts cbr:br=8:mode=0 -srate 192000"},
    {"AacLowestRateAtTheHighestSampleRate", "-lavcopts acodec=aac:abitrate=8 -srate 192000"},
    {"AacHighestRateAtTheLowestSampleRate", "-lavcopts acodec=aac:abitrate=640 -srate 8000"},
    {"LoudestVolume", "-lameopts cbr:br=128 -af volume=+60db:sc"},
    {"QuietestVolume", "-lameopts cbr:br=128 -af volume=-200db:sc"},
};

std::string Options(const EdgeCase& c) {
    const std::string settings = c.options;
    if (settings.starts_with("vcodec")) return kVideoOnly + settings;
    return (settings.starts_with("-lameopts") ? kMp3 : kAac) + settings;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

class SettingBoundsTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(SettingBoundsTest, AcceptedEdgeConverts) {
    TempFolder folder;
    const auto source =
        testing_support::MakeClip(folder.Path(), {"source.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 0.5});
    const auto output = folder / "out.media";
    const std::string options = Options(GetParam()) + " -o " + output.string();
    std::vector<std::string> arguments = Words(options);
    arguments.insert(arguments.begin(), source.string());
    ASSERT_EQ(kestrava::RequestRefusal(arguments), std::nullopt) << options;

    const auto result = RunEngine(source, options, folder.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_GT(std::filesystem::file_size(output), 0u);
}

INSTANTIATE_TEST_SUITE_P(Edges, SettingBoundsTest, testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrava_tests
