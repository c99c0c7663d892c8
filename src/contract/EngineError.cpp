/*
 * Throws EngineError with Fail's message, with or without a failure kind. CheckAv turns a negative
 * libav result into a thrown error carrying av_strerror's text and returns a non-negative result
 * unchanged.
 */
#include "contract/EngineError.h"

extern "C" {
#include <libavutil/error.h>
}

namespace kestrava {

void Fail(const std::string& message) { throw EngineError(message); }

void Fail(contract::FailureKind kind, const std::string& message) { throw EngineError(message, kind); }

std::string AvErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

int CheckAv(int result, const char* what) {
    if (result < 0) Fail(std::string(what) + ": " + AvErrorText(result));
    return result;
}

}  // namespace kestrava
