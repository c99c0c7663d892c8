/*
 * Applies the request's encoder settings to a video codec context through a table that maps each
 * key to an int field, a flag or a function. CheckSettings runs over the whole set before any
 * value is applied. Each key is then read by its CodecSettings rule. A key that has a rule but no
 * table entry is skipped silently, and a key with no rule draws a warning only when IsKnownSetting
 * does not recognise it.
 */
#include "EncoderSettings.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "contract/CodecSettings.h"

namespace kestrava {
namespace {

// What a key sets in the encoder, once its rule has read the value: a whole
// number field, a codec flag (when switched on), or something of its own.
struct SettingTarget {
    std::string_view key;
    int AVCodecContext::*field = nullptr;
    int flag = 0;
    void (*apply)(int value, AVCodecContext&, Dictionary&) = nullptr;
};

// Widening to 64 bits before the multiplication keeps large kbit values from overflowing int; 2000
// gives 2000000.
std::int64_t BitsPerSecond(int kbits) { return std::int64_t{kbits} * 1000; }

void BitRate(int kbits, AVCodecContext& context, Dictionary&) { context.bit_rate = BitsPerSecond(kbits); }
void MaxRate(int kbits, AVCodecContext& context, Dictionary&) {
    context.rc_max_rate = BitsPerSecond(kbits);
    // A buffer of one second at the maximum rate.
    context.rc_buffer_size = static_cast<int>(context.rc_max_rate);
}
void RateTolerance(int kbits, AVCodecContext& context, Dictionary&) {
    context.bit_rate_tolerance = static_cast<int>(BitsPerSecond(kbits));
}
// Any nonzero coder value selects CABAC, and zero selects CAVLC.
void Coder(int coder, AVCodecContext&, Dictionary& options) { options.Set("coder", coder ? "cabac" : "cavlc"); }
void Profile(int named, AVCodecContext&, Dictionary& options) {
    options.Set("profile", std::string(kH264Profiles[named]).c_str());
}

constexpr SettingTarget kTargets[] = {
    {"vbitrate", nullptr, 0, BitRate},
    {"vrc_maxrate", nullptr, 0, MaxRate},
    {"vratetol", nullptr, 0, RateTolerance},
    {"trell", &AVCodecContext::trellis},
    {"keyint", &AVCodecContext::gop_size},
    {"vqmin", &AVCodecContext::qmin},
    {"vqmax", &AVCodecContext::qmax},
    {"bit_exact", nullptr, AV_CODEC_FLAG_BITEXACT},
    {"level", &AVCodecContext::level},
    {"coder", nullptr, 0, Coder},
    {"profile", nullptr, 0, Profile},
    {"v4mv", nullptr, AV_CODEC_FLAG_4MV},
    {"mbd", &AVCodecContext::mb_decision},
    {"cmp", &AVCodecContext::me_cmp},
    {"subcmp", &AVCodecContext::me_sub_cmp},
};

// A linear search in which keys must match exactly, case included.
const SettingTarget* FindTarget(std::string_view key) {
    for (const SettingTarget& target : kTargets)
        if (target.key == key) return &target;
    return nullptr;
}

}  // namespace

void ApplyVideoSettings(const VideoEncoding& encoding, AVCodecContext& context, Dictionary& options) {
    const Readers reader = ReaderOf(encoding.codec);
    CheckSettings(encoding.settings, reader);
    for (const auto& [key, value] : encoding.settings) {
        const SettingRule* rule = FindSettingRule(key, reader);
        if (!rule) {
            if (!IsKnownSetting(key))
                std::fprintf(stderr, "kestrava: ignoring unknown encoder setting \"%s\"\n", key.c_str());
            continue;
        }
        const SettingTarget* target = FindTarget(key);
        if (!target) continue;
        const int number = ReadSetting(*rule, value);
        // Every table entry has exactly one of field, flag and function, so only one of these
        // three branches acts.
        if (target->field) context.*(target->field) = number;
        // A flag is only ever set, never cleared, so bit_exact=0 leaves the context's flags as
        // they were.
        if (target->flag && number) context.flags |= target->flag;
        if (target->apply) target->apply(number, context, options);
    }
}

}  // namespace kestrava
