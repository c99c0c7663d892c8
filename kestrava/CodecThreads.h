// How many threads each codec of a run gets, from the processors the run may
// keep busy. The pipeline already keeps about one processor busy besides the
// decoder (filters, the encoder's own work and the sound): the decoder's
// frame threads take the rest, and the video encoder's slice or frame
// threads are one more than the processors, as the libraries choose for
// themselves, so its output is the one they give.
#pragma once

#include <optional>

namespace kestrava {

struct CodecThreads {
    int decoder;
    int videoEncoder;
};

// `processors`: -threads; when absent, the processors this process may run on.
CodecThreads ChooseCodecThreads(std::optional<int> processors);

}  // namespace kestrava
