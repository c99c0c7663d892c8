// The CD/DVD drives, and the DVD dialog's lists built from the record of an
// identified title.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contract/ExchangeRecords.h"

namespace engine {

// Appends the root ("E:\") of every CD/DVD drive, in letter order.
void FindDiscDrives(std::vector<std::string>& list);

// The entries of the DVD dialog's boxes and the position to select in each
// (-1 selects nothing).
struct DiscLists {
    std::optional<std::vector<std::string>> titles;   // rebuilt only when asked
    int titleSelection = -1;
    std::vector<std::string> chapters;   // the same entries go into both chapter boxes
    int firstChapterSelection = -1;
    int lastChapterSelection = -1;
    std::vector<std::string> subtitles;  // "j:language" for each, then "none"
    int subtitleSelection = 0;
    std::vector<std::string> audio;      // "j:language(format)" for each, then "none"
    int audioSelection = 0;
};

// The lists for title `titleIndex` (0-based) of an accepted record; the title
// list too when withTitles. The whole title is selected, and the first
// subtitle and audio entries.
DiscLists FillDiscLists(const exchange::VideoInfo& info, int titleIndex, bool withTitles);

}  // namespace engine
