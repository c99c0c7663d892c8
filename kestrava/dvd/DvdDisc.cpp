/*
 * Reads a DVD's navigation data through libdvdread. Program opens a title's title set and checks
 * the tables reached through it. Title turns the first chapter's program chain into audio,
 * subtitle and palette facts. Chapters walks chapters to cells to collect block ranges and times,
 * and bad disc indexes throw EngineError.
 */
#include "DvdDisc.h"

#include "FileAccess.h"
#include "contract/EngineError.h"

#include <dvdread/ifo_types.h>

#include <algorithm>
#include <array>
#include <cstdarg>

namespace kestrava::dvd {
namespace {

// libdvdread reports through this logger; the engine speaks for itself, so
// the library's chatter stays off standard error.
void QuietLog(void*, dvd_logger_level_t, const char*, va_list) {}
constexpr dvd_logger_cb kQuietLogger{QuietLog};

// Maps an IFO audio format code to the first DVD stream id of that coding and its name; a stream's
// id is firstId plus its sub-stream number.
struct AudioCoding {
    unsigned ifoFormat;   // audio_attr_t::audio_format
    int firstId;          // stream id of sub-stream 0
    const char* name;
};

// MPEG-1 and MPEG-2 audio share one id range; unknown codings are not listed.
constexpr std::array<AudioCoding, 5> kAudioCodings{{
    {0, 128, "ac3"},
    {2, 192, "mpeg"},
    {3, 192, "mpeg"},
    {4, 160, "lpcm"},
    {6, 136, "dts"},
}};

// Decodes a binary-coded decimal byte: 0x59 gives 5*10 + 9 = 59.
int FromBcd(std::uint8_t value) { return (value >> 4) * 10 + (value & 0x0f); }

double Seconds(const dvd_time_t& time) {
    // The two high bits of frame_u give the frame rate: 1 = 25, 3 = 30000/1001.
    double rate = (time.frame_u >> 6) == 1 ? 25.0 : 30000.0 / 1001.0;
    // Example: 01:02:03 with frame_u 0x4c has rate bits 1, so 25 fps, and frames 0x0c = 12. That
    // gives 3600 + 120 + 3 + 12/25 = 3723.48 seconds.
    return FromBcd(time.hour) * 3600.0 + FromBcd(time.minute) * 60.0 + FromBcd(time.second) +
           FromBcd(time.frame_u & 0x3f) / rate;
}

// The high byte is the first letter; anything but two lowercase letters gives an empty string.
std::string Language(std::uint16_t code) {
    char first = static_cast<char>(code >> 8), second = static_cast<char>(code & 0xff);
    auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    if (!letter(first) || !letter(second)) return {};
    return {first, second};
}

// One program chain's cells from `firstCell` to `lastCell` (1-based), the
// first angle only.
void AddCells(const pgc_t& pgc, int firstCell, int lastCell, ChapterSpan& span) {
    if (firstCell < 1 || lastCell > pgc.nr_of_cells) throw EngineError("a chapter points to missing cells");
    for (int cell = firstCell; cell <= lastCell; ++cell) {
        const cell_playback_t& playback = pgc.cell_playback[cell - 1];
        // Within an angle block only the cell marked first is kept, so other angles add neither
        // time nor blocks.
        if (playback.block_type == BLOCK_TYPE_ANGLE_BLOCK && playback.block_mode != BLOCK_MODE_FIRST_CELL)
            continue;
        span.seconds += Seconds(playback.playback_time);
        // A cell starting right after the previous range extends it: cells at blocks 0-99 and
        // 100-199 become one range 0-199.
        if (!span.blocks.empty() && span.blocks.back().last + 1 == playback.first_sector)
            span.blocks.back().last = playback.last_sector;
        else
            span.blocks.push_back({playback.first_sector, playback.last_sector});
    }
}

}  // namespace

// A title's title set and the table that leads from its chapters to cells.
struct Disc::TitleSetProgram {
    IfoPtr titleSet;
    const title_info_t* info = nullptr;

    const vts_ptt_srpt_t& Chapters() const { return *titleSet->vts_ptt_srpt; }
    const ptt_info_t& Chapter(int chapter) const {
        // vts_ttn is the title's 1-based number within its title set, already checked by Program
        // against the table's size.
        const ttu_t& chapters = Chapters().title[info->vts_ttn - 1];
        if (chapter < 1 || chapter > chapters.nr_of_ptts) throw EngineError("the title set lacks a chapter");
        return chapters.ptt[chapter - 1];
    }
    const pgc_t& ChainOf(const ptt_info_t& chapter) const {
        const pgcit_t& chains = *titleSet->vts_pgcit;
        if (chapter.pgcn < 1 || chapter.pgcn > chains.nr_of_pgci_srp || !chains.pgci_srp[chapter.pgcn - 1].pgc)
            throw EngineError("a chapter points to a missing program chain");
        return *chains.pgci_srp[chapter.pgcn - 1].pgc;
    }
};

Disc::Disc(const std::string& path) {
    CheckDvdPath(path);
    reader_.reset(DVDOpen2(nullptr, &kQuietLogger, path.c_str()));
    if (!reader_) throw EngineError("cannot open the DVD " + path);
    // Title set 0 is VIDEO_TS.IFO, whose title table every other method reads.
    manager_.reset(ifoOpen(reader_.get(), 0));
    if (!manager_ || !manager_->tt_srpt) throw EngineError(path + " holds no video DVD (VIDEO_TS.IFO is unreadable)");
}

int Disc::TitleCount() const { return manager_->tt_srpt->nr_of_srpts; }

int Disc::ChapterCount(int title) const {
    if (title < 1 || title > TitleCount()) return 0;
    return manager_->tt_srpt->title[title - 1].nr_of_ptts;
}

Disc::TitleSetProgram Disc::Program(int title) const {
    if (title < 1 || title > TitleCount())
        throw EngineError("title " + std::to_string(title) + " is not on the DVD (it has " +
                       std::to_string(TitleCount()) + " titles)");
    TitleSetProgram program;
    program.info = &manager_->tt_srpt->title[title - 1];
    // Each call opens the title set's IFO anew; the returned program owns the handle and closes
    // it.
    program.titleSet.reset(ifoOpen(reader_.get(), program.info->title_set_nr));
    const auto& ts = program.titleSet;
    if (!ts || !ts->vtsi_mat || !ts->vts_ptt_srpt || !ts->vts_pgcit ||
        program.info->vts_ttn < 1 || program.info->vts_ttn > ts->vts_ptt_srpt->nr_of_srpts)
        throw EngineError("the title set of title " + std::to_string(title) + " is unreadable");
    return program;
}

TitleFacts Disc::Title(int title) const {
    TitleSetProgram program = Program(title);
    const vtsi_mat_t& mat = *program.titleSet->vtsi_mat;
    const pgc_t& chain = program.ChainOf(program.Chapter(1));

    TitleFacts facts;
    std::copy(std::begin(chain.palette), std::end(chain.palette), facts.palette.begin());

    // Eight is the size of audio_control; codings missing from kAudioCodings add no stream.
    for (int i = 0; i < mat.nr_of_vts_audio_streams && i < 8; ++i) {
        if (!(chain.audio_control[i] & 0x8000)) continue;  // not used by this title
        const audio_attr_t& attr = mat.vts_audio_attr[i];
        // Bits 8-10 give the sub-stream number: AC-3 with control 0x8200 becomes stream id 128 + 2
        // = 130.
        int subStream = (chain.audio_control[i] >> 8) & 0x07;
        for (const AudioCoding& coding : kAudioCodings)
            if (coding.ifoFormat == attr.audio_format)
                facts.audio.push_back({coding.firstId + subStream, Language(attr.lang_code), coding.name});
    }

    // 4:3 titles name their sub-picture stream in bits 24-28, wide ones in 16-20.
    int shift = mat.vts_video_attr.display_aspect_ratio == 0 ? 24 : 16;
    for (int i = 0; i < mat.nr_of_vts_subp_streams && i < 32; ++i) {
        if (!(chain.subp_control[i] & 0x80000000u)) continue;
        // Five bits give the stream number: a 4:3 title with control 0x83000000 names stream 3.
        int stream = static_cast<int>((chain.subp_control[i] >> shift) & 0x1f);
        facts.subtitles.push_back({stream, Language(mat.vts_subp_attr[i].lang_code)});
    }
    return facts;
}

ChapterSpan Disc::Chapters(int title, int firstChapter, int lastChapter) const {
    TitleSetProgram program = Program(title);
    int count = ChapterCount(title);
    // Clamping lets a range like 3 to INT_MAX mean chapter 3 to the title's end.
    if (lastChapter > count) lastChapter = count;
    if (firstChapter < 1 || firstChapter > lastChapter)
        throw EngineError("chapters " + std::to_string(firstChapter) + "-" + std::to_string(lastChapter) +
                       " are not in title " + std::to_string(title) + " (it has " + std::to_string(count) +
                       " chapters)");

    ChapterSpan span;
    span.titleSet = program.info->title_set_nr;
    // Starts at chapter 1 even when firstChapter is later, because the start time needs every
    // earlier chapter's length.
    for (int chapter = 1; chapter <= lastChapter; ++chapter) {
        const ptt_info_t& ptt = program.Chapter(chapter);
        const pgc_t& chain = program.ChainOf(ptt);
        if (ptt.pgn < 1 || ptt.pgn > chain.nr_of_programs || !chain.program_map || !chain.cell_playback)
            throw EngineError("chapter " + std::to_string(chapter) + " of title " + std::to_string(title) +
                           " points to no program");
        int firstCell = chain.program_map[ptt.pgn - 1];
        // A program ends at the cell before the next program's first, or at the chain's last cell:
        // program_map {1, 4, 9} with 10 cells gives program 2 cells 4-8 and program 3 cells 9-10.
        int lastCell = ptt.pgn < chain.nr_of_programs ? chain.program_map[ptt.pgn] - 1 : chain.nr_of_cells;
        // Chapters before the first chosen one only tell where it starts.
        if (chapter < firstChapter) {
            // Earlier chapters go into a throwaway span, so only their seconds count, not their
            // blocks.
            ChapterSpan skipped;
            AddCells(chain, firstCell, lastCell, skipped);
            span.startSeconds += skipped.seconds;
        } else {
            AddCells(chain, firstCell, lastCell, span);
        }
    }
    if (span.blocks.empty()) throw EngineError("title " + std::to_string(title) + " holds no video blocks");
    return span;
}

}  // namespace kestrava::dvd
