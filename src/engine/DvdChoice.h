// What the DVD dialog shows and returns, without the dialog: the drive list,
// the lists of the identified title, the selected positions, and the result
// of OK. The dialog copies the boxes' selections in (Take) before each step
// and shows Lists() and Positions() after it.
//
// The lists always belong to one identified title of one drive: a drive or
// title whose identification is not accepted leaves them, and the selection
// of the drive or title box returns to the one they belong to.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "contract/ExchangeRecords.h"
#include "model/CommandHost.h"

namespace engine {

// The audio-channel box's fixed entries, by position.
inline constexpr std::array<const char*, 4> kAudioChannelEntries = {"default", "stereo", "left channel",
                                                                    "right channel"};

// The record of title `title` (1-based) of the drive at `driveRoot`, or null
// when it was not accepted. The record stays valid until the next call.
using TitleIdentifier = std::function<const exchange::VideoInfo*(const std::string& driveRoot, int title)>;

struct DvdLists {
    std::vector<std::string> drives;     // as the drive box shows them
    std::vector<std::string> titles;
    std::vector<std::string> chapters;   // both chapter boxes
    std::vector<std::string> subtitles;
    std::vector<std::string> audio;
};

// Selected positions, -1 for none.
struct DvdPositions {
    int drive = -1;
    int title = -1;
    int firstChapter = -1;
    int lastChapter = -1;
    int subtitle = -1;
    int audio = -1;
    int audioChannel = -1;
};

class DvdChoice {
public:
    explicit DvdChoice(TitleIdentifier identify);

    // Fills the drive box from `driveRoots`; with one drive, identifies its
    // first title. False when there is no drive at all.
    bool Open(const std::vector<std::string>& driveRoots);
    // Adds a drive shown as `label`; its position. A drive the box holds
    // already keeps its entry.
    int AddDrive(const std::string& driveRoot, const std::string& label);

    void Take(const DvdPositions& fromBoxes) { positions_ = fromBoxes; }
    // The drive box's selection changed: identify its first title.
    void DriveChanged();
    // The title box's selection changed: identify that title.
    void TitleChanged();
    // OK. An empty driveRoot when nothing usable was chosen. When a later
    // identification failed, the shown title is identified again first, so
    // the exchange folder holds its record for the caller.
    model::DvdSelection Accept();

    const DvdLists& Lists() const { return lists_; }
    const DvdPositions& Positions() const { return positions_; }

private:
    bool Identify(int drive, int titleIndex, bool withTitles);

    TitleIdentifier identify_;
    std::vector<std::string> driveRoots_;
    DvdLists lists_;
    DvdPositions positions_;
    std::vector<int> audioIds_;   // of the shown title, by audio position
    int shownDrive_ = -1;         // whose title the lists show
    int shownTitle_ = -1;
    bool recordCurrent_ = false;  // the last identification was the shown title's
};

}  // namespace engine
