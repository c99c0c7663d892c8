// The one error type of the engine: a message naming what failed and why.
// Stages throw it where the failure happens; main prints it once.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrava {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message);

// FFmpeg's text for an AVERROR code.
std::string AvErrorText(int code);

// Returns `result` when it is not negative; otherwise fails with
// "<what>: <FFmpeg's reason>".
int CheckAv(int result, const char* what);

}  // namespace kestrava
