/*
 * Maps a byte position in the back-to-back payloads onto raw sectors, fetching each through
 * ReadRaw and keeping the last one fetched, so reads inside one sector cost a single fetch.
 */
#include "RawSectors.h"

#include <algorithm>
#include <cstring>

namespace kestrava::vcd {

int RawSectors::Read(std::uint8_t* buffer, int size) {
    int done = 0;
    while (done < size && position_ < Size()) {
        // Example: position 5000 is relative sector 2 (5000/2324), byte 352 of its payload.
        std::int64_t index = position_ / kPayloadSize;
        std::int64_t within = position_ % kPayloadSize;
        if (rawIndex_ != index) {
            // A failed fetch ends the read; -1 only when nothing was copied.
            if (!ReadRaw(first_ + static_cast<std::uint32_t>(index), raw_.data())) return done > 0 ? done : -1;
            rawIndex_ = index;
        }
        int count = static_cast<int>(std::min<std::int64_t>(kPayloadSize - within, size - done));
        std::memcpy(buffer + done, raw_.data() + kPayloadOffset + within, static_cast<std::size_t>(count));
        done += count;
        position_ += count;
    }
    return done;
}

bool RawSectors::Seek(std::int64_t offset) {
    if (offset < 0 || offset > Size()) return false;
    position_ = offset;
    return true;
}

}  // namespace kestrava::vcd
