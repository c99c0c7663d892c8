// Picture sizes and frame rates at the edges of what the video encoders
// take: the command-line checks refuse what an encoder would, and nothing
// it would take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/Request.h"

namespace kestrava {
namespace {

std::optional<std::string> RefusalOfJob(const std::string& codec, const std::vector<std::string>& extra) {
    std::vector<std::string> arguments = {"in.avi",  "-nosound", "-ovc", "lavc", "-lavcopts", "vcodec=" + codec,
                                          "-of",     "lavf",     "-o",   "out.mp4"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RequestRefusal(arguments);
}

struct LimitCase {
    const char* codec;
    std::vector<std::string> options;
    const char* refusal;  // nullptr: accepted
};

TEST(VideoLimitsTest, PictureSidesAndFrameRatesAtTheEdges) {
    const LimitCase cases[] = {
        {"mpeg4", {"-vf", "scale=2:2"}, nullptr},
        {"mpeg4", {"-vf", "scale=8191:-2"}, nullptr},
        {"mpeg4", {"-vf", "scale=1:1"}, "unusable picture width 1: the mpeg4 encoder takes 2 to 8191"},
        {"mpeg4", {"-vf", "scale=320:8192"}, "unusable picture height 8192: the mpeg4 encoder takes 2 to 8191"},
        {"mpeg4", {"-vf", "expand=1:1:-1:-1:1"}, "unusable picture width 1: the mpeg4 encoder takes 2 to 8191"},
        // The last filter that sets the size decides.
        {"mpeg4", {"-vf", "scale=1:1,harddup,expand=320:240:-1:-1:1"}, nullptr},
        {"mpeg4", {"-vf", "expand=320:240,scale=9000:-2"}, "unusable picture width 9000: the mpeg4 encoder takes 2 to 8191"},
        {"h264", {"-vf", "scale=16384:16"}, nullptr},
        {"h264", {"-vf", "scale=16:1"}, "unusable picture height 1: the h264 encoder takes 2 to 16384"},
        {"mpeg4", {"-ofps", "120"}, nullptr},
        {"mpeg4", {"-ofps", "1/65535"}, nullptr},
        {"h264", {"-ofps", "121"}, "unusable value \"121\" for -ofps"},
        {"h264", {"-ofps", "1000000/1"}, "unusable value \"1000000/1\" for -ofps"},
        {"mpeg4", {"-ofps", "1/65536"}, "unusable value \"1/65536\" for -ofps"},
    };
    for (const LimitCase& c : cases) {
        const auto refusal = RefusalOfJob(c.codec, c.options);
        if (c.refusal)
            EXPECT_EQ(refusal, std::string(c.refusal)) << c.codec << " " << c.options.back();
        else
            EXPECT_EQ(refusal, std::nullopt) << c.codec << " " << c.options.back();
    }
}

// Playing draws no encoder in, so only the frame rate's bounds apply there.
TEST(VideoLimitsTest, PlaybackTakesAnyPictureSize) {
    const std::vector<std::string> play = {"in.avi", "-vf", "scale=1:1", "-wid", "7"};
    EXPECT_EQ(RequestRefusal(play), std::nullopt);
}

}  // namespace
}  // namespace kestrava
