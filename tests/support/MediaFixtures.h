// Media files for the engine's tests, made at test time with the ffmpeg tool,
// and their properties read back with ffprobe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A clip of the testsrc2 picture; its sound is a quiet 440 Hz tone (peak
// 0.1) on the left and a loud 660 Hz tone (peak 0.5) on the right, so
// channel maps can be told apart by loudness.
struct ClipRecipe {
    std::string fileName;
    std::vector<std::string> outputOptions;  // codecs and container for ffmpeg
    double seconds = 2.0;
    std::string size = "160x120";
    std::string frameRate = "25";
    int sampleRate = 44100;
    bool audio = true;
};

// Writes the clip into `folder`; throws std::runtime_error with ffmpeg's
// message when it fails.
std::filesystem::path MakeClip(const std::filesystem::path& folder, const ClipRecipe& recipe);

// `data` in raw 2352-byte mode-2 form-2 sectors, as a video CD stores it;
// the last sector is padded with zeros.
std::string VideoCdSectors(const std::string& data);

// Copies an MPEG program stream into the file form a video CD's MPEGAV
// folder shows: RIFF/CDXA around raw 2352-byte mode-2 sectors.
void WriteVideoCdFile(const std::filesystem::path& programStream, const std::filesystem::path& datFile);

struct StreamFacts {
    std::string codec;
    std::string profile;
    std::string codecTag;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    int sampleRate = 0;
    int channels = 0;
    int level = 0;
    int hasBFrames = 0;
    double duration = 0;
    long long bitRate = 0;
};

struct MediaFacts {
    std::string formatName;
    double duration = 0;
    long long size = 0;
    std::optional<StreamFacts> video;
    std::optional<StreamFacts> audio;
};

// Throws std::runtime_error when ffprobe cannot read the file.
MediaFacts Probe(const std::filesystem::path& file);

// Mean loudness of the file's sound in dB (all channels), from ffmpeg's
// volumedetect filter.
double MeanVolumeDb(const std::filesystem::path& file);

// Sign changes per sample of the first audio channel (ffmpeg's astats):
// 2 * frequency / rate for a pure tone. None when ffmpeg cannot measure it.
std::optional<double> ZeroCrossingRate(const std::filesystem::path& file);

// The picture at `seconds` as 8-bit luma, row after row (ffmpeg decodes it).
std::string GrayFrame(const std::filesystem::path& file, double seconds);

}  // namespace testing_support
