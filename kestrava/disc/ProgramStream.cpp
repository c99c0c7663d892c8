/*
 * Opens a program stream over a caller's I/O context, with the "mpeg" demuxer forced because there
 * is no URL to probe.
 */
#include "ProgramStream.h"

#include "contract/EngineError.h"

namespace kestrava::disc {

InputContext OpenProgramStream(StreamIo& io, const std::string& what) {
    AVFormatContext* opened = avformat_alloc_context();
    if (!opened) Fail("out of memory for " + what);
    opened->pb = io.Context();
    // The context now counts the pb as the caller's, so closing the format context leaves the I/O
    // context to StreamIo.
    opened->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context itself.
    int result = avformat_open_input(&opened, nullptr, av_find_input_format("mpeg"), nullptr);
    if (result < 0) Fail("cannot read " + what + ": " + AvErrorText(result));
    InputContext format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0 || format->nb_streams == 0)
        Fail("cannot read " + what + ": no audio or video found");
    return format;
}

}  // namespace kestrava::disc
