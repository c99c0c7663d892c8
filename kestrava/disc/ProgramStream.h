// Opens an MPEG program stream (DVD VOB data, video CD tracks) read from a
// disc through a custom I/O context.
#pragma once

#include "AvHandles.h"
#include "StreamIo.h"

#include <string>

namespace kestrava::disc {

// `io` must outlive the returned context. Throws EngineError naming `what`
// when no audio or video can be found.
InputContext OpenProgramStream(StreamIo& io, const std::string& what);

}  // namespace kestrava::disc
