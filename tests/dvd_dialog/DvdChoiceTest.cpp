// The DVD dialog's choices against a stand-in for the identify runs.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "engine/DvdChoice.h"

using namespace engine;

namespace {

// Title 1's chapter box, its 12 chapters numbered from 1.
const std::vector<std::string> kNumbers12 = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// Discs by drive root: three titles of 12, 4 and 1 chapters; audio streams
// 128 "en" and 129 "fr" (ac3) and one "de" subtitle in title 1, a single
// audio stream 130 and no subtitle in the others.
class FakeDiscs {
public:
    TitleIdentifier Identifier() {
        // The returned function logs every call in runs before any check, so failed reads are
        // counted too and tests can see which root and title the last run read.
        return [this](const std::string& root, int title) -> const exchange::VideoInfo* {
            runs.emplace_back(root, title);
            // A root missing from discs reads as a drive without a disc, and a (root, title) pair
            // listed in unreadable reads as a title that fails; both give null.
            if (!discs.contains(root) || unreadable.contains({root, title})) return nullptr;
            Describe(title);
            // Every successful call rewrites and returns the same VideoInfo, so a pointer kept
            // from an earlier call sees whichever title was read last.
            return info_.get();
        };
    }

    // Drive roots that hold a disc.
    std::set<std::string> discs;
    // Titles that fail to read even though their drive holds a disc.
    std::set<std::pair<std::string, int>> unreadable;
    // Every identify call in order, as (root, title).
    std::vector<std::pair<std::string, int>> runs;

private:
    void Describe(int title) {
        *info_ = exchange::VideoInfo{};
        // Duration is 100 seconds per title number, e.g. 300 for title 3.
        info_->duration = 100.0 * title;
        // The disc has three titles whichever title is read, so the title box always lists 1 to 3.
        info_->titleCount = 3;
        const int chapters[] = {12, 4, 1};
        std::memcpy(info_->chapterCounts, chapters, sizeof chapters);
        // Every stream slot starts at -1, and only the slots filled below count as streams.
        std::fill(std::begin(info_->audioIds), std::end(info_->audioIds), -1);
        std::fill(std::begin(info_->subtitleIds), std::end(info_->subtitleIds), -1);
        if (title == 1) {
            info_->audioIds[0] = 128;
            info_->audioIds[1] = 129;
            std::strcpy(info_->audioLanguages[0], "en");
            std::strcpy(info_->audioLanguages[1], "fr");
            std::strcpy(info_->audioFormats[0], "ac3");
            std::strcpy(info_->audioFormats[1], "ac3");
            info_->subtitleIds[0] = 32;
            std::strcpy(info_->subtitleLanguages[0], "de");
        } else {
            // Stream 130 gets no language, so its audio entry reads "0:(ac3)".
            info_->audioIds[0] = 130;
            std::strcpy(info_->audioFormats[0], "ac3");
        }
    }

    // The single record the identifier hands out, owned here for the whole test.
    std::unique_ptr<exchange::VideoInfo> info_ = std::make_unique<exchange::VideoInfo>();
};

class DvdChoiceTest : public testing::Test {
protected:
    DvdChoiceTest() { discs_.discs = {"E:\\", "G:\\"}; }

    // Picks an entry of one box, as the user does, then lets the choice react.
    void Pick(int DvdPositions::*box, int position) {
        // Only the picked member changes; every other position goes back as the choice already
        // holds it.
        DvdPositions positions = choice_.Positions();
        positions.*box = position;
        choice_.Take(positions);
        // Only drive and title picks make the choice react; chapter, subtitle, audio and channel
        // picks are just stored by Take.
        if (box == &DvdPositions::drive) choice_.DriveChanged();
        if (box == &DvdPositions::title) choice_.TitleChanged();
    }

    FakeDiscs discs_;
    // Declared after discs_, so the FakeDiscs the identifier captures through this is built first.
    DvdChoice choice_{discs_.Identifier()};
};

TEST_F(DvdChoiceTest, OneDriveOpensWithItsFirstTitleWhole) {
    ASSERT_TRUE(choice_.Open({"E:\\"}));
    // With one drive, Open identifies that drive's title 1 right away, exactly once.
    EXPECT_EQ(discs_.runs, (std::vector<std::pair<std::string, int>>{{"E:\\", 1}}));
    const DvdLists& lists = choice_.Lists();
    EXPECT_EQ(lists.drives, std::vector<std::string>{"E:\\"});
    EXPECT_EQ(lists.titles, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(lists.chapters, kNumbers12);
    // Stream entries read position:language, with the format in parentheses for audio, and "none"
    // always comes last.
    EXPECT_EQ(lists.subtitles, (std::vector<std::string>{"0:de", "none"}));
    EXPECT_EQ(lists.audio, (std::vector<std::string>{"0:en(ac3)", "1:fr(ac3)", "none"}));
    const DvdPositions& at = choice_.Positions();
    EXPECT_EQ(at.drive, 0);
    EXPECT_EQ(at.title, 0);
    EXPECT_EQ(at.firstChapter, 0);
    // Position 11 is the 12th chapter, so the whole title is chosen.
    EXPECT_EQ(at.lastChapter, 11);
    EXPECT_EQ(at.subtitle, 0);
    EXPECT_EQ(at.audio, 0);
    EXPECT_EQ(at.audioChannel, 0);
}

TEST_F(DvdChoiceTest, AnotherTitleRefillsTheBoxesButKeepsTheTitles) {
    choice_.Open({"E:\\"});
    Pick(&DvdPositions::title, 1);
    // Title position 1 is title 2, so it is identified as the run (E:\, 2).
    EXPECT_EQ(discs_.runs.back(), std::make_pair(std::string("E:\\"), 2));
    const DvdLists& lists = choice_.Lists();
    EXPECT_EQ(lists.titles, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(lists.chapters, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(lists.subtitles, std::vector<std::string>{"none"});
    EXPECT_EQ(lists.audio, (std::vector<std::string>{"0:(ac3)", "none"}));
    EXPECT_EQ(choice_.Positions().title, 1);
    // Title 2's four chapters put the last chapter at position 3.
    EXPECT_EQ(choice_.Positions().lastChapter, 3);
}

TEST_F(DvdChoiceTest, OkReturnsTheChosenTitleAndStreams) {
    choice_.Open({"E:\\"});
    Pick(&DvdPositions::firstChapter, 8);   // after the last chapter: accepted as it is
    Pick(&DvdPositions::lastChapter, 2);
    Pick(&DvdPositions::subtitle, 1);       // "none"
    Pick(&DvdPositions::audioChannel, 2);
    const model::DvdSelection selection = choice_.Accept();
    EXPECT_EQ(selection.driveRoot, "E:\\");
    EXPECT_EQ(selection.titleNumber, 1);
    // Positions are zero-based and Accept adds 1: chapter position 8 gives 9, and position 2 gives
    // 3.
    EXPECT_EQ(selection.firstChapter, 9);
    EXPECT_EQ(selection.lastChapter, 3);
    EXPECT_EQ(selection.audioStreamId, 128);   // the stream id, not the position
    EXPECT_EQ(selection.subtitlePosition, -1);
    EXPECT_EQ(selection.audioChannelPosition, 2);
    // Accept reused the record from Open and started no second identify run.
    EXPECT_EQ(discs_.runs.size(), 1u);
}

TEST_F(DvdChoiceTest, OkWithSecondAudioAndNoAudio) {
    choice_.Open({"E:\\"});
    Pick(&DvdPositions::audio, 1);
    // Audio position 1 is returned as its stream id, 129.
    EXPECT_EQ(choice_.Accept().audioStreamId, 129);
    Pick(&DvdPositions::audio, 2);   // "none"
    EXPECT_EQ(choice_.Accept().audioStreamId, -1);
    // The subtitle stays at position 0 through the audio picks.
    EXPECT_EQ(choice_.Accept().subtitlePosition, 0);
}

TEST_F(DvdChoiceTest, SeveralDrivesOpenWithNothingChosen) {
    ASSERT_TRUE(choice_.Open({"E:\\", "G:\\"}));
    // With several drives nothing is identified until the user picks one, and the drive position
    // is -1.
    EXPECT_TRUE(discs_.runs.empty());
    EXPECT_EQ(choice_.Positions().drive, -1);
    EXPECT_TRUE(choice_.Lists().titles.empty());
    EXPECT_EQ(choice_.Accept().driveRoot, "");

    Pick(&DvdPositions::drive, 1);
    EXPECT_EQ(choice_.Lists().titles.size(), 3u);
    EXPECT_EQ(choice_.Accept().driveRoot, "G:\\");
}

TEST_F(DvdChoiceTest, NoDriveGivesNothing) {
    // Open reports false when there is no drive at all.
    EXPECT_FALSE(choice_.Open({}));
    EXPECT_EQ(choice_.Accept().driveRoot, "");
}

// Without a drive the dialog stays open for a disc image; its audio channel
// box still starts at "default".
TEST_F(DvdChoiceTest, DiscImageAddedWithoutADriveKeepsTheDefaultAudioChannel) {
    discs_.discs.insert("Z:\\");
    EXPECT_FALSE(choice_.Open({}));
    EXPECT_EQ(choice_.Positions().audioChannel, 0);
    // AddDrive returns the new entry's position, which is then picked as the user would pick it.
    Pick(&DvdPositions::drive, choice_.AddDrive("Z:\\", "Z:\\ disc"));
    const model::DvdSelection selection = choice_.Accept();
    EXPECT_EQ(selection.driveRoot, "Z:\\");
    EXPECT_EQ(selection.audioChannelPosition, 0);
}

TEST_F(DvdChoiceTest, OneDriveWithoutADiscStaysEmpty) {
    choice_.Open({"F:\\"});
    // The single drive stays chosen, but its identify gave null, so every box stays empty and
    // Accept gives no root.
    EXPECT_EQ(choice_.Positions().drive, 0);
    EXPECT_TRUE(choice_.Lists().titles.empty());
    EXPECT_EQ(choice_.Accept().driveRoot, "");
}

// The boxes show one drive's title; a drive without a disc must not be
// returned with them.
TEST_F(DvdChoiceTest, DriveWithoutADiscGoesBackToTheShownDrive) {
    choice_.Open({"E:\\", "F:\\"});
    Pick(&DvdPositions::drive, 0);
    Pick(&DvdPositions::drive, 1);
    EXPECT_EQ(choice_.Positions().drive, 0);
    EXPECT_EQ(choice_.Lists().chapters, kNumbers12);

    // The failed run deleted the shown title's record: OK identifies it again.
    const model::DvdSelection selection = choice_.Accept();
    EXPECT_EQ(selection.driveRoot, "E:\\");
    EXPECT_EQ(discs_.runs.back(), std::make_pair(std::string("E:\\"), 1));
}

TEST_F(DvdChoiceTest, UnreadableTitleGoesBackToTheShownTitle) {
    discs_.unreadable = {{"E:\\", 3}};
    choice_.Open({"E:\\"});
    Pick(&DvdPositions::title, 1);
    Pick(&DvdPositions::title, 2);
    // The failed run for title 3 puts the title box back on position 1, which is title 2.
    EXPECT_EQ(choice_.Positions().title, 1);
    EXPECT_EQ(choice_.Lists().chapters, (std::vector<std::string>{"1", "2", "3", "4"}));
    // Accept identifies title 2 again, returning its number and its single audio stream 130.
    EXPECT_EQ(choice_.Accept().titleNumber, 2);
    EXPECT_EQ(choice_.Accept().audioStreamId, 130);
}

TEST_F(DvdChoiceTest, OkGivesNothingWhenTheShownTitleCanNoLongerBeRead) {
    choice_.Open({"E:\\"});
    // Open has already read title 1; from here both title 1 and title 2 fail.
    discs_.unreadable = {{"E:\\", 1}, {"E:\\", 2}};
    // Title 2 fails and the choice falls back to title 1, but Accept cannot read title 1 again, so
    // the root is empty.
    Pick(&DvdPositions::title, 1);
    EXPECT_EQ(choice_.Accept().driveRoot, "");
}

TEST_F(DvdChoiceTest, AddedDriveIsChosenLikeAnyOther) {
    discs_.discs.insert("Z:\\");
    choice_.Open({"E:\\", "G:\\"});
    const int position = choice_.AddDrive("Z:\\", "Z:\\ movie.iso");
    // A new root is added at the end of the drive list.
    EXPECT_EQ(position, 2);
    // The box shows the label, while Accept returns the bare root.
    EXPECT_EQ(choice_.Lists().drives, (std::vector<std::string>{"E:\\", "G:\\", "Z:\\ movie.iso"}));
    Pick(&DvdPositions::drive, position);
    EXPECT_EQ(choice_.Accept().driveRoot, "Z:\\");
    // A root already in the list returns its existing position, whatever the label, and adds no
    // entry.
    EXPECT_EQ(choice_.AddDrive("Z:\\", "Z:\\ movie.iso"), 2);
    EXPECT_EQ(choice_.AddDrive("G:\\", "G:\\ copy"), 1);
    EXPECT_EQ(choice_.Lists().drives.size(), 3u);
}

}  // namespace
