#include "FileSource.h"

#include <cstring>
#include <fstream>

#include "contract/EngineError.h"
#include "platform/AsciiText.h"

namespace kestrava {
namespace {

constexpr char kYuv4MpegMagic[] = "YUV4MPEG2";

class FileSource final : public Source {
public:
    explicit FileSource(InputContext format) : Source(std::move(format)) {}
};

bool HasYuvExtension(const std::string& path) { return platform::AsciiLower(path).ends_with(".yuv"); }

bool StartsWithYuv4Mpeg(const std::string& path) {
    char head[sizeof kYuv4MpegMagic - 1] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(head, sizeof head);
    return file.gcount() == sizeof head && std::memcmp(head, kYuv4MpegMagic, sizeof head) == 0;
}

bool HasMediaStream(const AVFormatContext& format) {
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVCodecParameters* parameters = format.streams[i]->codecpar;
        const bool media = parameters->codec_type == AVMEDIA_TYPE_VIDEO || parameters->codec_type == AVMEDIA_TYPE_AUDIO;
        if (media && parameters->codec_id != AV_CODEC_ID_NONE) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<Source> OpenFileSource(const std::string& path) {
    const AVInputFormat* forced = nullptr;
    Dictionary options;
    if (HasYuvExtension(path) && !StartsWithYuv4Mpeg(path)) {
        forced = av_find_input_format("rawvideo");
        options.Set("video_size", "352x288");
        options.Set("pixel_format", "yuv420p");
        options.Set("framerate", "25");
    }
    AVFormatContext* opened = nullptr;
    const int result = avformat_open_input(&opened, path.c_str(), forced, options.Address());
    if (result < 0) Fail(contract::FailureKind::CannotOpenSource, "cannot open \"" + path + "\": " + AvErrorText(result));
    InputContext format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0 || !HasMediaStream(*format))
        Fail(contract::FailureKind::UnreadableSource, "cannot read \"" + path + "\": no audio or video found");
    return std::make_unique<FileSource>(std::move(format));
}

}  // namespace kestrava
