/*
 * Runs ffprobe or ffmpeg on an output file and reads a number or pixels from what the tool prints.
 * The duration comes from ffprobe's CSV output, the zero-crossing rate from the astats report on
 * standard error, and one grey frame from raw video on standard output.
 */
#include "MediaProbe.h"

#include "Subprocess.h"

#include <cstdlib>

namespace kestrava_tests {

using testing_support::Run;

std::optional<double> ProbeDuration(const std::filesystem::path& file) {
    auto result = Run({"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file.string()});
    // A failed run or empty output gives nullopt. Otherwise strtod reads the leading number, or 0
    // if there is none.
    if (result.exitCode != 0 || result.out.empty()) return std::nullopt;
    return std::strtod(result.out.c_str(), nullptr);
}

std::optional<double> ZeroCrossingRate(const std::filesystem::path& file) {
    auto result = Run({"ffmpeg", "-hide_banner", "-nostats", "-i", file.string(), "-map", "0:a:0", "-af", "astats",
                       "-f", "null", "-"});
    const std::string label = "Zero crossings rate: ";
    auto at = result.err.find(label);
    // find takes the first place the label appears in the report.
    if (result.exitCode != 0 || at == std::string::npos) return std::nullopt;
    return std::strtod(result.err.c_str() + at + label.size(), nullptr);
}

std::string GreyPicture(const std::filesystem::path& file, double seconds) {
    return Run({"ffmpeg", "-v", "error", "-ss", std::to_string(seconds), "-i", file.string(), "-frames:v", "1", "-f",
                "rawvideo", "-pix_fmt", "gray", "-"})
        .out;
}

}  // namespace kestrava_tests
