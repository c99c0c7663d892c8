// A media file of any container libavformat reads. A ".yuv" file that is not
// YUV4MPEG is raw planar YUV 4:2:0, 352x288, 25 frames per second.
#pragma once

#include <memory>
#include <string>

#include "Source.h"

namespace kestrava {

std::unique_ptr<Source> OpenFileSource(const std::string& path);

}  // namespace kestrava
