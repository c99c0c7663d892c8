#include "EncoderSettings.h"

#include <cstdio>
#include <string_view>

#include "EngineError.h"
#include "Values.h"

namespace kestrava {
namespace {

enum class Scope { Any, Mpeg4, H264, Elsewhere };

// A key either sets a whole number field (checked against its bounds), turns
// on a codec flag, or does something of its own.
struct SettingRow {
    std::string_view key;
    Scope scope;
    int AVCodecContext::*field = nullptr;
    int low = 0;
    int high = 0;
    int flag = 0;
    void (*apply)(const std::string& key, const std::string& value, AVCodecContext&, Dictionary&) = nullptr;
};

int Number(const std::string& key, const std::string& value, int low, int high) {
    const std::optional<int> parsed = ParseInt(value);
    if (!parsed || *parsed < low || *parsed > high) Fail("unusable value \"" + value + "\" for " + key);
    return *parsed;
}

// A bare key or any value but "0" and "no" switches a setting on.
bool Switch(const std::string& value) { return value != "0" && value != "no"; }

constexpr int kMaxKbits = 1000000;

std::int64_t BitsPerSecond(const std::string& key, const std::string& value) {
    return std::int64_t{Number(key, value, 1, kMaxKbits)} * 1000;
}

void BitRate(const std::string& key, const std::string& value, AVCodecContext& context, Dictionary&) {
    context.bit_rate = BitsPerSecond(key, value);
}
void MaxRate(const std::string& key, const std::string& value, AVCodecContext& context, Dictionary&) {
    context.rc_max_rate = BitsPerSecond(key, value);
    // A buffer of one second at the maximum rate.
    context.rc_buffer_size = static_cast<int>(context.rc_max_rate);
}
void RateTolerance(const std::string& key, const std::string& value, AVCodecContext& context, Dictionary&) {
    context.bit_rate_tolerance = static_cast<int>(BitsPerSecond(key, value));
}
void Coder(const std::string& key, const std::string& value, AVCodecContext&, Dictionary& options) {
    options.Set("coder", Number(key, value, 0, 1) ? "cabac" : "cavlc");
}
void Trellis(const std::string&, const std::string& value, AVCodecContext& context, Dictionary&) {
    context.trellis = Switch(value) ? 1 : 0;
}

constexpr SettingRow Field(std::string_view key, Scope scope, int AVCodecContext::*field, int low, int high) {
    return {key, scope, field, low, high, 0, nullptr};
}
constexpr SettingRow Flag(std::string_view key, Scope scope, int flag) { return {key, scope, nullptr, 0, 0, flag, nullptr}; }
constexpr SettingRow Own(std::string_view key, Scope scope, decltype(SettingRow::apply) apply) {
    return {key, scope, nullptr, 0, 0, 0, apply};
}
constexpr SettingRow Skipped(std::string_view key) { return {key, Scope::Elsewhere, nullptr, 0, 0, 0, nullptr}; }

constexpr SettingRow kSettings[] = {
    // Read where the encoders are chosen; the container decides on global headers.
    Skipped("vcodec"),
    Skipped("acodec"),
    Skipped("abitrate"),
    Skipped("vglobal"),
    Skipped("aglobal"),
    Own("vbitrate", Scope::Any, BitRate),
    Own("vrc_maxrate", Scope::Any, MaxRate),
    Own("vratetol", Scope::Any, RateTolerance),
    Own("trell", Scope::Any, Trellis),
    Field("keyint", Scope::Any, &AVCodecContext::gop_size, 1, 100000),
    Field("vqmin", Scope::Any, &AVCodecContext::qmin, 1, 69),
    Field("vqmax", Scope::Any, &AVCodecContext::qmax, 1, 69),
    Flag("bit_exact", Scope::Any, AV_CODEC_FLAG_BITEXACT),
    Field("level", Scope::H264, &AVCodecContext::level, 9, 62),
    Own("coder", Scope::H264, Coder),
    Flag("v4mv", Scope::Mpeg4, AV_CODEC_FLAG_4MV),
    Field("mbd", Scope::Mpeg4, &AVCodecContext::mb_decision, 0, 2),
    Field("cmp", Scope::Mpeg4, &AVCodecContext::me_cmp, 0, 15),
    Field("subcmp", Scope::Mpeg4, &AVCodecContext::me_sub_cmp, 0, 15),
    // Quarter-pel would take MPEG-4 out of the simple profile; vme and aic
    // belong to encoders we do not use.
    Skipped("qpel"),
    Skipped("vme"),
    Skipped("aic"),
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

void Apply(const SettingRow& row, const std::string& key, const std::string& value, AVCodecContext& context,
           Dictionary& options) {
    if (row.field) context.*(row.field) = Number(key, value, row.low, row.high);
    if (row.flag && Switch(value)) context.flags |= row.flag;
    if (row.apply) row.apply(key, value, context, options);
}

}  // namespace

void ApplyVideoSettings(const VideoEncoding& encoding, AVCodecContext& context, Dictionary& options) {
    for (const auto& [key, value] : encoding.settings) {
        const SettingRow* row = FindSetting(key);
        if (!row) {
            std::fprintf(stderr, "kestrava: ignoring unknown encoder setting \"%s\"\n", key.c_str());
            continue;
        }
        if (Applies(row->scope, encoding.codec)) Apply(*row, key, value, context, options);
    }
}

}  // namespace kestrava
