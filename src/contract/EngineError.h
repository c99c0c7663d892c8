// The one error type of the engine: a message naming what failed and why,
// and its kind, which becomes the exit status. Stages throw it where the
// failure happens; main prints it once.
#pragma once

#include <stdexcept>
#include <string>

#include "contract/EngineStatus.h"

namespace kestrava {

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message, contract::FailureKind kind = contract::FailureKind::Other)
        : std::runtime_error(message), kind_(kind) {}

    contract::FailureKind Kind() const { return kind_; }

private:
    contract::FailureKind kind_;
};

[[noreturn]] void Fail(const std::string& message);
[[noreturn]] void Fail(contract::FailureKind kind, const std::string& message);

// FFmpeg's text for an AVERROR code.
std::string AvErrorText(int code);

// Returns `result` when it is not negative; otherwise fails with
// "<what>: <FFmpeg's reason>".
int CheckAv(int result, const char* what);

}  // namespace kestrava
