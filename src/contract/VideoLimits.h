// What the video encoders take, found by trying each with the engine's own
// settings: the sides of the encoded picture (the video chain crops odd
// sides to even ones, so a side of 1 reaches the encoder as 0) and the
// output frame rate. The command-line checks refuse anything outside these,
// so a run never fails at the encoder's door.
#pragma once

extern "C" {
#include <libavutil/rational.h>
}

namespace kestrava {

enum class VideoCodec { Mpeg4, H264 };

struct VideoCodecLimits {
    VideoCodec codec;
    const char* name;   // as -lavcopts vcodec= names it
    int smallestSide;
    int largestSide;
};

inline constexpr VideoCodecLimits kVideoCodecLimits[] = {
    // MPEG-4 Part 2 codes each side in 13 bits.
    {VideoCodec::Mpeg4, "mpeg4", 2, 8191},
    // libx264 takes larger pictures than the filters' own limit of 16384.
    {VideoCodec::H264, "h264", 2, 16384},
};

const VideoCodecLimits& LimitsOf(VideoCodec codec);

// Output frame rates, the same for both encoders: a time base beyond 16 bits
// (MPEG-4 Part 2 stores it so) cannot describe a slower rate, and rates above
// the fastest are not output rates but broken container values.
inline constexpr AVRational kSlowestFrameRate{1, 65535};
inline constexpr AVRational kFastestFrameRate{120, 1};
inline constexpr int kLargestTimeBaseDenominator = 65535;

}  // namespace kestrava
