/*
 * Wraps a file descriptor in an AVIOContext whose read, write and seek callbacks reach the
 * descriptor through the object pointer passed as opaque. The constructor allocates a 64 KiB
 * buffer that the context uses, and Release frees both. Close flushes, takes the context's error,
 * then frees the context before the descriptor.
 */
#include "DescriptorIo.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "contract/EngineError.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace kestrava {
namespace {

constexpr int kBufferSize = 64 * 1024;

int FdOf(void* opaque) { return static_cast<const DescriptorIo*>(opaque)->Descriptor(); }

int ReadPacket(void* opaque, std::uint8_t* buffer, int size) {
    // Retries reads that a signal interrupted; a zero-byte read is the end of the file and is
    // reported as AVERROR_EOF.
    for (;;) {
        const ssize_t got = ::read(FdOf(opaque), buffer, static_cast<std::size_t>(size));
        if (got > 0) return static_cast<int>(got);
        if (got == 0) return AVERROR_EOF;
        if (errno != EINTR) return AVERROR(errno);
    }
}

// The buffer is const from FFmpeg 7 on; the template takes either form.
template <typename Byte>
int WritePacket(void* opaque, Byte* buffer, int size) {
    const int fd = FdOf(opaque);
    // Loops until every byte is written, because write may take only part of the buffer; on an
    // error, the bytes already written stay in the file.
    for (int done = 0; done < size;) {
        const ssize_t written = ::write(fd, buffer + done, static_cast<std::size_t>(size - done));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return AVERROR(errno);
        done += static_cast<int>(written);
    }
    return size;
}

std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    const int fd = FdOf(opaque);
    // AVSEEK_SIZE asks for the size: the current offset is saved, the end is found, and the offset
    // is restored.
    if (whence & AVSEEK_SIZE) {
        // lseek to the end tells the size of block devices too.
        const off_t here = ::lseek(fd, 0, SEEK_CUR);
        const off_t end = ::lseek(fd, 0, SEEK_END);
        if (here < 0 || end < 0 || ::lseek(fd, here, SEEK_SET) < 0) return AVERROR(errno);
        return end;
    }
    // AVSEEK_FORCE is masked off so that lseek gets a plain SEEK_SET, SEEK_CUR or SEEK_END.
    const off_t reached = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
    return reached < 0 ? AVERROR(errno) : reached;
}

}  // namespace

void DescriptorIo::Release::operator()(AVIOContext* context) const {
    av_freep(&context->buffer);
    avio_context_free(&context);
}

DescriptorIo::DescriptorIo(platform::UniqueFd fd, Direction direction) : fd_(std::move(fd)) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    if (!buffer) Fail("out of memory");
    const bool writing = direction == Direction::Write;
    decltype(AVIOContext::write_packet) write = WritePacket;
    context_.reset(avio_alloc_context(buffer, kBufferSize, writing ? 1 : 0, this, writing ? nullptr : ReadPacket,
                                      writing ? write : nullptr, Seek));
    if (!context_) {
        av_free(buffer);
        Fail("out of memory");
    }
}

int DescriptorIo::Close() {
    avio_flush(context_.get());
    const int error = context_->error;
    context_.reset();
    fd_.Reset();
    return error;
}

}  // namespace kestrava
