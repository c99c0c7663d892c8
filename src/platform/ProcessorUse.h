// How busy the processors are with given processes, from /proc: what the
// automatic count of conversions at once is measured by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The processors this process may run on (its affinity mask, so a converter
// started under taskset sees only its share); at least 1.
int UsableProcessorCount();

// Processor time (user and system) that process `pid` has used so far, in
// seconds; 0 when it is gone or its stat cannot be read.
double ProcessorSecondsOf(std::uint32_t pid, const std::string& procRoot = "/proc");

}  // namespace platform
