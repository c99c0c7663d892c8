// The file output: an encoder per stream and a muxer writing into a
// temporary file beside the target (PartialFile), renamed to the target once
// complete. A run that fails leaves no file; the target's folder is created
// on demand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Encoder.h"
#include "Output.h"
#include "PartialFile.h"
#include "contract/Request.h"

namespace kestrava {

class FileOutput final : public Output {
public:
    // `byteLimit`: the output counts as full once what it holds and what
    // finishing it will add reach that size, so it never ends larger.
    FileOutput(const Encoding& encoding, std::optional<std::int64_t> byteLimit);

    bool WantsVideo() const override { return encoding_.video.has_value(); }
    bool WantsAudio() const override { return encoding_.audio.has_value(); }
    void Open(StreamPlan& plan) override;
    void Write(MediaKind kind, AVFrame& frame) override;
    void Finish() override;
    bool Full() const override;

private:
    struct Track {
        Encoder encoder;
        AVStream* stream;  // owned by the muxer
        std::int64_t framesIn;
        std::int64_t packetsOut;
        std::int64_t bytesOut;
        std::int64_t largestPacket;
        std::int64_t lastDts;   // of the last packet written, in the stream's time base
    };

    void AddTrack(std::optional<Track>& track, Encoder encoder, const std::string& fourcc);
    void Drain(Track& track);
    [[noreturn]] void CannotWrite(int error, const Track& track, std::int64_t dts) const;
    std::int64_t ProjectedSize() const;

    Encoding encoding_;
    std::optional<std::int64_t> byteLimit_;
    std::int64_t indexBytesPerPacket_;   // what the trailer's index adds per packet
    std::optional<PartialFile> file_;    // removes itself unless the output was finished
    OutputContext muxer_;
    std::optional<Track> video_;
    std::optional<Track> audio_;
    Packet packet_;
    std::int64_t headerBytes_ = 0;
};

}  // namespace kestrava
