// The bytes of a run of chapters: the title set's VOB blocks of the chosen
// cells, one after another, read on demand through libdvdread. Only these
// blocks are ever read. One thread at a time.
#pragma once

#include "disc/ByteSource.h"
#include "DvdDisc.h"

#include <array>
#include <cstdint>

namespace kestrava::dvd {

class VobStream final : public disc::ByteSource {
public:
    // Throws EngineError when the blocks cannot be read, or are encrypted.
    VobStream(const Disc& disc, const ChapterSpan& span);

    int Read(std::uint8_t* buffer, int size) override;
    bool Seek(std::int64_t offset) override;
    std::int64_t Size() const override { return size_; }

private:
    struct Place {
        std::uint32_t block;   // block of the VOB files
        std::uint32_t left;    // blocks left in this range from `block` on
    };
    Place Locate(std::int64_t offset) const;
    bool Encrypted();

    DvdFilePtr file_;
    std::vector<BlockRange> ranges_;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
    std::array<std::uint8_t, DVD_VIDEO_LB_LEN> block_{};   // holds a block split across reads
    std::int64_t blockAt_ = -1;                             // span offset of block_, -1 = empty
};

}  // namespace kestrava::dvd
