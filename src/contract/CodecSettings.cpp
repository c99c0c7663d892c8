#include "contract/CodecSettings.h"

#include <algorithm>
#include <iterator>

#include "contract/EngineError.h"
#include "platform/AsciiText.h"

namespace kestrava {
namespace {

constexpr Readers kEveryReader = kVideoReaders | kAudioReaders;
// Rows of options of their own rather than keys of an encoder's settings.
constexpr Readers kNoReader = 0;

// The H.264 levels x264 knows, times ten; 9 stands for level 1b.
constexpr int kH264Levels[] = {9, 10, 11, 12, 13, 20, 21, 22, 30, 31, 32, 40, 41, 42, 50, 51, 52, 60, 61, 62};

// The largest rate any key takes: a billion bits per second still fits the
// encoders' int fields (buffer size, tolerance).
constexpr int kMostKbits = 1000000;

constexpr SettingRule kRules[] = {
    {"vcodec", kVideoReaders, SettingKind::Encoder},
    {"acodec", kAacReader, SettingKind::Encoder},
    // The container decides on global headers.
    {"vglobal", kVideoReaders, SettingKind::Unused},
    {"aglobal", kVideoReaders | kAacReader, SettingKind::Unused},
    // Quarter-pel would take MPEG-4 out of the simple profile; vme and aic
    // belong to encoders the engine does not use.
    {"qpel", kVideoReaders, SettingKind::Unused},
    {"vme", kVideoReaders, SettingKind::Unused},
    {"aic", kVideoReaders, SettingKind::Unused},

    {"vbitrate", kVideoReaders, SettingKind::Kbits, 1, kMostKbits},
    {"vrc_maxrate", kVideoReaders, SettingKind::Kbits, 1, kMostKbits},
    {"vratetol", kVideoReaders, SettingKind::Kbits, 1, kMostKbits},
    {"trell", kVideoReaders, SettingKind::Switch},
    {"bit_exact", kVideoReaders, SettingKind::Switch},
    {"keyint", kVideoReaders, SettingKind::Whole, 1, 100000},
    // MPEG-4 quantizes with 1 to 31 and takes any larger maximum as 31;
    // x264's quantizers run to 69.
    {"vqmin", kMpeg4Reader, SettingKind::Whole, 1, 31},
    {"vqmax", kMpeg4Reader, SettingKind::Whole, 1, 69},
    {"vqmin", kH264Reader, SettingKind::Whole, 1, 69},
    {"vqmax", kH264Reader, SettingKind::Whole, 1, 69},
    {"level", kH264Reader, SettingKind::Whole, 9, 62, kH264Levels},
    {"profile", kH264Reader, SettingKind::Named, 0, 0, {}, kH264Profiles},
    {"coder", kH264Reader, SettingKind::Whole, 0, 1},
    {"v4mv", kMpeg4Reader, SettingKind::Switch},
    {"mbd", kMpeg4Reader, SettingKind::Whole, 0, 2},
    {"cmp", kMpeg4Reader, SettingKind::Whole, 0, 15},
    {"subcmp", kMpeg4Reader, SettingKind::Whole, 0, 15},

    {"abitrate", kAacReader, SettingKind::Kbits, 8, 640},
    {"cbr", kMp3Reader, SettingKind::Switch},
    {"br", kMp3Reader, SettingKind::Kbits, 8, 640},
    {"mode", kMp3Reader, SettingKind::Whole, 0, 3},

    // The encoders take the supported rate nearest to any of these.
    {"-srate", kNoReader, SettingKind::Whole, 8000, 192000},
    {"volume", kNoReader, SettingKind::Decibels, -200, 60},
};

// Two keys the MPEG-4 encoder refuses to open with unless `low` <= `high`;
// checked when `high` is given, against `low`'s default when it is not.
struct OrderRule {
    std::string_view low;
    int lowDefault;
    std::string_view high;
};

constexpr OrderRule kMpeg4Orders[] = {
    // 2: the encoder's own smallest quantizer when none is given.
    {"vqmin", 2, "vqmax"},
    {"vbitrate", kDefaultVideoKbits, "vrc_maxrate"},
};

std::string Takes(const SettingRule& rule) {
    const std::string range = std::to_string(rule.low) + " to " + std::to_string(rule.high);
    switch (rule.kind) {
        case SettingKind::Whole: {
            if (rule.allowed.empty()) return "a whole number from " + range;
            std::string list;
            for (int value : rule.allowed) list += (list.empty() ? "" : ", ") + std::to_string(value);
            return "one of " + list;
        }
        case SettingKind::Kbits: return "a whole number of kbit/s from " + range;
        case SettingKind::Named: {
            std::string list;
            for (std::string_view name : rule.names) list += (list.empty() ? "" : ", ") + std::string(name);
            return "one of " + list;
        }
        case SettingKind::Decibels: return "a gain from " + range + " dB";
        default: return {};
    }
}

[[noreturn]] void Refuse(const SettingRule& rule, std::string_view value) {
    Fail("unusable value \"" + std::string(value) + "\" for " + std::string(rule.key) + ": it takes " + Takes(rule));
}

}  // namespace

Readers ReaderOf(VideoCodec codec) { return codec == VideoCodec::H264 ? kH264Reader : kMpeg4Reader; }

const SettingRule* FindSettingRule(std::string_view key, Readers reader) {
    const auto found = std::find_if(std::begin(kRules), std::end(kRules),
                                    [&](const SettingRule& rule) { return rule.key == key && (rule.readers & reader); });
    return found == std::end(kRules) ? nullptr : found;
}

bool IsKnownSetting(std::string_view key) { return FindSettingRule(key, kEveryReader) != nullptr; }

int ReadSetting(const SettingRule& rule, const std::string& value) {
    switch (rule.kind) {
        case SettingKind::Switch: return value != "0" && value != "no";
        case SettingKind::Whole:
        case SettingKind::Kbits: {
            const std::optional<int> number = ParseInt(value);
            if (!number || *number < rule.low || *number > rule.high) Refuse(rule, value);
            if (!rule.allowed.empty() && std::ranges::find(rule.allowed, *number) == rule.allowed.end())
                Refuse(rule, value);
            return *number;
        }
        case SettingKind::Named: {
            const auto named = std::ranges::find(rule.names, value);
            if (named == rule.names.end()) Refuse(rule, value);
            return static_cast<int>(named - rule.names.begin());
        }
        case SettingKind::Decibels: ReadDecibels(rule, value); return 0;
        case SettingKind::Encoder:
        case SettingKind::Unused: return 0;
    }
    return 0;
}

double ReadDecibels(const SettingRule& rule, std::string_view value) {
    std::string gain = platform::AsciiLower(value);
    if (gain.ends_with("db")) gain.resize(gain.size() - 2);
    const std::optional<double> decibels = ParseNumber(gain);
    if (!decibels || *decibels < rule.low || *decibels > rule.high) Refuse(rule, value);
    return *decibels;
}

void CheckSettings(const KeyValues& settings, Readers reader) {
    // In the table's order, so a rate typed once and written for two keys is
    // named by its first row (the bit rate, not the maximum rate).
    for (const SettingRule& rule : kRules) {
        if (!(rule.readers & reader)) continue;
        for (const auto& [key, value] : settings)
            if (key == rule.key) ReadSetting(rule, value);
    }
    if (!(reader & kMpeg4Reader)) return;
    for (const OrderRule& order : kMpeg4Orders) {
        const std::string* high = FindValue(settings, order.high);
        if (!high) continue;
        const std::string* low = FindValue(settings, order.low);
        // Both were read above, so both are numbers.
        const int lowValue = low ? ParseInt(*low).value() : order.lowDefault;
        if (ParseInt(*high).value() >= lowValue) continue;
        Fail("unusable value \"" + *high + "\" for " + std::string(order.high) + ": the mpeg4 encoder needs " +
             std::string(order.high) + " at least " + std::string(order.low) + " (" + std::to_string(lowValue) + ")");
    }
}

const SettingRule& OptionRule(std::string_view option) {
    const auto found = std::find_if(std::begin(kRules), std::end(kRules), [&](const SettingRule& rule) {
        return rule.key == option && rule.readers == kNoReader;
    });
    return *found;
}

}  // namespace kestrava
