#include "Identify.h"

#include <cstdio>
#include <memory>

namespace kestrava {

void Identify(const Source& source, const ExchangeFiles& files) {
    // The record is 195 KiB: too large for the stack.
    auto info = std::make_unique<exchange::VideoInfo>();
    source.Describe(*info);
    files.WriteVideoInfo(*info);
    // The process never sets a locale, so printf writes '.' as the decimal point.
    std::printf("ID_LENGTH=%.2f\nID_VIDEO_WIDTH=%d\nID_VIDEO_HEIGHT=%d\n", info->duration, info->width, info->height);
}

}  // namespace kestrava
