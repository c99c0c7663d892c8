/*
 * Opens track T of a video CD as a program-stream Source. TrackReader is a private base listed
 * before Source, so the byte source and its StreamIo are built before the demuxer reads through
 * them and destroyed after it.
 */
#include "VcdSource.h"

#include "disc/DiscSelection.h"
#include "disc/ProgramStream.h"
#include "VcdTrack.h"

namespace kestrava::vcd {
namespace {

// The disc side of a track, built before and destroyed after the demuxer.
struct TrackReader {
    TrackReader(const std::string& path, int track) : bytes(OpenVcdTrack(path, track)), io(*bytes) {}
    std::unique_ptr<disc::ByteSource> bytes;
    disc::StreamIo io;
};

class VcdSource final : private TrackReader, public Source {
public:
    VcdSource(const std::string& path, int track)
        : TrackReader(path, track),
          Source(disc::OpenProgramStream(io, "track " + std::to_string(track) + " of the video CD " + path)) {}
};

}  // namespace

std::unique_ptr<Source> OpenVcdSource(const SourceSelection& selection) {
    int track = disc::NumberAfterPrefix(selection.text, "vcd://");
    return std::make_unique<VcdSource>(disc::DevicePath(selection.cdromDevice, "-cdrom-device"), track);
}

}  // namespace kestrava::vcd
