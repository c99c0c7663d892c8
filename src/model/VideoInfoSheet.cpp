/*
 * Builds the labelled lines of one Job's information sheet, each 20 pixels high at a fixed top.
 * The unused tops 80, 160 and 200 leave blank bands between the groups, and the three clip lines
 * are added only for a clipped Job.
 */
#include "model/VideoInfoSheet.h"

#include <string_view>

#include "model/TimeText.h"
#include "platform/Paths.h"

namespace model {
namespace {

// The extension of a file name without its "."; a name without one is its
// own format.
std::string_view FormatOf(std::string_view name) {
    // The last dot wins, so "film.part1.mp4" gives "mp4".
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace

std::vector<SheetLine> VideoInfoLines(const Job& job) {
    const std::string_view sourceName = platform::FileNamePart(job.sourcePath);
    const std::string_view outputName = platform::FileNamePart(job.outputPath);
    auto line = [](std::string_view label, std::string_view value, int top) {
        return SheetLine{std::string(label).append(value), top, top + 20};
    };
    std::vector<SheetLine> lines = {
        line("Source file name: ", sourceName, 20),
        line("Source file format: ", FormatOf(sourceName), 40),
        line("Source file path: ", job.sourcePath, 60),
        line("Destination: ", outputName, 100),
        line("Destination path: ", job.outputPath, 120),
        line("Destination format: ", job.outputFormat, 140),
        line("Duration: ", FormatTimeText(job.duration), 180),
        line("Clip Source file: ", job.clipVideo != 0 ? "yes" : "no", 220),
    };
    if (job.clipVideo != 0) {
        // The clip duration comes from the numeric clipEnd and clipStart, while the two lines
        // below show the times as the user typed them.
        lines.push_back(line("Clip duration: ", FormatTimeText(job.clipEnd - job.clipStart), 240));
        lines.push_back(line("Start time: ", job.startTime, 260));
        lines.push_back(line("End time: ", job.endTime, 280));
    }
    return lines;
}

}  // namespace model
