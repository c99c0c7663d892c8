// Hands an open file descriptor to libavformat as a seekable AVIOContext, so
// the engine reads and writes exactly the file it opened and checked, never
// whatever a path names by the time libavformat would open it.
#pragma once

#include <memory>

extern "C" {
#include <libavformat/avio.h>
}

#include "platform/UniqueFd.h"

namespace kestrava {

class DescriptorIo {
public:
    enum class Direction { Read, Write };

    // Takes `fd`, which must be a regular file or a block device.
    DescriptorIo(platform::UniqueFd fd, Direction direction);
    // The I/O callbacks find the descriptor through the object's address.
    DescriptorIo(const DescriptorIo&) = delete;
    DescriptorIo& operator=(const DescriptorIo&) = delete;

    // For a format context's `pb`; it must go before this object does.
    AVIOContext* Context() const { return context_.get(); }
    int Descriptor() const { return fd_.Get(); }

    // Writing: hands buffered bytes to the file and closes it. 0, or the
    // AVERROR of the first write that failed, now or earlier.
    [[nodiscard]] int Close();

private:
    struct Release {
        void operator()(AVIOContext* context) const;
    };

    platform::UniqueFd fd_;
    std::unique_ptr<AVIOContext, Release> context_;
};

}  // namespace kestrava
