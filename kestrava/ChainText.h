// Pieces of FFmpeg filter-chain descriptions shared by the video and audio
// chains.
#pragma once

#include <string>

#include "contract/Request.h"

namespace kestrava {

// Adds `filter` (if any) to a comma-separated chain.
void Append(std::string& chain, const std::string& filter);

// The span as a trim filter: frames before -ss and after -endpos (a time) are
// cut, and the rest is moved so that the span starts at timestamp 0.
// "trim=..." for video or "atrim=..." for audio, with the matching setpts.
std::string SpanTrim(const Span& span, bool audio);

}  // namespace kestrava
