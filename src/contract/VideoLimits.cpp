/*
 * Finds a codec's entry in kVideoCodecLimits by a linear search; a codec not in the table gets the
 * first entry.
 */
#include "contract/VideoLimits.h"

namespace kestrava {

const VideoCodecLimits& LimitsOf(VideoCodec codec) {
    for (const VideoCodecLimits& limits : kVideoCodecLimits)
        if (limits.codec == codec) return limits;
    return kVideoCodecLimits[0];
}

}  // namespace kestrava
