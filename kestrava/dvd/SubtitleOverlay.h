// Draws a bitmap subtitle stream (DVD sub-pictures) into the decoded
// pictures: packets of the subtitle stream are decoded as they are read, and
// each picture gets the subtitle shown at its moment blended in. The
// pipeline's reading thread only.
#pragma once

#include "AvHandles.h"

#include <optional>

namespace kestrava::dvd {

class SubtitleOverlay {
public:
    // Throws EngineError when the stream's decoder cannot be opened.
    explicit SubtitleOverlay(const AVStream& stream);
    ~SubtitleOverlay();
    SubtitleOverlay(const SubtitleOverlay&) = delete;
    SubtitleOverlay& operator=(const SubtitleOverlay&) = delete;

    int StreamIndex() const { return streamIndex_; }
    // A packet of the subtitle stream; a damaged one is skipped.
    void Feed(AVPacket& packet);
    // Blends the subtitle shown at `seconds` (the source's own clock) into a
    // YUV 4:2:0 picture; other pixel formats are left alone.
    void Draw(AVFrame& frame, double seconds);

private:
    void Clear();

    int streamIndex_;
    CodecContext decoder_;
    AVSubtitle shown_{};
    bool holding_ = false;
    double from_ = 0.0;
    double until_ = 0.0;
};

}  // namespace kestrava::dvd
