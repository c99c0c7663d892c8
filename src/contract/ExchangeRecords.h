// Byte layouts of the three exchange files shared by the converter and the
// engine program, part of the contract library both link; the files are
// plain binary, little-endian, written whole.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "exchange records are stored in the machine's byte order, which must be little-endian");

namespace exchange {

inline constexpr char kVideoInfoFileName[] = "videoinfo.dat";
inline constexpr char kControlFileName[] = "vctrl.dat";
inline constexpr char kProgressFileName[] = "vprog.dat";

// What the converter asks of a running engine (first field of vctrl.dat).
enum EngineCommand : std::int32_t {
    Run = 0,
    Pause = 1,
    Stop = 2,
};

// vctrl.dat: exactly 32 bytes.
struct EngineControl {
    std::int32_t command = Run;      // offset 0
    std::uint8_t unused[12] = {};    // offset 4, always zero
    float scale = 1.0f;              // offset 16, always 1.0
    // offsets 20, 24, 28: carry nothing, but the file has always held 0, 1, 0 there
    std::int32_t reserved[3] = {0, 1, 0};
};

inline constexpr int kMaxTitles = 512;
inline constexpr int kMaxStreams = 128;
inline constexpr int kTextSize = 512;

// videoinfo.dat: exactly 199712 bytes. Lists of ids end at the first
// negative entry or after kMaxStreams entries.
struct VideoInfo {
    double duration = 0.0;                          // offset 0: seconds, 0 = nothing identified
    double preset = 1.0;                            // offset 8: preset to 1.0 before an identify run
    std::int32_t width = 0;                         // offset 16: display width in pixels
    std::int32_t height = 0;                        // offset 20: display height in pixels
    std::uint8_t unused24[4] = {};                  // offset 24
    std::int32_t titleCount = 0;                    // offset 28: DVD titles
    std::int32_t chapterCounts[kMaxTitles] = {};    // offset 32: chapters of title t at t-1
    std::int32_t audioIds[kMaxStreams] = {};        // offset 2080: DVD audio stream ids
    char audioLanguages[kMaxStreams][kTextSize] = {};    // offset 2592
    char audioFormats[kMaxStreams][kTextSize] = {};      // offset 68128
    std::int32_t subtitleIds[kMaxStreams] = {};          // offset 133664
    char subtitleLanguages[kMaxStreams][kTextSize] = {}; // offset 134176
};

// vprog.dat: one double, the engine's position in seconds from the start of
// the source. -1.0 on the converter's side means "no position known".
using Progress = double;
inline constexpr Progress kNoProgress = -1.0;

static_assert(sizeof(EngineControl) == 32);
static_assert(offsetof(EngineControl, command) == 0);
static_assert(offsetof(EngineControl, scale) == 16);
static_assert(offsetof(EngineControl, reserved) == 20);

static_assert(sizeof(VideoInfo) == 199712);
static_assert(offsetof(VideoInfo, duration) == 0);
static_assert(offsetof(VideoInfo, preset) == 8);
static_assert(offsetof(VideoInfo, width) == 16);
static_assert(offsetof(VideoInfo, height) == 20);
static_assert(offsetof(VideoInfo, titleCount) == 28);
static_assert(offsetof(VideoInfo, chapterCounts) == 32);
static_assert(offsetof(VideoInfo, audioIds) == 2080);
static_assert(offsetof(VideoInfo, audioLanguages) == 2592);
static_assert(offsetof(VideoInfo, audioFormats) == 68128);
static_assert(offsetof(VideoInfo, subtitleIds) == 133664);
static_assert(offsetof(VideoInfo, subtitleLanguages) == 134176);
static_assert(sizeof(Progress) == 8);

// Number of entries of an id list before its first negative entry.
inline int CountListed(const std::int32_t (&ids)[kMaxStreams]) {
    int n = 0;
    while (n < kMaxStreams && ids[n] >= 0) ++n;
    return n;
}

}  // namespace exchange
