// Facts about an engine's output, measured with the ffmpeg tools.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kestrava_tests {

// The container's duration in seconds.
std::optional<double> ProbeDuration(const std::filesystem::path& file);
// Sign changes per sample of the first audio channel: 2 * frequency / rate
// for a pure tone.
std::optional<double> ZeroCrossingRate(const std::filesystem::path& file);
// The picture at `seconds` as 8-bit grey, row by row.
std::string GreyPicture(const std::filesystem::path& file, double seconds);

}  // namespace kestrava_tests
