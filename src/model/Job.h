// One entry of the conversion list: a source with its own output settings and
// output path. Settings are held as the text the profile panel shows; the
// command builder parses them where a number is needed.
#pragma once

#include <cstdint>
#include <string>

namespace model {

struct Job {
    std::string videoDisabled;     // "no" or "yes"
    std::string videoBitrate;      // kbit/s
    std::string videoFrameRate;    // "default" or a frame rate
    std::string videoSize;         // width "x" height
    std::string videoCodec;        // "MPEG4" or "h264"
    std::string audioDisabled;     // "no" or "yes"
    std::string audioVolume;       // "default", "normalize" or a gain in dB
    std::string audioChannel;      // "default" or a channel mapping name
    std::string audioBitrate;      // kbit/s
    std::string audioSample;       // Hz
    std::string audioCodec;        // "aac" or "mp3"
    std::string quantizerMin;      // lowest H.264 quantizer
    std::string quantizerMax;      // highest H.264 quantizer
    std::int32_t clipVideo = 0;    // nonzero: convert only clipStart to clipEnd
    double clipEnd = 0.0;          // seconds from the start of the source
    double clipStart = 0.0;
    std::string startTime;         // text form of clipStart
    std::string endTime;           // text form of clipEnd
    std::string outputFormat;      // "mp4" or "mp3"; also the output extension
    std::string split;             // "Not split" or a piece length or size
    std::string sourcePath;        // a file, or "DVD_DRIVE_" + drive letter
    std::string outputPath;
    double duration = 0.0;         // seconds, from identification
    std::int32_t reserved = 0;     // carried by project files only
    std::int32_t videoWidth = 0;
    std::int32_t videoHeight = 0;
    std::int32_t isDvd = 0;        // 0 a file, 1 a DVD title, 2 a video CD
    std::int32_t dvdAudioChannel = 0;   // position in the DVD dialog's channel box
    std::int32_t dvdAudioId = -1;       // DVD audio stream id, -1 none
    std::int32_t dvdSubtitleId = -1;    // position in the subtitle list, -1 none
    std::int32_t dvdChapterTo = 0;      // 1-based
    std::int32_t dvdChapterFrom = 0;    // 1-based
    std::int32_t dvdTitle = 0;          // 1-based
    std::int32_t profileIndex = 0;      // profile box entry the Job was given, 0 to 6

    bool operator==(const Job&) const = default;
};

}  // namespace model
