/*
 * Makes media with the ffmpeg tool and measures it with ffmpeg and ffprobe, all through Run. Most
 * helpers go through RunTool, so a failing tool throws with its stderr. ZeroCrossingRate uses Run
 * directly and returns nullopt instead. The video CD helpers wrap bytes in 2352-byte sectors and a
 * RIFF/CDXA file.
 */
#include "MediaFixtures.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "FileText.h"
#include "Subprocess.h"

namespace testing_support {
namespace {

// The two channel expressions are separated by '|'. MakeClip appends the sample rate and duration
// options to this text.
constexpr char kStereoTones[] = "aevalsrc=0.1*sin(2*PI*440*t)|0.5*sin(2*PI*660*t)";

RunResult RunTool(const std::vector<std::string>& argv) {
    RunResult result = Run(argv);
    // A program that could not start also throws here, since Run then leaves exitCode at -1.
    if (result.exitCode != 0) throw std::runtime_error(argv.front() + " failed: " + result.err);
    return result;
}

// For example, "25/1" gives 25 and "30000/1001" gives about 29.97. A zero denominator such as
// "0/0" gives 0 instead of dividing.
double Fraction(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) return std::atof(text.c_str());
    const double den = std::atof(text.c_str() + slash + 1);
    return den == 0 ? 0 : std::atof(text.substr(0, slash).c_str()) / den;
}

// Keys it does not know are ignored. Texts such as "N/A" become 0 through atoi and atof.
void Assign(StreamFacts& stream, const std::string& key, const std::string& value) {
    if (key == "codec_name") stream.codec = value;
    else if (key == "profile") stream.profile = value;
    else if (key == "codec_tag_string") stream.codecTag = value;
    else if (key == "width") stream.width = std::atoi(value.c_str());
    else if (key == "height") stream.height = std::atoi(value.c_str());
    else if (key == "r_frame_rate") stream.frameRate = Fraction(value);
    else if (key == "sample_rate") stream.sampleRate = std::atoi(value.c_str());
    else if (key == "channels") stream.channels = std::atoi(value.c_str());
    else if (key == "level") stream.level = std::atoi(value.c_str());
    else if (key == "has_b_frames") stream.hasBFrames = std::atoi(value.c_str());
    else if (key == "duration") stream.duration = std::atof(value.c_str());
    else if (key == "bit_rate") stream.bitRate = std::atoll(value.c_str());
}

}  // namespace

std::filesystem::path MakeClip(const std::filesystem::path& folder, const ClipRecipe& recipe) {
    const std::string seconds = std::to_string(recipe.seconds);
    // The picture input comes first, so stream 0 is video. outputOptions follow every input, so
    // they act on the output file.
    std::vector<std::string> argv = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                     "testsrc2=size=" + recipe.size + ":rate=" + recipe.frameRate + ":duration=" + seconds};
    if (recipe.audio) {
        argv.insert(argv.end(), {"-f", "lavfi", "-i",
                                 std::string(kStereoTones) + ":s=" + std::to_string(recipe.sampleRate) + ":d=" + seconds});
    }
    argv.insert(argv.end(), recipe.outputOptions.begin(), recipe.outputOptions.end());
    const std::filesystem::path path = folder / recipe.fileName;
    argv.push_back(path.string());
    RunTool(argv);
    return path;
}

std::string VideoCdSectors(const std::string& data) {
    // Each sector is 12 sync bytes, 12 header and subheader bytes, 2324 payload bytes and 4
    // closing bytes: 2352 in all.
    constexpr std::size_t kUserData = 2324;  // mode 2 form 2
    constexpr std::uint8_t kSync[12] = {0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0};
    // Address (unread), mode 2, and the subheader twice: form 2, video.
    constexpr std::uint8_t kHeaderAndSubheader[12] = {0, 2, 0, 2, 1, 1, 0x62, 0x0f, 1, 1, 0x62, 0x0f};
    std::string sectors;
    // For example, 5000 bytes of data take 3 sectors (2324 + 2324 + 352 padded), which is 7056
    // bytes. Empty data gives an empty string.
    for (std::size_t at = 0; at < data.size(); at += kUserData) {
        sectors.append(reinterpret_cast<const char*>(kSync), sizeof kSync);
        sectors.append(reinterpret_cast<const char*>(kHeaderAndSubheader), sizeof kHeaderAndSubheader);
        std::string payload = data.substr(at, kUserData);
        payload.resize(kUserData, '\0');
        sectors += payload;
        sectors.append(4, '\0');  // error detection code, unchecked by readers
    }
    return sectors;
}

void WriteVideoCdFile(const std::filesystem::path& programStream, const std::filesystem::path& datFile) {
    const std::string sectors = VideoCdSectors(ReadText(programStream));
    auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    // A 16-byte "fmt " chunk of zeros, 24 bytes with its header.
    const std::string format = "fmt " + le32(16) + std::string(16, '\0');
    std::ofstream out(datFile, std::ios::binary);
    // The RIFF size counts everything after its own field: 4 for "CDXA", 24 for the format chunk,
    // 8 for the data chunk's header, plus the sectors. With 7056 sector bytes that is 7092.
    out << "RIFF" << le32(static_cast<std::uint32_t>(4 + format.size() + 8 + sectors.size())) << "CDXA" << format
        << "data" << le32(static_cast<std::uint32_t>(sectors.size())) << sectors;
}

MediaFacts Probe(const std::filesystem::path& file) {
    // ffprobe prints each section between [STREAM] or [FORMAT] and its closing tag, one key=value
    // per line.
    const RunResult result = RunTool({"ffprobe", "-v", "error", "-show_entries",
                                      "format=format_name,duration,size:stream=codec_type,codec_name,profile,"
                                      "codec_tag_string,width,height,r_frame_rate,sample_rate,channels,level,"
                                      "has_b_frames,duration,bit_rate",
                                      file.string()});
    MediaFacts facts;
    StreamFacts stream;
    std::string section, type;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        if (line == "[STREAM]" || line == "[FORMAT]") {
            section = line;
            // Each new section starts from empty facts, so a stream never inherits fields from the
            // one before.
            stream = {};
            type.clear();
        } else if (line == "[/STREAM]") {
            // When a file has several streams of one type, the last of them wins.
            if (type == "video") facts.video = stream;
            if (type == "audio") facts.audio = stream;
        } else if (auto eq = line.find('='); eq != std::string::npos) {
            const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (section == "[FORMAT]") {
                if (key == "format_name") facts.formatName = value;
                else if (key == "duration") facts.duration = std::atof(value.c_str());
                else if (key == "size") facts.size = std::atoll(value.c_str());
            } else if (key == "codec_type") {
                type = value;
            } else {
                Assign(stream, key, value);
            }
        }
    }
    return facts;
}

double MeanVolumeDb(const std::filesystem::path& file) {
    const RunResult result =
        RunTool({"ffmpeg", "-hide_banner", "-nostats", "-i", file.string(), "-vn", "-af", "volumedetect", "-f", "null", "-"});
    const std::string marker = "mean_volume: ";
    const auto at = result.err.find(marker);
    if (at == std::string::npos) throw std::runtime_error("no volume measured for " + file.string());
    return std::atof(result.err.c_str() + at + marker.size());
}

// Maps only the first audio stream. find takes the first "Zero crossings rate" line, which belongs
// to channel 1.
std::optional<double> ZeroCrossingRate(const std::filesystem::path& file) {
    const RunResult result = Run({"ffmpeg", "-hide_banner", "-nostats", "-i", file.string(), "-map", "0:a:0", "-af",
                                  "astats", "-f", "null", "-"});
    const std::string label = "Zero crossings rate: ";
    const auto at = result.err.find(label);
    if (result.exitCode != 0 || at == std::string::npos) return std::nullopt;
    return std::atof(result.err.c_str() + at + label.size());
}

std::string GrayFrame(const std::filesystem::path& file, double seconds) {
    // With -ss before -i the input is seeked. The output is width times height bytes, for example
    // 19200 for a 160x120 clip. A time past the end gives empty output.
    return RunTool({"ffmpeg", "-v", "error", "-ss", std::to_string(seconds), "-i", file.string(), "-frames:v", "1",
                    "-f", "rawvideo", "-pix_fmt", "gray", "-"})
        .out;
}

}  // namespace testing_support
