// The bytes of a stretch of a disc (a DVD title's chapters, a video CD
// track), read on demand. StreamIo hands one to libavformat.
#pragma once

#include <cstdint>

namespace kestrava::disc {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies up to `size` bytes from the current position. Returns the count,
    // 0 at the end, -1 when the disc could not be read.
    virtual int Read(std::uint8_t* buffer, int size) = 0;
    // Moves to byte `offset`; false when it lies outside.
    virtual bool Seek(std::int64_t offset) = 0;
    virtual std::int64_t Size() const = 0;
};

}  // namespace kestrava::disc
