#include "DvdSource.h"

#include "disc/DiscSelection.h"
#include "DvdDisc.h"
#include "contract/EngineError.h"
#include "disc/ProgramStream.h"
#include "VobStream.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace kestrava::dvd {
namespace {

constexpr std::string_view kPrefix = "dvd://";

// DVD audio stream ids and the ids libavformat's program stream demuxer gives
// the same streams: private stream 1 sub-streams keep their number, MPEG audio
// streams are named by their start code.
struct AudioIdRange {
    int first;
    int count;
    int demuxerFirst;
};
constexpr AudioIdRange kAudioIdRanges[] = {
    {128, 8, 0x80},    // AC-3
    {136, 8, 0x88},    // DTS
    {160, 8, 0xa0},    // LPCM
    {192, 32, 0x1c0},  // MPEG audio
};
constexpr int kFirstSubtitleDemuxerId = 0x20;

int DemuxerAudioId(int dvdId) {
    for (const AudioIdRange& range : kAudioIdRanges)
        if (dvdId >= range.first && dvdId < range.first + range.count) return range.demuxerFirst + dvdId - range.first;
    return -1;
}

int StreamWithId(const AVFormatContext& format, AVMediaType type, int id) {
    for (unsigned i = 0; i < format.nb_streams; ++i)
        if (format.streams[i]->codecpar->codec_type == type && format.streams[i]->id == id) return static_cast<int>(i);
    return -1;
}

// The sub-picture colours as the DVD subtitle decoder reads them from its
// extradata: "palette: rrggbb, rrggbb, ..." (BT.601 from the IFO's YCrCb).
std::string PaletteText(const std::array<std::uint32_t, 16>& palette) {
    std::string text = "palette:";
    for (std::uint32_t entry : palette) {
        const double y = ((entry >> 16) & 0xff) - 16.0, cr = ((entry >> 8) & 0xff) - 128.0, cb = (entry & 0xff) - 128.0;
        auto channel = [](double value) { return static_cast<unsigned>(std::clamp(value, 0.0, 255.0) + 0.5); };
        char rgb[16];
        std::snprintf(rgb, sizeof rgb, " %02x%02x%02x,", channel(1.164 * y + 1.596 * cr),
                      channel(1.164 * y - 0.813 * cr - 0.391 * cb), channel(1.164 * y + 2.018 * cb));
        text += rgb;
    }
    text.back() = '\n';
    return text;
}

void SetExtradata(AVCodecParameters& parameters, const std::string& text) {
    av_freep(&parameters.extradata);
    parameters.extradata = static_cast<std::uint8_t*>(av_mallocz(text.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    parameters.extradata_size = parameters.extradata ? static_cast<int>(text.size()) : 0;
    if (parameters.extradata) std::memcpy(parameters.extradata, text.data(), text.size());
}

void CopyText(char (&to)[exchange::kTextSize], const std::string& text) {
    std::size_t length = std::min(text.size(), sizeof to - 1);
    std::memcpy(to, text.data(), length);
    to[length] = '\0';
}

// Lists of the record end with -1 unless they are full.
template <typename Stream, typename Fill>
void FillList(const std::vector<Stream>& streams, std::int32_t (&ids)[exchange::kMaxStreams], Fill fill) {
    int count = std::min<int>(static_cast<int>(streams.size()), exchange::kMaxStreams);
    for (int i = 0; i < count; ++i) {
        ids[i] = streams[i].id;
        fill(i, streams[i]);
    }
    if (count < exchange::kMaxStreams) ids[count] = -1;
}

// The disc side of a title. A base class of DvdSource, so that it is built
// before, and destroyed after, the demuxer that reads through it.
struct TitleReader {
    TitleReader(const std::string& path, int title, std::pair<int, int> chapters)
        : dvd(path),
          facts(dvd.Title(title)),
          span(dvd.Chapters(title, chapters.first, chapters.second)),
          stream(dvd, span),
          io(stream) {}

    Disc dvd;
    TitleFacts facts;
    ChapterSpan span;
    VobStream stream;
    disc::StreamIo io;
};

class DvdSource final : private TitleReader, public Source {
public:
    DvdSource(const std::string& path, int title, std::pair<int, int> chapters)
        : TitleReader(path, title, chapters),
          Source(disc::OpenProgramStream(io, "title " + std::to_string(title) + " of the DVD " + path)) {
        const std::string palette = PaletteText(facts.palette);
        for (unsigned i = 0; i < Format().nb_streams; ++i)
            if (Format().streams[i]->codecpar->codec_id == AV_CODEC_ID_DVD_SUBTITLE)
                SetExtradata(*Format().streams[i]->codecpar, palette);
    }

    double Duration() const override { return span.seconds; }

    // The chapters begin with their first picture; the sound multiplexed
    // ahead of it in the first blocks belongs to the chapter before.
    double Origin() const override {
        const int video = VideoStream();
        const AVStream* stream = video >= 0 ? Format().streams[video] : nullptr;
        if (!stream || stream->start_time == AV_NOPTS_VALUE) return Source::Origin();
        return stream->start_time * av_q2d(stream->time_base);
    }

    // By DVD stream id; the title's first audio stream when none is asked for.
    int AudioStream(std::optional<int> audioId) const override {
        if (!audioId && !facts.audio.empty()) audioId = facts.audio.front().id;
        int index = audioId ? StreamWithId(Format(), AVMEDIA_TYPE_AUDIO, DemuxerAudioId(*audioId)) : -1;
        return index >= 0 ? index : Source::AudioStream(std::nullopt);
    }

    int SubtitleStream(std::optional<int> position) const override {
        if (!position || *position < 0 || *position >= static_cast<int>(facts.subtitles.size())) return -1;
        return StreamWithId(Format(), AVMEDIA_TYPE_SUBTITLE, kFirstSubtitleDemuxerId + facts.subtitles[*position].id);
    }

    void Describe(exchange::VideoInfo& info) const override {
        Source::Describe(info);
        info.titleCount = std::min(dvd.TitleCount(), exchange::kMaxTitles);
        for (int t = 1; t <= info.titleCount; ++t) info.chapterCounts[t - 1] = dvd.ChapterCount(t);
        FillList(facts.audio, info.audioIds, [&](int i, const auto& audio) {
            CopyText(info.audioLanguages[i], audio.language);
            CopyText(info.audioFormats[i], audio.format);
        });
        FillList(facts.subtitles, info.subtitleIds, [&](int i, const auto& subtitle) {
            CopyText(info.subtitleLanguages[i], subtitle.language);
        });
    }
};

}  // namespace

std::unique_ptr<Source> OpenDvdSource(const SourceSelection& selection) {
    int title = disc::NumberAfterPrefix(selection.text, kPrefix);
    std::pair<int, int> chapters = selection.chapters.value_or(std::pair{1, INT_MAX});
    return std::make_unique<DvdSource>(disc::DevicePath(selection.dvdDevice, "-dvd-device"), title, chapters);
}

}  // namespace kestrava::dvd
