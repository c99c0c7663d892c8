// Builds the video filter chain: the span's trim, the -vf filters with sizes
// worked out from the source picture, the constant output frame rate, and
// the output's pixel format.
#pragma once

#include <string>
#include <vector>

#include "contract/FilterSpecs.h"
#include "Output.h"
#include "contract/Request.h"
#include "Source.h"

namespace kestrava {

// The -vf filters as FFmpeg filters, and the picture size they produce.
struct ResizedPicture {
    std::string filters;  // may be empty
    int width;
    int height;
};
ResizedPicture ResizeChain(const std::vector<VideoFilter>& filters, const Picture& source);

// The whole chain between the decoder and `plan`.
std::string VideoChainDescription(const ResizedPicture& resize, const Span& span, const VideoPlan& plan);

// Arguments of the "buffer" source for frames like `first` in `timeBase`.
std::string VideoSourceArguments(const AVFrame& first, AVRational timeBase, AVRational sampleAspect);

}  // namespace kestrava
