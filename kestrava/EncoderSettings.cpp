#include "EncoderSettings.h"

#include <cstdio>
#include <string_view>

#include "EngineError.h"
#include "Values.h"

namespace kestrava {
namespace {

struct Target {
    AVCodecContext& context;
    Dictionary& options;
};

enum class Scope { Any, Mpeg4, H264, Elsewhere };

struct SettingRow {
    std::string_view key;
    Scope scope;
    void (*apply)(const std::string& key, const std::string& value, Target& target);
};

int Number(const std::string& key, const std::string& value, int low, int high) {
    const std::optional<int> parsed = ParseInt(value);
    if (!parsed || *parsed < low || *parsed > high) Fail("unusable value \"" + value + "\" for " + key);
    return *parsed;
}

bool Switch(const std::string& value) { return value != "0" && value != "no"; }

constexpr int kMaxKbits = 1000000;

void BitRate(const std::string& key, const std::string& value, Target& target) {
    target.context.bit_rate = std::int64_t{Number(key, value, 1, kMaxKbits)} * 1000;
}
void MaxRate(const std::string& key, const std::string& value, Target& target) {
    target.context.rc_max_rate = std::int64_t{Number(key, value, 1, kMaxKbits)} * 1000;
    // A buffer of one second at the maximum rate.
    target.context.rc_buffer_size = static_cast<int>(target.context.rc_max_rate);
}
void RateTolerance(const std::string& key, const std::string& value, Target& target) {
    target.context.bit_rate_tolerance = Number(key, value, 1, kMaxKbits) * 1000;
}
void KeyInterval(const std::string& key, const std::string& value, Target& target) {
    target.context.gop_size = Number(key, value, 1, 100000);
}
void Level(const std::string& key, const std::string& value, Target& target) {
    target.context.level = Number(key, value, 9, 62);
}
void QuantizerMin(const std::string& key, const std::string& value, Target& target) {
    target.context.qmin = Number(key, value, 1, 69);
}
void QuantizerMax(const std::string& key, const std::string& value, Target& target) {
    target.context.qmax = Number(key, value, 1, 69);
}
void Coder(const std::string& key, const std::string& value, Target& target) {
    target.options.Set("coder", Number(key, value, 0, 1) ? "cabac" : "cavlc");
}
void BitExact(const std::string&, const std::string& value, Target& target) {
    if (Switch(value)) target.context.flags |= AV_CODEC_FLAG_BITEXACT;
}
void FourMotionVectors(const std::string&, const std::string& value, Target& target) {
    if (Switch(value)) target.context.flags |= AV_CODEC_FLAG_4MV;
}
void Trellis(const std::string&, const std::string& value, Target& target) {
    target.context.trellis = Switch(value) ? 1 : 0;
}
void MacroblockDecision(const std::string& key, const std::string& value, Target& target) {
    target.context.mb_decision = Number(key, value, 0, 2);
}
void Compare(const std::string& key, const std::string& value, Target& target) {
    target.context.me_cmp = Number(key, value, 0, 15);
}
void SubCompare(const std::string& key, const std::string& value, Target& target) {
    target.context.me_sub_cmp = Number(key, value, 0, 15);
}

constexpr SettingRow kSettings[] = {
    {"vcodec", Scope::Elsewhere, nullptr},
    {"acodec", Scope::Elsewhere, nullptr},
    {"abitrate", Scope::Elsewhere, nullptr},
    // The container decides on global headers.
    {"vglobal", Scope::Elsewhere, nullptr},
    {"aglobal", Scope::Elsewhere, nullptr},
    {"vbitrate", Scope::Any, BitRate},
    {"vrc_maxrate", Scope::Any, MaxRate},
    {"vratetol", Scope::Any, RateTolerance},
    {"keyint", Scope::Any, KeyInterval},
    {"vqmin", Scope::Any, QuantizerMin},
    {"vqmax", Scope::Any, QuantizerMax},
    {"bit_exact", Scope::Any, BitExact},
    {"trell", Scope::Any, Trellis},
    {"level", Scope::H264, Level},
    {"coder", Scope::H264, Coder},
    {"v4mv", Scope::Mpeg4, FourMotionVectors},
    {"mbd", Scope::Mpeg4, MacroblockDecision},
    {"cmp", Scope::Mpeg4, Compare},
    {"subcmp", Scope::Mpeg4, SubCompare},
    // Quarter-pel would take MPEG-4 out of the simple profile; vme and aic
    // belong to encoders we do not use.
    {"qpel", Scope::Elsewhere, nullptr},
    {"vme", Scope::Elsewhere, nullptr},
    {"aic", Scope::Elsewhere, nullptr},
};

const SettingRow* FindSetting(std::string_view key) {
    for (const SettingRow& row : kSettings)
        if (row.key == key) return &row;
    return nullptr;
}

bool Applies(Scope scope, VideoCodec codec) {
    switch (scope) {
        case Scope::Any: return true;
        case Scope::Mpeg4: return codec == VideoCodec::Mpeg4;
        case Scope::H264: return codec == VideoCodec::H264;
        case Scope::Elsewhere: return false;
    }
    return false;
}

}  // namespace

void ApplyVideoSettings(const VideoEncoding& encoding, AVCodecContext& context, Dictionary& options) {
    Target target{context, options};
    for (const auto& [key, value] : encoding.settings) {
        const SettingRow* row = FindSetting(key);
        if (!row) {
            std::fprintf(stderr, "kestrava: ignoring unknown encoder setting \"%s\"\n", key.c_str());
            continue;
        }
        if (Applies(row->scope, encoding.codec)) row->apply(key, value, target);
    }
}

}  // namespace kestrava
