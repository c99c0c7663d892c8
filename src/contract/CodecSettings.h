// The encoder settings the engine reads (-lavcopts and -lameopts keys, the
// -srate rate and the volume filter's gain): for each, which encoders read
// it, what kind of value it takes and within which bounds. The bounds are
// those the engine's encoders open with; the command-line checks read them
// from here, and so does the code that hands the values to the encoders, so
// a value that passes the checks never fails at an encoder's door.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "contract/Values.h"
#include "contract/VideoLimits.h"

namespace kestrava {

// Who reads a setting, as a set of encoders.
using Readers = unsigned;
inline constexpr Readers kMpeg4Reader = 1;
inline constexpr Readers kH264Reader = 2;
inline constexpr Readers kAacReader = 4;
inline constexpr Readers kMp3Reader = 8;
inline constexpr Readers kVideoReaders = kMpeg4Reader | kH264Reader;
inline constexpr Readers kAudioReaders = kAacReader | kMp3Reader;

enum class SettingKind {
    Switch,    // bare, or with a value: "0" and "no" switch it off, anything else on
    Whole,     // a whole number from low to high; `allowed`, when given, lists the only ones
    Kbits,     // a whole rate in kbit/s from low to high
    Decibels,  // a gain in dB from low to high, with or without a "dB" suffix
    Named,     // one of the words of `names`, read as its position among them
    Encoder,   // names the encoder: read where the encoders are chosen
    Unused,    // accepted with any value and not read
};

struct SettingRule {
    std::string_view key;
    Readers readers;
    SettingKind kind;
    int low = 0;
    int high = 0;
    std::span<const int> allowed = {};
    std::span<const std::string_view> names = {};
};

// The H.264 profiles the "profile" key names, in the order ReadSetting
// numbers them; without the key the engine encodes the first.
inline constexpr std::string_view kH264Profiles[] = {"baseline", "main", "high"};

Readers ReaderOf(VideoCodec codec);

// The video bit rate when -lavcopts gives none.
inline constexpr int kDefaultVideoKbits = 800;

// The rule by which `reader` reads `key`, or nothing when that encoder does
// not read it (a key of another encoder, or one nobody knows).
const SettingRule* FindSettingRule(std::string_view key, Readers reader);

// Whether any encoder reads `key`.
bool IsKnownSetting(std::string_view key);

// The value as `rule` reads it: a Switch gives 0 or 1, Whole its number,
// Kbits the rate in kbit/s, Named the word's position in `names`, Decibels
// (read with ReadDecibels), Encoder and Unused 0. Throws EngineError naming
// the key, the value and what the key takes.
int ReadSetting(const SettingRule& rule, const std::string& value);
double ReadDecibels(const SettingRule& rule, std::string_view value);

// Checks every key of `settings` that `reader` reads, each on its own and
// against the others (MPEG-4's quantizer and rate bounds). Throws EngineError
// on the first value the encoder would refuse.
void CheckSettings(const KeyValues& settings, Readers reader);

// The rule of an option that is no encoder's key: "-srate" or the "volume"
// filter's gain.
const SettingRule& OptionRule(std::string_view option);

}  // namespace kestrava
