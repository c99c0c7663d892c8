// kestrava: the engine program's media pipeline. One stage per file:
//
//   CommandLine -> Request     every option parsed and checked before any
//                              work starts (CommandLine, Values, FilterSpecs)
//   Source                     an opened demuxer plus the facts identify
//                              reports: a file (FileSource), a DVD title
//                              (dvd/) or a video-CD track (vcd/); OpenSource
//                              picks the kind by prefix
//   Decoder                    one per chosen stream
//   FilterGraph                the -vf/-af chains with the span's trim,
//                              built by VideoChain and AudioChain to deliver
//                              exactly what the output planned
//   Output                     takes filtered frames: FileOutput (Encoder +
//                              muxer) or the window player (play/)
//   ControlMonitor             vctrl.dat (Run/Pause/Stop) and vprog.dat on
//                              a thread of its own (ExchangeFiles)
//
// Identify mode uses Source and ExchangeFiles only (Identify.h).
//
// A run's stages work side by side, each on a thread of its own
// (StageThreads), joined by queues a few frames deep (BoundedQueue,
// OutputQueue):
//
//   reading    demuxing and decoding every chosen stream, timestamps fixed,
//              subtitles drawn
//   a lane's   one per stream: its filter graph
//     filter
//   output     the calling thread: the output's frames earliest first, and
//              the control file (Pause, Stop) followed between them
//
// The codecs add threads of their own (CodecThreads).
#pragma once

#include "ControlMonitor.h"
#include "Output.h"
#include "contract/Request.h"
#include "Source.h"

namespace kestrava {

// Moves the request's span of `source` through decoders and filters into
// `output`, following the control file: Pause holds, Stop ends early. Ends at
// the end of the span, on Stop, or when the output is full, and then
// finishes the output; a Stop before any frame reached the output leaves it
// unfinished. Throws EngineError; the output is then left unfinished too.
// An unfinished output discards itself. The output is opened, written and
// finished on the calling thread only.
struct PipelineEnd {
    bool stopped = false;   // Stop ended it before the end of the span
    double position = 0;    // seconds from the source's start the output reached
};
PipelineEnd RunPipeline(Source& source, const Request& request, Output& output, ControlMonitor& control);

}  // namespace kestrava
