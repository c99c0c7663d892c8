#include "CodecThreads.h"

extern "C" {
#include <libavutil/cpu.h>
}

namespace kestrava {

CodecThreads ChooseCodecThreads(std::optional<int> processors) {
    const int count = processors.value_or(av_cpu_count());
    return {count, count};
}

}  // namespace kestrava
