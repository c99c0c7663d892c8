/*
 * Presents the chosen chapters' block ranges of a title set's VOB files as one contiguous,
 * seekable byte stream read through libdvdread. The constructor opens the files, sums the ranges'
 * sizes, and probes the first blocks for scrambled packets, refusing an encrypted disc. Read maps
 * the current position to a disc block with Locate. It copies whole blocks straight into the
 * caller's buffer and serves partial blocks through a one-block cache. Seek only moves the
 * position.
 */
#include "VobStream.h"

#include "contract/EngineError.h"

#include <algorithm>
#include <cstring>

namespace kestrava::dvd {
namespace {

constexpr std::int64_t kBlock = DVD_VIDEO_LB_LEN;
// Blocks probed for an audio or video packet before the disc is taken as clear.
constexpr int kBlocksToInspect = 32;

// Audio, video and private stream 1 packets carry a scrambling field; the
// system header, padding and navigation packets (never encrypted) do not.
bool HasScramblingField(std::uint8_t streamId) {
    // 0xbd is private stream 1, 0xc0 to 0xdf are MPEG audio and 0xe0 to 0xef are MPEG video.
    return streamId == 0xbd || (streamId >= 0xc0 && streamId <= 0xef);
}

// 1 when the block's first audio or video packet is scrambled, 0 when it is
// clear, -1 when the block holds no such packet.
int ScrambledPacket(const std::uint8_t* block) {
    if (std::memcmp(block, "\0\0\1\xba", 4) != 0) return -1;
    // The pack header is 14 bytes, and the low 3 bits of byte 13 give its stuffing length, so with
    // no stuffing the first packet starts at 14.
    std::size_t at = 14 + (block[13] & 0x07);   // MPEG-2 pack header and its stuffing
    // Seven bytes must fit so that byte at+6, the flags byte after the packet length, can be read.
    while (at + 7 <= kBlock && block[at] == 0 && block[at + 1] == 0 && block[at + 2] == 1) {
        std::uint8_t id = block[at + 3];
        // Bits 0x30 of that byte are PES_scrambling_control; any non-zero value means scrambled.
        if (HasScramblingField(id)) return (block[at + 6] & 0x30) ? 1 : 0;
        // Skips the 6-byte start code and length, plus PES_packet_length bytes, to reach the next
        // packet.
        at += 6 + ((block[at + 4] << 8) | block[at + 5]);
    }
    return -1;
}

}  // namespace

VobStream::VobStream(const Disc& disc, const ChapterSpan& span) : ranges_(span.blocks) {
    file_.reset(DVDOpenFile(disc.Reader(), span.titleSet, DVD_READ_TITLE_VOBS));
    if (!file_) throw EngineError("cannot open the video files of title set " + std::to_string(span.titleSet));
    // For example, a range of blocks 100..149 adds 50 blocks of kBlock bytes.
    for (const BlockRange& range : ranges_) size_ += (std::int64_t{range.last} - range.first + 1) * kBlock;
    // Must come after size_ is summed, because Read stops at size_.
    if (Encrypted())
        throw EngineError("this DVD is encrypted; reading it needs the libdvdcss decryption library, "
                       "which Debian does not ship");
}

// The first block holding a packet with a scrambling field decides the result. Blocks without one
// are skipped, and a short read or kBlocksToInspect blocks end the probe as clear. Every path
// rewinds to 0, so the demuxer starts at the beginning.
bool VobStream::Encrypted() {
    std::uint8_t block[kBlock];
    for (int i = 0; i < kBlocksToInspect && Read(block, kBlock) == kBlock; ++i) {
        int scrambled = ScrambledPacket(block);
        if (scrambled >= 0) {
            Seek(0);
            return scrambled == 1;
        }
    }
    Seek(0);
    return false;
}

// With ranges 100..149 and 300..309, block 55 of the span lies 5 into the second range, giving
// block 305 with 5 left. Past the end, the result is {0, 0}.
VobStream::Place VobStream::Locate(std::int64_t offset) const {
    std::int64_t blockIndex = offset / kBlock;
    for (const BlockRange& range : ranges_) {
        std::int64_t count = std::int64_t{range.last} - range.first + 1;
        if (blockIndex < count)
            return {range.first + static_cast<std::uint32_t>(blockIndex), static_cast<std::uint32_t>(count - blockIndex)};
        blockIndex -= count;
    }
    return {0, 0};
}

int VobStream::Read(std::uint8_t* buffer, int size) {
    int done = 0;
    while (done < size && position_ < size_) {
        std::int64_t within = position_ % kBlock;
        std::int64_t blockStart = position_ - within;
        Place place = Locate(blockStart);
        int wanted = size - done;
        // Fast path for an aligned position wanting at least one whole block. The count is capped
        // at the blocks left in the range, so one call never runs past the range into blocks that
        // are not adjacent on the disc.
        if (within == 0 && wanted >= kBlock) {
            // Whole blocks go straight into the caller's buffer.
            std::size_t count = std::min<std::size_t>(place.left, static_cast<std::size_t>(wanted / kBlock));
            ssize_t got = DVDReadBlocks(file_.get(), static_cast<int>(place.block), count, buffer + done);
            // On a failed read, the bytes already copied are returned, or -1 when there are none.
            if (got <= 0) return done > 0 ? done : -1;
            done += static_cast<int>(got * kBlock);
            position_ += got * kBlock;
            continue;
        }
        // Consecutive small reads within one block reuse the cached copy instead of rereading the
        // disc.
        if (blockAt_ != blockStart) {
            if (DVDReadBlocks(file_.get(), static_cast<int>(place.block), 1, block_.data()) != 1)
                return done > 0 ? done : -1;
            blockAt_ = blockStart;
        }
        // Copies up to the end of the block or the end of the request, whichever comes first.
        int count = static_cast<int>(std::min<std::int64_t>(kBlock - within, wanted));
        std::memcpy(buffer + done, block_.data() + within, static_cast<std::size_t>(count));
        done += count;
        position_ += count;
    }
    return done;
}

bool VobStream::Seek(std::int64_t offset) {
    // The end of the stream itself is a valid position; Read then returns 0.
    if (offset < 0 || offset > size_) return false;
    position_ = offset;
    return true;
}

}  // namespace kestrava::dvd
