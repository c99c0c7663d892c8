// Where media comes from: a file, a DVD title (VOB data through a custom
// AVIOContext) or a video-CD track. The pipeline and identify mode see only
// this interface.
#pragma once

#include <memory>
#include <optional>

#include "AvHandles.h"
#include "TimestampContinuity.h"
#include "contract/ExchangeRecords.h"
#include "contract/Request.h"

namespace kestrava {

// The picture as stored and how it is meant to be shown.
struct Picture {
    int width = 0;
    int height = 0;
    AVRational sampleAspect{1, 1};  // always valid, 1:1 when the source gives none
    int DisplayWidth() const;       // width stretched by the sample aspect
};

// Owns an opened demuxer with its stream information read. Subclasses open it
// their own way and override what they know better than libavformat (a DVD
// title's length from its IFO, its audio streams by DVD stream id, ...).
// Used by one thread at a time: opened and planned on the caller's, read on
// the pipeline's reading thread.
class Source {
public:
    virtual ~Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    AVFormatContext& Format() const { return *format_; }

    // Length in seconds; 0 when unknown.
    virtual double Duration() const;
    // Timestamp of the source's first moment, in seconds; positions are
    // measured from here.
    virtual double Origin() const;
    // Places reading at or before `seconds` from the origin; frames before it
    // are dropped by the pipeline. Reading from the start is a fallback that
    // is always correct, so a failed seek is not an error.
    virtual void SeekTo(double seconds);
    // The next packet, its timestamps kept running forward across a restart
    // of the source's clock (TimestampContinuity.h); false at the end of the
    // source. Throws on read errors.
    virtual bool ReadPacket(AVPacket& packet);

    // Stream indexes, or -1 when there is none.
    virtual int VideoStream() const;
    virtual int AudioStream(std::optional<int> audioId) const;
    // The subtitle stream to draw into the picture: the `position`-th of the
    // source's list (-sid). Only DVD titles have such a list.
    virtual int SubtitleStream(std::optional<int> /*position*/) const { return -1; }

    Picture VideoPicture() const;  // of VideoStream(); zero size when none

    // The facts identify mode writes: duration and display size for files,
    // with empty stream lists.
    virtual void Describe(exchange::VideoInfo& info) const;

protected:
    explicit Source(InputContext format);

private:
    bool SeekNear(double seconds);
    // Whether the first video key frame read from here is not later than `seconds`.
    bool KeyFrameComesBy(double seconds);

    InputContext format_;
    TimestampContinuity continuity_;
};

// Opens the source the selection names; throws EngineError when it cannot be
// read as media.
std::unique_ptr<Source> OpenSource(const SourceSelection& selection);

}  // namespace kestrava
