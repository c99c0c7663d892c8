// The -lavcopts keys as settings of an FFmpeg encoder. The values are read by
// the rules of CodecSettings; keys for a different kind of encoder are
// skipped; keys nobody knows are ignored with a warning.
#pragma once

#include "AvHandles.h"
#include "contract/Request.h"

namespace kestrava {

// Applies `encoding.settings` to a video encoder context before it opens;
// adds the encoder's private options to `options`. Throws EngineError on an
// unusable value.
void ApplyVideoSettings(const VideoEncoding& encoding, AVCodecContext& context, Dictionary& options);

}  // namespace kestrava
