// Runs the engine program the way the converter does: the source first, the
// options as one text split at spaces, then the exchange folder.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Subprocess.h"

namespace kestrava_tests {

// Clauses of the converter's MPEG-4 preset command lines (video 1200 kbit/s,
// AAC 128 kbit/s at 44100 Hz), to be joined as kRate + kScale320 + kMpeg4Codecs.
inline const std::string kRate = " -srate 44100 ";
inline const std::string kScale320 = " -vf scale=320:-2,harddup,expand=320:240:-1:-1:1 ";
inline const std::string kScale640 = " -vf scale=640:-2,harddup,expand=640:480:-1:-1:1 ";
inline const std::string kMpeg4Codecs =
    " -oac lavc -ovc lavc -lavcopts acodec=aac:abitrate=128:vcodec=mpeg4:vbitrate=1200:mbd=2:cmp=2:subcmp=2:"
    "trell=yes:v4mv=yes:aic=2:vglobal=1:aglobal=1 -ffourcc mp4v -of lavf -lavfopts "
    "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames";

// The MPEG-4 preset at 320x240 whole, and an MP3 made with the encoder's
// own defaults.
inline const std::string kMp4Preset = kRate + kScale320 + kMpeg4Codecs;
inline const std::string kPlainMp3Codecs = " -srate 44100 -ovc frameno -oac mp3lame -of rawaudio ";

inline std::vector<std::string> EngineArguments(const std::filesystem::path& source, const std::string& options,
                                                const std::filesystem::path& exchangeFolder) {
    std::vector<std::string> argv = {KESTRAVA_PATH, source.string()};
    std::istringstream words(options);
    for (std::string word; words >> word;) argv.push_back(word);
    argv.insert(argv.end(), {"-currentfolder", exchangeFolder.string() + "/"});
    return argv;
}

inline testing_support::RunResult RunEngine(const std::filesystem::path& source, const std::string& options,
                                            const std::filesystem::path& exchangeFolder) {
    return testing_support::Run(EngineArguments(source, options, exchangeFolder));
}

// A failed run: non-zero status and exactly one line on standard error.
inline bool FailedWithOneLine(const testing_support::RunResult& result) {
    return result.exitCode != 0 && !result.err.empty() && result.err.find('\n') == result.err.size() - 1;
}

}  // namespace kestrava_tests
