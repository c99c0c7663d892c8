// Where filtered frames go: a file (encoders and a muxer) or a window with
// sound. The pipeline plans the streams, lets the output adjust the formats
// it takes, builds its filters to deliver exactly that, and then hands over
// frames in order.
#pragma once

#include <optional>

#include "AvHandles.h"
#include "ControlMonitor.h"

namespace kestrava {

struct VideoPlan {
    int width = 0;
    int height = 0;
    AVRational frameRate{25, 1};
    AVPixelFormat pixelFormat = AV_PIX_FMT_YUV420P;
    int encoderThreads = 0;  // how many threads an encoder may use; 0 lets it choose
    AVRational TimeBase() const { return av_inv_q(frameRate); }
};

struct AudioPlan {
    int sampleRate = 44100;
    int channels = 2;
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_FLTP;
    int frameSize = 0;  // samples per frame the output needs; 0 = any
    AVRational TimeBase() const { return {1, sampleRate}; }
};

struct StreamPlan {
    std::optional<VideoPlan> video;
    std::optional<AudioPlan> audio;
};

enum class MediaKind { Video, Audio };

// Called by one thread only: the pipeline's output thread, the one that runs
// RunPipeline.
class Output {
public:
    virtual ~Output() = default;

    virtual bool WantsVideo() const = 0;
    virtual bool WantsAudio() const = 0;
    // Once, before any frame, with a stream in `plan` for each stream the
    // output wants and the source has: may set the pixel and sample formats
    // and the audio frame size to what it takes. Throws EngineError.
    virtual void Open(StreamPlan& plan) = 0;
    // Frames in order per stream, timestamps in the plan's time base counted
    // from the start of the span. The output may keep a reference.
    virtual void Write(MediaKind kind, AVFrame& frame) = 0;
    // All streams have ended or the run was stopped: flush and complete the
    // output. Destroying an output that was not finished discards it.
    virtual void Finish() = 0;

    // True when the output wants no more frames (a size limit reached).
    virtual bool Full() const { return false; }
    // Called when the command is Pause; holds until it is Run or Stop and
    // returns that command. A player keeps its window alive meanwhile.
    virtual exchange::EngineCommand WaitWhilePaused(ControlMonitor& control) { return control.WaitWhilePaused(); }
};

}  // namespace kestrava
