/*
 * Checks the lines of the video information sheet built from one Job. Each SheetLine holds its
 * text and a top and bottom pixel band. The lines give the source's name, format and path, the
 * destination, the duration and whether the job is a clip. A clipped job adds its clip length and
 * times. The source format comes from the last extension of the source's file name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/VideoInfoSheet.h"

namespace {

using model::SheetLine;

// Keeps only the text of each line, so whole sheets can be compared with one vector.
std::vector<std::string> Texts(const std::vector<SheetLine>& lines) {
    std::vector<std::string> texts;
    for (const SheetLine& line : lines) texts.push_back(line.text);
    return texts;
}

model::Job ExampleJob() {
    model::Job job;
    job.sourcePath = "/video/clip.avi";
    job.outputPath = "/out/clip.mp4";
    job.outputFormat = "mp4";
    // 3725.5 seconds is 1 hour, 2 minutes and 5.5 seconds, shown as "01:02:05.50".
    job.duration = 3725.5;
    job.startTime = "00:00:10.00";
    job.endTime = "00:01:00.00";
    // The clip times are set but clipVideo stays at its default, so the sheet shows "Clip Source
    // file: no" and no clip lines.
    job.clipStart = 10.0;
    job.clipEnd = 60.0;
    return job;
}

TEST(VideoInfoSheetTest, AJobWithoutAClipShowsNamesPathsFormatsAndNoClipLines) {
    const std::vector<SheetLine> lines = model::VideoInfoLines(ExampleJob());
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "Source file name: clip.avi",
                                "Source file format: avi",
                                "Source file path: /video/clip.avi",
                                "Destination: clip.mp4",
                                "Destination path: /out/clip.mp4",
                                "Destination format: mp4",
                                "Duration: 01:02:05.50",
                                "Clip Source file: no",
                            }));
    // Every band is 20 pixels high. Empty 20-pixel gaps at 80, 160 and 200 separate the source
    // lines, the destination lines, the duration and the clip line.
    const std::vector<std::pair<int, int>> bands = {{20, 40},   {40, 60},   {60, 80},   {100, 120},
                                                    {120, 140}, {140, 160}, {180, 200}, {220, 240}};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(std::pair(lines[i].top, lines[i].bottom), bands[i]) << lines[i].text;
}

TEST(VideoInfoSheetTest, AClippedJobAddsItsClipDurationAndTimes) {
    model::Job job = ExampleJob();
    job.clipVideo = 1;
    const std::vector<SheetLine> lines = model::VideoInfoLines(job);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[7].text, "Clip Source file: yes");
    // The clip duration is clipEnd minus clipStart: 60 - 10 = 50 seconds.
    EXPECT_EQ(lines[8].text, "Clip duration: 00:00:50.00");
    EXPECT_EQ(lines[9].text, "Start time: 00:00:10.00");
    EXPECT_EQ(lines[10].text, "End time: 00:01:00.00");
    // The three clip lines run from 240 to 300, directly below the clip line's band of 220 to 240.
    EXPECT_EQ(std::pair(lines[8].top, lines[10].bottom), std::pair(240, 300));
}

struct FormatCase {
    const char* sourcePath;
    const char* format;
};

TEST(VideoInfoSheetTest, TheSourceFormatIsTheNamesLastExtensionOrTheWholeName) {
    const FormatCase kCases[] = {
        {"/video/README", "README"},         // no dot: the name is its own format
        {"/video/movie.final.MKV", "MKV"},
        {"/video.d/clip", "clip"},           // a dot in a folder does not count
        {"/video/trailing.", ""},
    };
    for (const auto& [path, format] : kCases) {
        model::Job job = ExampleJob();
        job.sourcePath = path;
        EXPECT_EQ(model::VideoInfoLines(job)[1].text, std::string("Source file format: ") + format) << path;
    }
}

}  // namespace
