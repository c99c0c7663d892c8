// Hands a VobStream to libavformat as a custom I/O context, seekable, so the
// MPEG program stream demuxer reads the chosen chapters and nothing else.
#pragma once

#include "VobStream.h"

#include <memory>

extern "C" {
#include <libavformat/avio.h>
}

namespace kestrava::dvd {

class VobIo {
public:
    // `stream` must outlive this object and every format context that reads
    // through it.
    explicit VobIo(VobStream& stream);
    AVIOContext* Context() const { return context_.get(); }

private:
    struct Release {
        void operator()(AVIOContext* context) const;
    };
    std::unique_ptr<AVIOContext, Release> context_;
};

}  // namespace kestrava::dvd
