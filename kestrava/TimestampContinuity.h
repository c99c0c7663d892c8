// Keeps a source's packet timestamps running forward across a restart of its
// clock. Transport and program streams joined end to end (recordings cut in
// pieces and put back together with cat) start their clock again where each
// piece begins; decoders and filters would take the later pieces for earlier
// moments and the muxer refuses timestamps that go back. As players and
// converters of the field do, a jump of a stream's timestamps back by more
// than a tenth of a second, or by more than ten seconds either way, is taken
// for such a restart: from there on every stream's timestamps are shifted so
// that the jumping stream continues where it would have gone on.
//
// Only formats that declare such jumps possible (AVFMT_TS_DISCONT) are
// followed; timestamps of other formats pass untouched.
#pragma once

#include <cstdint>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace kestrava {

class TimestampContinuity {
public:
    explicit TimestampContinuity(const AVFormatContext& format);

    // Shifts `packet`, just read from `format`, past every restart so far,
    // and notes a new one.
    void Follow(const AVFormatContext& format, AVPacket& packet);
    // After a seek: what comes next is not a continuation.
    void Restart();

private:
    struct StreamClock {
        std::int64_t lastDts = AV_NOPTS_VALUE;   // in AV_TIME_BASE units, shifted
        std::int64_t nextDts = AV_NOPTS_VALUE;   // lastDts plus the packet's duration
    };

    bool followed_;
    std::int64_t shift_ = 0;   // AV_TIME_BASE units
    std::vector<StreamClock> clocks_;
};

}  // namespace kestrava
