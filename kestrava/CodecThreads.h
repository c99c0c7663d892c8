// How many threads each codec of a run gets, from the processors the run may
// keep busy.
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
