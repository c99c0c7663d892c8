// A video DVD read through libdvdread: its titles, their chapters, audio and
// subtitle streams as the IFO files list them, and the block ranges that hold
// a run of chapters. (The picture size is taken from the video stream itself:
// authoring tools leave the IFO's size field unreliable.)
// Not thread-safe; one Disc belongs to one thread.
#pragma once

#include "DvdHandles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrava::dvd {

struct AudioStream {
    int id;                 // DVD stream id: 128+n AC-3, 136+n DTS, 160+n LPCM, 192+n MPEG audio
    std::string language;   // two-letter code, empty when unknown
    std::string format;     // "ac3", "dts", "lpcm", "mpeg"
};

struct SubtitleStream {
    int id;                 // sub-picture stream number, 0 to 31
    std::string language;
};

struct TitleFacts {
    std::vector<AudioStream> audio;
    std::vector<SubtitleStream> subtitles;
    std::array<std::uint32_t, 16> palette{};   // sub-picture colours, 0x00YYCrCb
};

// Blocks [first, last] of the title set's VOB files, both inclusive.
struct BlockRange {
    std::uint32_t first;
    std::uint32_t last;
};

// What to read for a run of chapters: cells in program-chain order.
struct ChapterSpan {
    int titleSet = 0;
    std::vector<BlockRange> blocks;
    double startSeconds = 0.0;   // where the first chapter begins in the title
    double seconds = 0.0;        // length of the chapters
};

class Disc {
public:
    // `path` is a DVD device, an ISO image or a folder holding VIDEO_TS.
    // Throws EngineError when it is no readable video DVD.
    explicit Disc(const std::string& path);

    int TitleCount() const;
    int ChapterCount(int title) const;                  // title 1-based
    TitleFacts Title(int title) const;                  // throws EngineError for a title not on the disc
    // Chapters first to last (1-based, inclusive; last is clamped to the
    // title's end). Throws EngineError when the range is empty.
    ChapterSpan Chapters(int title, int firstChapter, int lastChapter) const;

    dvd_reader_t* Reader() const { return reader_.get(); }

private:
    struct TitleSetProgram;
    TitleSetProgram Program(int title) const;

    DvdReaderPtr reader_;
    IfoPtr manager_;   // VIDEO_TS.IFO: the title table
};

}  // namespace kestrava::dvd
