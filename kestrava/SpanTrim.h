// The span as a trim filter: frames before -ss and after -endpos (a time) are
// cut, and the rest is moved so that the span starts at timestamp 0.
#pragma once

#include <string>

#include "Request.h"

namespace kestrava {

// "trim=..." for video or "atrim=..." for audio, with the matching setpts.
std::string SpanTrim(const Span& span, bool audio);

// "%.6f" in the C locale, whatever the process locale is.
std::string Decimal(double value);

}  // namespace kestrava
