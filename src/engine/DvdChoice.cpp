/*
 * Holds the DVD dialog's drive list, one identified title's lists and the selected positions,
 * identifying through the supplied function. A failed drive or title change puts that box back to
 * the shown one; Accept maps the positions to a 1-based selection.
 */
#include "engine/DvdChoice.h"

#include <algorithm>
#include <utility>

#include "engine/DiscLists.h"

namespace engine {
namespace {

// The position of an entry before the closing "none", or -1.
int ListedPosition(int position, const std::vector<std::string>& entries) {
    // The last entry is the closing none, so it maps to -1 like any out-of-range position; with 3
    // entries only 0 and 1 pass.
    return position >= 0 && position + 1 < static_cast<int>(entries.size()) ? position : -1;
}

}  // namespace

DvdChoice::DvdChoice(TitleIdentifier identify) : identify_(std::move(identify)) {}

bool DvdChoice::Open(const std::vector<std::string>& driveRoots) {
    driveRoots_ = driveRoots;
    lists_.drives = driveRoots;
    positions_.audioChannel = 0;
    if (driveRoots.empty()) return false;
    // With one drive there is nothing to choose, so its first title is identified at once; the
    // drive is selected whether or not that succeeds.
    if (driveRoots.size() == 1) {
        Identify(0, 0, true);
        positions_.drive = 0;
    }
    return true;
}

int DvdChoice::AddDrive(const std::string& driveRoot, const std::string& label) {
    const auto known = std::ranges::find(driveRoots_, driveRoot);
    if (known != driveRoots_.end()) return static_cast<int>(known - driveRoots_.begin());
    driveRoots_.push_back(driveRoot);
    lists_.drives.push_back(label);
    return static_cast<int>(driveRoots_.size()) - 1;
}

void DvdChoice::DriveChanged() {
    const int drive = positions_.drive;
    if (drive < 0 || drive >= static_cast<int>(driveRoots_.size())) return;
    // Identify leaves the lists and shownDrive_ unchanged on failure, so the box returns to the
    // drive the lists belong to.
    if (!Identify(drive, 0, true)) positions_.drive = shownDrive_;
}

void DvdChoice::TitleChanged() {
    const int title = positions_.title;
    if (shownDrive_ < 0 || title < 0 || title >= static_cast<int>(lists_.titles.size())) return;
    if (!Identify(shownDrive_, title, false)) positions_.title = shownTitle_;
}

bool DvdChoice::Identify(int drive, int titleIndex, bool withTitles) {
    // The identifier takes 1-based title numbers, and its record is read here before any other
    // identify call.
    const exchange::VideoInfo* info = identify_(driveRoots_[drive], titleIndex + 1);
    recordCurrent_ = info != nullptr;
    if (!info) return false;

    DiscLists filled = FillDiscLists(*info, titleIndex, withTitles);
    if (filled.titles) {
        lists_.titles = std::move(*filled.titles);
        positions_.title = filled.titleSelection;
    }
    lists_.chapters = std::move(filled.chapters);
    lists_.subtitles = std::move(filled.subtitles);
    lists_.audio = std::move(filled.audio);
    positions_.firstChapter = filled.firstChapterSelection;
    positions_.lastChapter = filled.lastChapterSelection;
    positions_.subtitle = filled.subtitleSelection;
    positions_.audio = filled.audioSelection;
    // The ids are copied because the record stays valid only until the next identify call.
    audioIds_.assign(info->audioIds, info->audioIds + exchange::CountListed(info->audioIds));
    shownDrive_ = drive;
    shownTitle_ = titleIndex;
    return true;
}

model::DvdSelection DvdChoice::Accept() {
    model::DvdSelection selection;
    bool usable = shownDrive_ >= 0 && !lists_.titles.empty();
    // A failed identification since deleted the shown title's record.
    if (usable && !recordCurrent_) {
        // Identifies the shown title again so its record is current; if that fails, the selection
        // keeps an empty driveRoot.
        recordCurrent_ = identify_(driveRoots_[shownDrive_], shownTitle_ + 1) != nullptr;
        usable = recordCurrent_;
    }
    if (usable) selection.driveRoot = driveRoots_[shownDrive_];
    selection.audioChannelPosition = positions_.audioChannel;
    const int audio = ListedPosition(positions_.audio, lists_.audio);
    selection.audioStreamId = audio >= 0 && audio < static_cast<int>(audioIds_.size()) ? audioIds_[audio] : -1;
    selection.subtitlePosition = ListedPosition(positions_.subtitle, lists_.subtitles);
    // Positions are 0-based and the selection is 1-based: firstChapter 0 and lastChapter 11 become
    // chapters 1 to 12.
    selection.lastChapter = positions_.lastChapter + 1;
    selection.firstChapter = positions_.firstChapter + 1;
    selection.titleNumber = shownTitle_ + 1;
    return selection;
}

}  // namespace engine
