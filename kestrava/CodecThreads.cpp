#include "CodecThreads.h"

#include <algorithm>

extern "C" {
#include <libavutil/cpu.h>
}

namespace kestrava {

CodecThreads ChooseCodecThreads(std::optional<int> processors) {
    const int count = std::max(1, processors.value_or(av_cpu_count()));
    // Measured on two processors, 720p H.264 to H.264 320x240: one decoder
    // thread beside the pipeline's took 0.84 of the time of two, at 0.97 of
    // the processor time. MPEG-4 640x480 from MPEG-2: two or three slice
    // threads alike; three give the slices the library picks by itself.
    return {std::max(1, count - 1), count == 1 ? 1 : count + 1};
}

}  // namespace kestrava
