/*
 * Tests FillDiscLists, which turns an exchange::VideoInfo record into the text lists and initial
 * selections for a disc: title numbers, the chapters of one title, and the audio and subtitle
 * streams. Every record starts from Disc(). The tests cover a plain disc, stream labels, and
 * counts and texts that overrun the record's arrays.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/DiscLists.h"

using namespace engine;

namespace {

// Every audio and subtitle id is set to -1, which ends a list at its first entry, so a disc has no
// streams until a test sets ids.
std::unique_ptr<exchange::VideoInfo> Disc() {
    auto info = std::make_unique<exchange::VideoInfo>();
    std::fill(std::begin(info->audioIds), std::end(info->audioIds), -1);
    std::fill(std::begin(info->subtitleIds), std::end(info->subtitleIds), -1);
    return info;
}

TEST(DiscListsTest, WholeFirstTitleIsSelected) {
    auto info = Disc();
    info->titleCount = 3;
    info->chapterCounts[0] = 12;
    // Title index 0 with true fills the titles list 1 to 3 and the first title's chapters 1 to 12,
    // with the whole title selected from chapter index 0 to 11.
    const DiscLists lists = FillDiscLists(*info, 0, true);
    EXPECT_EQ(lists.titles, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(lists.titleSelection, 0);
    ASSERT_EQ(lists.chapters.size(), 12u);
    EXPECT_EQ(lists.chapters.front(), "1");
    EXPECT_EQ(lists.chapters.back(), "12");
    EXPECT_EQ(lists.firstChapterSelection, 0);
    EXPECT_EQ(lists.lastChapterSelection, 11);
}

TEST(DiscListsTest, StreamsAreNumberedByPositionAndEndWithNone) {
    auto info = Disc();
    info->titleCount = 1;
    info->chapterCounts[0] = 1;
    info->audioIds[0] = 128;
    info->audioIds[1] = 130;
    std::strcpy(info->audioLanguages[0], "en");
    std::strcpy(info->audioLanguages[1], "fr");
    std::strcpy(info->audioFormats[0], "ac3");
    std::strcpy(info->audioFormats[1], "ac3");
    const DiscLists lists = FillDiscLists(*info, 0, true);
    // A label is the position, a colon, the language and the format in parentheses, and the ids
    // 128 and 130 do not appear in it. Each list ends with "none", which is all the subtitle list
    // holds when no subtitle id is set.
    EXPECT_EQ(lists.audio, (std::vector<std::string>{"0:en(ac3)", "1:fr(ac3)", "none"}));
    EXPECT_EQ(lists.subtitles, std::vector<std::string>{"none"});
    EXPECT_EQ(lists.audioSelection, 0);
    EXPECT_EQ(lists.subtitleSelection, 0);
    EXPECT_EQ(lists.chapters, std::vector<std::string>{"1"});
    EXPECT_EQ(lists.lastChapterSelection, 0);
}

TEST(DiscListsTest, FullListsAndUnterminatedTextsStayBounded) {
    auto info = Disc();
    // The counts go far past the arrays: the titles are capped at kMaxTitles and the chapters of
    // title index 5 at 999.
    info->titleCount = 100000;
    info->chapterCounts[5] = 2000000000;
    // All 128 subtitle ids are 1, so there are 128 labels plus "none", 129 in all.
    std::fill(std::begin(info->subtitleIds), std::end(info->subtitleIds), 1);
    // Every language slot is filled with 'x' and has no terminating zero. The expected label takes
    // exactly kTextSize characters, so reading stops at the end of the slot.
    std::memset(info->subtitleLanguages, 'x', sizeof info->subtitleLanguages);
    const DiscLists lists = FillDiscLists(*info, 5, true);
    EXPECT_EQ(lists.titles->size(), static_cast<std::size_t>(exchange::kMaxTitles));
    EXPECT_EQ(lists.chapters.size(), 999u);
    ASSERT_EQ(lists.subtitles.size(), 129u);
    EXPECT_EQ(lists.subtitles[127], "127:" + std::string(exchange::kTextSize, 'x'));
    // A title index below zero or equal to kMaxTitles yields no chapters.
    EXPECT_TRUE(FillDiscLists(*info, -1, false).chapters.empty());
    EXPECT_TRUE(FillDiscLists(*info, exchange::kMaxTitles, false).chapters.empty());
}

}  // namespace
