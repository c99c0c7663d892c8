/*
 * Adapts a ByteSource to libavformat's read and seek callbacks over a 64 KiB buffer. Release frees
 * the I/O context together with its buffer.
 */
#include "StreamIo.h"

#include "contract/EngineError.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace kestrava::disc {
namespace {

constexpr int kBufferSize = 64 * 1024;

int ReadPacket(void* opaque, std::uint8_t* buffer, int size) {
    int got = static_cast<ByteSource*>(opaque)->Read(buffer, size);
    if (got < 0) return AVERROR(EIO);
    // libavformat expects AVERROR_EOF rather than 0 at the end of the data.
    return got == 0 ? AVERROR_EOF : got;
}

std::int64_t SeekTo(void* opaque, std::int64_t offset, int whence) {
    auto* stream = static_cast<ByteSource*>(opaque);
    // AVSEEK_SIZE asks only for the total size and leaves the position alone.
    if (whence & AVSEEK_SIZE) return stream->Size();
    whence &= ~AVSEEK_FORCE;
    if (whence == SEEK_END) offset += stream->Size();
    else if (whence != SEEK_SET) return AVERROR(ENOSYS);   // avio_seek turns SEEK_CUR into SEEK_SET
    return stream->Seek(offset) ? offset : AVERROR(EINVAL);
}

}  // namespace

void StreamIo::Release::operator()(AVIOContext* context) const {
    // libavformat may replace the buffer, so it is freed through the context rather than through
    // the pointer first allocated.
    av_freep(&context->buffer);
    avio_context_free(&context);
}

StreamIo::StreamIo(ByteSource& source) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    if (!buffer) throw EngineError("out of memory for the disc reader");
    context_.reset(avio_alloc_context(buffer, kBufferSize, 0, &source, ReadPacket, nullptr, SeekTo));
    if (!context_) {
        av_free(buffer);
        throw EngineError("out of memory for the disc reader");
    }
}

}  // namespace kestrava::disc
