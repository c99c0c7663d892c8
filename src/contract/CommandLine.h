// The engine's arguments as given: one text per option, nothing interpreted
// yet. Options may come in any order; a repeated option keeps its last value.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace kestrava {

struct CommandLine {
    std::string source;

    // Span and output.
    std::optional<std::string> start;          // -ss
    std::optional<std::string> endPosition;    // -endpos
    std::optional<std::string> output;         // -o
    std::optional<std::string> container;      // -of
    std::optional<std::string> containerOptions;  // -lavfopts
    std::optional<std::string> fourcc;         // -ffourcc

    // Encoders and filters.
    std::optional<std::string> videoEncoder;   // -ovc
    std::optional<std::string> audioEncoder;   // -oac
    std::optional<std::string> codecOptions;   // -lavcopts
    std::optional<std::string> lameOptions;    // -lameopts
    std::optional<std::string> videoFilters;   // -vf
    std::optional<std::string> audioFilters;   // -af
    std::optional<std::string> sampleRate;     // -srate
    std::optional<std::string> frameRate;      // -ofps
    bool noSound = false;                      // -nosound

    // Source selection.
    std::optional<std::string> audioId;        // -aid
    std::optional<std::string> subtitleId;     // -sid
    std::optional<std::string> chapters;       // -chapter
    std::optional<std::string> dvdDevice;      // -dvd-device
    std::optional<std::string> cdromDevice;    // -cdrom-device

    // Modes, playback and exchange.
    bool identify = false;                     // -identify
    std::optional<std::string> windowId;       // -wid
    std::optional<std::string> exchangeFolder; // -currentfolder
    std::optional<std::string> threads;        // -threads
};

// Throws EngineError naming the first token that is neither a known option,
// an option's value nor the one source.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

}  // namespace kestrava
