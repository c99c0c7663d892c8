/*
 * Lists the disc drives from the platform drive table and turns an identified title's record into
 * the DVD dialog's entries: numbered titles and chapters, then subtitle and audio entries, each
 * list ending with a none entry.
 */
#include "engine/DiscLists.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineTexts.h"
#include "platform/DriveTable.h"

namespace engine {
namespace {

// DVD-Video allows at most 999 chapters per title; a record claiming more is
// not believed beyond that.
constexpr int kMaxChapters = 999;

// Fixed-size text fields need not end in a zero byte, so strnlen stops at the field size.
std::string TextOf(const char (&field)[exchange::kTextSize]) {
    return std::string(field, strnlen(field, sizeof field));
}

// Entries "1" to "count"; empty when count is 0 or less.
std::vector<std::string> Numbers(int count) {
    std::vector<std::string> entries;
    for (int n = 1; n <= count; ++n) entries.push_back(std::to_string(n));
    return entries;
}

}  // namespace

void FindDiscDrives(std::vector<std::string>& list) {
    // The table holds each letter once, in letter order.
    for (const platform::DiscDrive& drive : platform::DriveTable())
        list.push_back(std::string{drive.letter, ':', '\\'});
}

DiscLists FillDiscLists(const exchange::VideoInfo& info, int titleIndex, bool withTitles) {
    DiscLists lists;
    if (withTitles) {
        lists.titles = Numbers(std::clamp(info.titleCount, 0, exchange::kMaxTitles));
        lists.titleSelection = 0;
    }

    const bool knownTitle = titleIndex >= 0 && titleIndex < exchange::kMaxTitles;
    // A title index outside the record's table gets no chapters. With no chapters the last
    // selection is -1, selecting nothing; with 12 chapters it is 11, the last entry.
    const int chapters = knownTitle ? std::clamp(info.chapterCounts[titleIndex], 0, kMaxChapters) : 0;
    lists.chapters = Numbers(chapters);
    lists.firstChapterSelection = 0;
    lists.lastChapterSelection = chapters - 1;

    for (int j = 0; j < exchange::CountListed(info.subtitleIds); ++j) {
        lists.subtitles.push_back(std::to_string(j) + ":" + TextOf(info.subtitleLanguages[j]));
    }
    lists.subtitles.push_back(texts::kNoneEntry);

    for (int j = 0; j < exchange::CountListed(info.audioIds); ++j) {
        lists.audio.push_back(std::to_string(j) + ":" + TextOf(info.audioLanguages[j]) + "(" +
                              TextOf(info.audioFormats[j]) + ")");
    }
    lists.audio.push_back(texts::kNoneEntry);
    return lists;
}

}  // namespace engine
