// Hands a ByteSource to libavformat as a custom, seekable I/O context, so a
// demuxer reads the chosen stretch of the disc and nothing else.
#pragma once

#include "ByteSource.h"

#include <memory>

extern "C" {
#include <libavformat/avio.h>
}

namespace kestrava::disc {

class StreamIo {
public:
    // `source` must outlive this object and every format context that reads
    // through it.
    explicit StreamIo(ByteSource& source);
    AVIOContext* Context() const { return context_.get(); }

private:
    struct Release {
        void operator()(AVIOContext* context) const;
    };
    std::unique_ptr<AVIOContext, Release> context_;
};

}  // namespace kestrava::disc
