/*
 * Opens a media file as a Source. FileReader opens the path once through OpenMediaFile and wraps
 * the descriptor in DescriptorIo, and OpenFormat hands that I/O context to libavformat. For a
 * headerless .yuv file it forces raw video settings, then probes the streams and rejects a file
 * with no usable audio or video. FileSource inherits FileReader before Source, so the descriptor
 * exists before the demuxer is built and is still there while it is destroyed.
 */
#include "FileSource.h"

#include <unistd.h>

#include <cstring>

#include "DescriptorIo.h"
#include "FileAccess.h"
#include "contract/EngineError.h"
#include "platform/AsciiText.h"

namespace kestrava {
namespace {

constexpr char kYuv4MpegMagic[] = "YUV4MPEG2";

bool HasYuvExtension(const std::string& path) { return platform::AsciiLower(path).ends_with(".yuv"); }

bool StartsWithYuv4Mpeg(int fd) {
    char head[sizeof kYuv4MpegMagic - 1] = {};
    // Compares the start of the file with the magic, leaving out its terminating null. pread reads
    // at offset 0 without moving the file position, so libavformat still starts at the beginning;
    // a file shorter than the magic counts as not YUV4MPEG.
    return ::pread(fd, head, sizeof head, 0) == sizeof head && std::memcmp(head, kYuv4MpegMagic, sizeof head) == 0;
}

bool HasMediaStream(const AVFormatContext& format) {
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVCodecParameters* parameters = format.streams[i]->codecpar;
        const bool media = parameters->codec_type == AVMEDIA_TYPE_VIDEO || parameters->codec_type == AVMEDIA_TYPE_AUDIO;
        // A video or audio stream whose codec_id is NONE does not count as media.
        if (media && parameters->codec_id != AV_CODEC_ID_NONE) return true;
    }
    return false;
}

// The file as checked and opened once; libavformat reads it through `io`
// rather than opening the path again. A base class of FileSource, so that it
// is built before, and destroyed after, the demuxer that reads through it.
struct FileReader {
    explicit FileReader(const std::string& path) : io(OpenMediaFile(path), DescriptorIo::Direction::Read) {}
    DescriptorIo io;
};

InputContext OpenFormat(const std::string& path, const DescriptorIo& io) {
    const AVInputFormat* forced = nullptr;
    Dictionary options;
    // The extension is compared in lowercase, so "clip.YUV" also takes the raw path.
    if (HasYuvExtension(path) && !StartsWithYuv4Mpeg(io.Descriptor())) {
        forced = av_find_input_format("rawvideo");
        options.Set("video_size", "352x288");
        options.Set("pixel_format", "yuv420p");
        options.Set("framerate", "25");
    }
    AVFormatContext* opened = avformat_alloc_context();
    if (!opened) Fail("out of memory");
    // The context reads through the caller's descriptor; AVFMT_FLAG_CUSTOM_IO tells libavformat
    // that pb is not its to open or close. The path then serves only as a name and for format
    // probing.
    opened->pb = io.Context();
    opened->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context itself.
    const int result = avformat_open_input(&opened, path.c_str(), forced, options.Address());
    if (result < 0) Fail(contract::FailureKind::CannotOpenSource, "cannot open \"" + path + "\": " + AvErrorText(result));
    // Wrapped only after a successful open, so the handle never owns a context libavformat already
    // freed.
    InputContext format(opened);
    // A probe failure and a file without media streams give the same UnreadableSource error.
    if (avformat_find_stream_info(format.get(), nullptr) < 0 || !HasMediaStream(*format))
        Fail(contract::FailureKind::UnreadableSource, "cannot read \"" + path + "\": no audio or video found");
    return format;
}

class FileSource final : private FileReader, public Source {
public:
    // `io` is the FileReader base's member, already built at this point because that base is
    // listed first.
    explicit FileSource(const std::string& path) : FileReader(path), Source(OpenFormat(path, io)) {}
};

}  // namespace

std::unique_ptr<Source> OpenFileSource(const std::string& path) { return std::make_unique<FileSource>(path); }

}  // namespace kestrava
