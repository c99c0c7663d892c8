#include "VideoChain.h"

#include <cmath>
#include <variant>

#include "ChainText.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace kestrava {
namespace {

int EvenRound(double value) { return std::max(2, 2 * static_cast<int>(std::lround(value / 2))); }

std::string Size(int width, int height) { return std::to_string(width) + ":" + std::to_string(height); }

// The picture as it moves through the chain: its size and display aspect.
struct Shape {
    int width;
    int height;
    double displayAspect;
};

// The side of a fitted scale that does not fill its box: derived as
// kFromAspect derives it, and never past the box (nor, for an even box side,
// past it when rounding up to even).
int FittedSide(double derived, int boxSide) { return std::min(EvenRound(derived), std::max(2, boxSide - boxSide % 2)); }

void Apply(const ScaleFilter& scale, Shape& shape, std::string& chain) {
    int width = scale.width;
    int height = scale.height;
    if (scale.fit) {
        const bool boxWider = static_cast<double>(scale.width) / scale.height > shape.displayAspect;
        if (boxWider) {
            width = FittedSide(height * shape.displayAspect, scale.width);
        } else {
            height = FittedSide(width / shape.displayAspect, scale.height);
        }
    }
    if (width == ScaleFilter::kFromAspect) width = EvenRound(height * shape.displayAspect);
    if (height == ScaleFilter::kFromAspect) height = EvenRound(width / shape.displayAspect);
    Append(chain, "scale=" + Size(width, height) + ":flags=bicubic,setsar=1");
    shape = {width, height, static_cast<double>(width) / height};
}

void Apply(const HardDupFilter&, Shape&, std::string&) {
    // Every frame the chain produces is encoded, repeats included.
}

int Offset(int wanted, int room) { return wanted == ExpandFilter::kCentre ? room / 2 : std::min(wanted, room); }

void Apply(const ExpandFilter& expand, Shape& shape, std::string& chain) {
    // A picture larger than the frame is cut to it, centred, before padding.
    if (shape.width > expand.width || shape.height > expand.height) {
        shape.width = std::min(shape.width, expand.width);
        shape.height = std::min(shape.height, expand.height);
        Append(chain, "crop=" + Size(shape.width, shape.height));
    }
    const int x = Offset(expand.x, expand.width - shape.width);
    const int y = Offset(expand.y, expand.height - shape.height);
    Append(chain, "pad=" + Size(expand.width, expand.height) + ":" + Size(x, y) + ":black,setsar=1");
    shape = {expand.width, expand.height, static_cast<double>(expand.width) / expand.height};
}

}  // namespace

ResizedPicture ResizeChain(const std::vector<VideoFilter>& filters, const Picture& source) {
    const int height = std::max(source.height, 1);
    Shape shape{source.width, source.height, static_cast<double>(std::max(source.DisplayWidth(), 1)) / height};
    std::string chain;
    for (const VideoFilter& filter : filters)
        std::visit([&](const auto& f) { Apply(f, shape, chain); }, filter);
    // 4:2:0 pictures need even sides.
    if (shape.width % 2 || shape.height % 2) {
        shape.width -= shape.width % 2;
        shape.height -= shape.height % 2;
        Append(chain, "crop=" + Size(shape.width, shape.height));
    }
    return {chain, shape.width, shape.height};
}

std::string VideoChainDescription(const ResizedPicture& resize, const Span& span, const VideoPlan& plan) {
    std::string chain = SpanTrim(span, false);
    Append(chain, resize.filters);
    Append(chain, "fps=" + std::to_string(plan.frameRate.num) + "/" + std::to_string(plan.frameRate.den));
    Append(chain, std::string("format=") + av_get_pix_fmt_name(plan.pixelFormat));
    return chain;
}

std::string VideoSourceArguments(const AVFrame& first, AVRational timeBase, AVRational sampleAspect) {
    return "video_size=" + std::to_string(first.width) + "x" + std::to_string(first.height) +
           ":pix_fmt=" + std::to_string(first.format) + ":time_base=" + std::to_string(timeBase.num) + "/" +
           std::to_string(timeBase.den) + ":pixel_aspect=" + std::to_string(sampleAspect.num) + "/" +
           std::to_string(sampleAspect.den);
}

}  // namespace kestrava
