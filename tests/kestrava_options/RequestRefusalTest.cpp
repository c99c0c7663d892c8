// The engine's verdict on a whole command line, as the converter asks for it
// before a run: accepted lines give nothing, refused ones the engine's reason.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "contract/Request.h"

namespace kestrava {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::optional<std::string> Refusal(const std::string& line) { return RequestRefusal(Words(line)); }

const char kMp4Job[] =
    "in.avi -srate 44100 -vf scale=320:-2,harddup,expand=320:240:-1:-1:1 -oac lavc -ovc lavc "
    "-lavcopts acodec=aac:abitrate=128:vcodec=mpeg4:vbitrate=1200:vglobal=1:aglobal=1 -ffourcc mp4v "
    "-of lavf -lavfopts format=mp4 -o /out/in.mp4 -currentfolder /tmp/x/";

TEST(RequestRefusalTest, ConverterCommandLinesAreAccepted) {
    for (const char* line : {
             kMp4Job,
             "in.avi -srate 44100 -ovc frameno -oac mp3lame -lameopts cbr:br=128:mode=0 -of rawaudio -o /out/in.mp3",
             "in.avi -vo null -nosound -identify -currentfolder /tmp/x/",
             "dvd://2 -dvd-device /media/disc -aid 128 -chapter 1-3 -slave -wid 12345 -colorkey 0x000102",
         })
        EXPECT_EQ(Refusal(line), std::nullopt) << line;
    // The phone profiles: the picture scaled into its box, High profile.
    EXPECT_EQ(Refusal("in.avi -srate 44100 -vf scale=1280:720:fit,harddup -oac lavc -ovc lavc -lavcopts "
                      "profile=high:level=31:keyint=250:vcodec=h264:vbitrate=2500:acodec=aac:abitrate=160 "
                      "-of lavf -lavfopts format=mp4 -o /out/in.mp4"),
              std::nullopt);
    // Half a picture's time at 0.1 frames per second gives one picture.
    EXPECT_EQ(Refusal(std::string(kMp4Job) + " -ofps 0.1 -endpos 5"), std::nullopt);
}

TEST(RequestRefusalTest, RefusedLinesGiveTheEnginesReason) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kMp4Job) + " -ss soon", "unusable value \"soon\" for -ss"},
        {std::string(kMp4Job) + " -bogus", "unknown option or extra argument \"-bogus\""},
        {std::string(kMp4Job) + " -vf blur=3", "unknown filter \"blur\""},
        {std::string(kMp4Job) + " -srate", "option -srate needs a value"},
        // A box needs both its sides.
        {std::string(kMp4Job) + " -vf scale=-2:720:fit", "unusable filter \"scale=-2:720:fit\""},
        {std::string(kMp4Job) + " -vf scale=1280:0:fit", "unusable filter \"scale=1280:0:fit\""},
        {std::string(kMp4Job) + " -vf scale=16385:720:fit", "unusable filter \"scale=16385:720:fit\""},
        // The box's sides are the picture's bounds.
        {std::string(kMp4Job) + " -vf scale=1:720:fit", "unusable picture width 1: the mpeg4 encoder takes 2 to 8191"},
        {std::string(kMp4Job) + " -vf scale=1280:9000:fit",
         "unusable picture height 9000: the mpeg4 encoder takes 2 to 8191"},
        {"-nosound -ovc frameno -of rawaudio -o x.mp3", "no source given"},
        {"in.avi -nosound -ovc frameno -of lavf -o x.mp4", "both video and audio are disabled: there is nothing to convert"},
        {std::string(kMp4Job) + " -ofps 0.1 -endpos 4.9",
         "-ofps 0.1 is too slow for a span of 4.90 seconds: not one picture would be written"},
    };
    for (const auto& [line, reason] : cases) EXPECT_EQ(Refusal(line), reason) << line;
}

}  // namespace
}  // namespace kestrava
