// What a run is asked to do, with every option value checked and typed.
// Built once from the command line before any file is touched, so an
// unusable value ends the run with nothing written.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "contract/CommandLine.h"
#include "contract/FilterSpecs.h"
#include "contract/Values.h"
#include "contract/VideoLimits.h"

namespace kestrava {

enum class Mode { Identify, Convert, Play };

// Which source and which of its streams.
struct SourceSelection {
    std::string text;                    // a path, "dvd://N" or "vcd://T"
    std::string dvdDevice;               // -dvd-device
    std::string cdromDevice;             // -cdrom-device
    std::optional<std::pair<int, int>> chapters;  // -chapter A-B, 1-based inclusive
    std::optional<int> audioId;          // -aid
    std::optional<int> subtitleId;       // -sid
};

// The part of the source to process, in seconds of the source.
struct Span {
    double start = 0;                         // -ss
    std::optional<double> length;             // -endpos as a time
    std::optional<std::int64_t> outputBytes;  // -endpos as a size of the output
};

struct VideoProcessing {
    std::vector<VideoFilter> filters;         // -vf
    std::optional<AVRational> frameRate;      // -ofps
};

struct AudioProcessing {
    std::vector<AudioFilter> filters;         // -af
    std::optional<int> sampleRate;            // -srate
};

enum class AudioCodec { Aac, Mp3 };

struct VideoEncoding {
    VideoCodec codec;
    KeyValues settings;                       // -lavcopts
    std::string fourcc;                       // -ffourcc, may be empty
};

struct AudioEncoding {
    AudioCodec codec;
    int bitRate;                              // bits per second
    bool mono;                                // MP3 mode 3
    bool jointStereo;                         // MP3 mode 1
};

struct Encoding {
    std::string outputPath;                   // -o
    std::string muxer;                        // libavformat's short name
    std::optional<VideoEncoding> video;       // absent: -ovc frameno
    std::optional<AudioEncoding> audio;       // absent: -nosound
};

struct Request {
    Mode mode = Mode::Play;
    SourceSelection source;
    Span span;
    VideoProcessing video;
    AudioProcessing audio;
    bool withSound = true;                    // false with -nosound
    std::optional<Encoding> encoding;         // convert mode only
    std::optional<unsigned long> windowId;    // -wid
    std::string exchangeFolder;               // -currentfolder, empty when not given
    // -threads N: the processors the run may keep busy, 1 to kMostThreads,
    // so engines running side by side can share them; all it may run on
    // when not given.
    std::optional<int> threads;
};

inline constexpr int kMostThreads = 64;

// Throws EngineError naming the option whose value cannot be used.
Request BuildRequest(const CommandLine& line);

// Why the engine would refuse `arguments` (its command line after the program
// name) before touching any file: the one line it prints after "kestrava: ".
// Nothing when the command line is accepted. Never throws.
std::optional<std::string> RequestRefusal(std::span<const std::string> arguments);

}  // namespace kestrava
