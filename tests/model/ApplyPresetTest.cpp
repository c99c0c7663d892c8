/*
 * Exercises choosing a profile-box entry through the fixture's Choose, which applies that entry to
 * the selected Jobs and the panel rows. Choose returns a PanelChange telling whether the panel was
 * rebuilt and the clip range reset. Each test adds Jobs with AddSelectedJob, sometimes adjusts
 * host selection or run state, then checks Job fields, row values and choices, the panel layout,
 * observer events and host messages. Entries 0 and 1 give the Mp4 layout, 2 H.264, 3 Mp3, 4 and 5
 * the phone H.264 profiles. kCustomProfileIndex takes the rows held in panel.customProfile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "PanelFixture.h"
#include "model/ModelTexts.h"

using namespace model;

namespace {

class ApplyPresetTest : public model_testing::PanelFixture {
protected:
    // The displayed value of one panel row, indexed by ProfileRow.
    const std::string& Row(ProfileRow row) const { return panel.rows[row].value; }
};

// The Job's profileIndex is already 1, so choosing 1 gives no rebuild, no clip reset, no observer
// event, and leaves the Job and rows equal to their copies.
TEST_F(ApplyPresetTest, ChoosingTheEntryTheJobHasChangesNothing) {
    Job& job = AddSelectedJob(1);
    const Job before = job;
    const ProfilePanel panelBefore = panel;
    const PanelChange change = Choose(1);
    EXPECT_FALSE(change.panelRebuilt);
    EXPECT_FALSE(change.clipRangeReset);
    EXPECT_EQ(job, before);
    EXPECT_EQ(panel.rows, panelBefore.rows);
    EXPECT_TRUE(observer.events.empty());
}

// With no selected Job the rows are still rebuilt for H.264. The end time shows zero, and the
// quantizer value typed beforehand (7) survives the rebuild.
TEST_F(ApplyPresetTest, WithoutSelectedJobThePanelIsRebuiltWithZeroEndTime) {
    panel.rows[kQuantizerMinRow].value = "7";
    const PanelChange change = Choose(2);
    EXPECT_TRUE(change.panelRebuilt);
    EXPECT_TRUE(change.clipRangeReset);
    EXPECT_EQ(panel.layout, PanelLayout::H264);
    EXPECT_EQ(Row(kEndTimeRow), "00:00:00.00");
    EXPECT_EQ(Row(kQuantizerMinRow), "7");
    EXPECT_EQ(Row(kVideoBitrateRow), "768");
    EXPECT_EQ(panel.rows[kVideoBitrateRow].choices, kH264BitrateChoices);
    EXPECT_EQ(panel.rows[kVideoCodecRow].choices, "h264|");
}

// The preset overwrites the Job's own volume ("+10" becomes "default"). The 125.5-second end shows
// as 00:02:05.50, since 2 × 60 + 5.5 = 125.5. Exactly one observer event is recorded.
TEST_F(ApplyPresetTest, PresetRowsAreCopiedIntoTheSelectedJob) {
    Job& job = AddSelectedJob(0);
    job.audioVolume = "+10";
    const PanelChange change = Choose(1);
    EXPECT_TRUE(change.panelRebuilt);
    EXPECT_EQ(panel.layout, PanelLayout::Mp4);
    EXPECT_EQ(job.profileIndex, 1);
    EXPECT_EQ(job.clipVideo, 0);
    EXPECT_EQ(job.clipStart, 0.0);
    EXPECT_EQ(job.clipEnd, 125.5);
    EXPECT_EQ(job.startTime, "00:00:00.00");
    EXPECT_EQ(job.endTime, "00:02:05.50");
    EXPECT_EQ(Row(kEndTimeRow), "00:02:05.50");
    EXPECT_EQ(job.videoSize, "640x480");
    EXPECT_EQ(job.videoBitrate, "1200");
    EXPECT_EQ(job.audioCodec, "AAC");
    EXPECT_EQ(job.audioVolume, "default");
    EXPECT_EQ(job.quantizerMin, "5");
    EXPECT_EQ(observer.events, std::vector<std::string>{"~0"});
}

// Several selected rows take the chosen entry together; the rows end with
// the first selected Job's values, the Job the panel shows.
TEST_F(ApplyPresetTest, EverySelectedJobTakesTheEntry) {
    Job& first = AddSelectedJob(0);
    Job& second = AddSelectedJob(0);
    // Added like the others but left out of selectedRows {0, 1}, so it keeps profileIndex 0.
    Job& unselected = AddSelectedJob(0);
    // The second Job's own duration differs, yet the end-time row still shows the first selected
    // Job's 125.5 seconds.
    second.duration = 60.0;
    host.selectedRow = 0;
    host.selectedRows = {0, 1};
    const PanelChange change = Choose(3);
    EXPECT_TRUE(change.panelRebuilt);
    EXPECT_EQ(first.profileIndex, 3);
    EXPECT_EQ(second.profileIndex, 3);
    EXPECT_EQ(unselected.profileIndex, 0);
    EXPECT_EQ(first.outputFormat, "mp3");
    EXPECT_EQ(second.outputFormat, "mp3");
    EXPECT_EQ(Row(kEndTimeRow), "00:02:05.50") << "the first selected Job's end";
}

// Entry 2 fills the quantizers with 5 and 25.
TEST_F(ApplyPresetTest, H264KeepsTheJobsQuantizersAndShowsThem) {
    Job& job = AddSelectedJob(0);
    Choose(2);
    EXPECT_EQ(Row(kQuantizerMinRow), "5");
    EXPECT_EQ(Row(kQuantizerMaxRow), "25");
    EXPECT_EQ(job.quantizerMin, "5");
    EXPECT_EQ(job.videoCodec, "h264");
    EXPECT_EQ(job.videoBitrate, "768");
    // Back to index 0: the quantizers stay, their rows are hidden.
    Choose(0);
    EXPECT_EQ(job.quantizerMax, "25");
    EXPECT_EQ(panel.layout, PanelLayout::Mp4);
    const auto shown = LayoutRows(panel.layout);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kQuantizerMinRow), 0);
}

// Each phone entry sets its size and bitrate, the phone bitrate choices and an audio bitrate of
// 160 on both row and Job. Choosing entry 2 afterwards brings back 128 and the H.264 bitrate
// choices.
TEST_F(ApplyPresetTest, PhoneProfilesShowAndGiveTheirSizeRatesAndSound) {
    struct PhoneCase {
        int entry;
        const char* size;
        const char* bitrate;
    };
    for (const PhoneCase& phone : {PhoneCase{4, "1280x720", "2500"}, PhoneCase{5, "1920x1080", "5000"}}) {
        Job& job = AddSelectedJob(0);
        EXPECT_TRUE(Choose(phone.entry).panelRebuilt);
        EXPECT_EQ(panel.layout, PanelLayout::H264);
        EXPECT_EQ(texts::kProfileBoxEntries[static_cast<std::size_t>(phone.entry)],
                  std::string("Phone H.264 ") + phone.size + " (*.mp4)");
        EXPECT_EQ(panel.rows[kVideoCodecRow].choices, "h264|");
        EXPECT_EQ(Row(kVideoSizeRow), phone.size);
        EXPECT_EQ(Row(kVideoBitrateRow), phone.bitrate);
        EXPECT_EQ(panel.rows[kVideoBitrateRow].choices, kPhoneBitrateChoices);
        EXPECT_EQ(Row(kAudioBitrateRow), "160");
        EXPECT_EQ(job.profileIndex, phone.entry);
        EXPECT_EQ(job.videoCodec, "h264");
        EXPECT_EQ(job.videoSize, phone.size);
        EXPECT_EQ(job.videoBitrate, phone.bitrate);
        EXPECT_EQ(job.audioBitrate, "160");

        // The first four keep the sound they always had.
        Choose(2);
        EXPECT_EQ(Row(kAudioBitrateRow), "128");
        EXPECT_EQ(job.audioBitrate, "128");
        EXPECT_EQ(panel.rows[kVideoBitrateRow].choices, kH264BitrateChoices);
    }
}

// Applies each phone entry to a fresh Job with the initial rows rather than through the panel.
// Past the custom index OutputFormatFor gives nullopt, and the custom entry has no preset. The
// box's last entry is the custom one, so the box holds kCustomProfileIndex + 1 entries.
TEST(NewJobSettingsTest, PhoneProfilesGiveNewJobsTheirSettings) {
    for (const auto& [entry, size, bitrate] :
         {std::tuple{4, "1280x720", "2500"}, std::tuple{5, "1920x1080", "5000"}}) {
        Job job;
        ApplyNewJobSettings(job, entry, InitialProfileRows());
        EXPECT_EQ(job.profileIndex, entry);
        EXPECT_EQ(OutputFormatFor(entry, InitialProfileRows()), "mp4");
        EXPECT_EQ(job.outputFormat, "mp4");
        EXPECT_EQ(job.videoCodec, "h264");
        EXPECT_EQ(job.videoSize, size);
        EXPECT_EQ(job.videoBitrate, bitrate);
        EXPECT_EQ(job.audioCodec, "aac");
        EXPECT_EQ(job.audioBitrate, "160");
        EXPECT_EQ(job.audioSample, "44100");
    }
    EXPECT_EQ(OutputFormatFor(kCustomProfileIndex + 1, InitialProfileRows()), std::nullopt);
    EXPECT_EQ(PresetOf(kCustomProfileIndex), nullptr);
    EXPECT_EQ(texts::kProfileBoxEntries.back(), std::string("Customized profile"));
    EXPECT_EQ(texts::kProfileBoxEntries.size(), static_cast<std::size_t>(kCustomProfileIndex) + 1);
}

// Switching to Mp3 changes the format, audio codec and output extension, but leaves the Job's
// video codec and size and the size row's odd "1x1" as they were. The Mp3 layout shows 11 rows.
TEST_F(ApplyPresetTest, Mp3LeavesTheVideoFieldsAndRowsAlone) {
    Job& job = AddSelectedJob(2);
    job.videoSize = "800x600";
    panel.rows[kVideoSizeRow].value = "1x1";
    Choose(3);
    EXPECT_EQ(panel.layout, PanelLayout::Mp3);
    EXPECT_EQ(job.outputFormat, "mp3");
    EXPECT_EQ(job.outputPath, "/out/clip.mp3");
    EXPECT_EQ(job.audioCodec, "mp3");
    EXPECT_EQ(job.videoCodec, "h264");
    EXPECT_EQ(job.videoSize, "800x600");
    EXPECT_EQ(Row(kVideoSizeRow), "1x1");
    EXPECT_EQ(LayoutRows(PanelLayout::Mp3).size(), 11u);
}

TEST_F(ApplyPresetTest, ANewExtensionThatNamesTheSourceGivesTheNextFreeName) {
    Job& job = AddSelectedJob(0);
    // The source already has the new output name, so the name gets the first free suffix, _1.
    job.sourcePath = "/out/clip.mp3";
    Choose(3);
    EXPECT_EQ(job.outputPath, "/out/clip_1.mp3") << "/out/clip.mp3 is the Job's source";
}

// The loaded custom rows flow into the Job: H.264 codec, 480x272, 500 kbit/s, 48000 Hz, quantizer
// 18. The Job's split is reset to "Not split".
TEST_F(ApplyPresetTest, CustomizedProfileTakesTheLoadedValues) {
    panel.customProfile = InitialProfileRows();
    panel.customProfile[kOutputFormatRow].value = "mp4";
    panel.customProfile[kVideoCodecRow] = {"Video codec", "h264", kComboProperty, "h264|", 1};
    panel.customProfile[kVideoSizeRow].value = "480x272";
    panel.customProfile[kVideoBitrateRow].value = "500";
    panel.customProfile[kAudioSampleRow].value = "48000";
    panel.customProfile[kQuantizerMinRow].value = "18";
    Job& job = AddSelectedJob(0);
    job.split = "00:10:00";

    const PanelChange change = Choose(kCustomProfileIndex);

    EXPECT_TRUE(change.panelRebuilt);
    EXPECT_EQ(panel.layout, PanelLayout::H264);
    EXPECT_EQ(panel.rows[kVideoBitrateRow].choices, kH264BitrateChoices);
    EXPECT_EQ(job.videoCodec, "h264");
    EXPECT_EQ(job.videoSize, "480x272");
    EXPECT_EQ(job.videoBitrate, "500");
    EXPECT_EQ(job.audioSample, "48000");
    EXPECT_EQ(job.audioCodec, "AAC");
    EXPECT_EQ(job.quantizerMin, "18");
    EXPECT_EQ(job.split, "Not split");
    EXPECT_EQ(job.profileIndex, kCustomProfileIndex);

    panel.customProfile[kOutputFormatRow].value = "mp3";
    panel.customProfile[kAudioBitrateRow].value = "320";
    // Back to 0 first, since choosing the entry a Job already has changes nothing.
    job.profileIndex = 0;
    Choose(kCustomProfileIndex);
    EXPECT_EQ(panel.layout, PanelLayout::Mp3);
    EXPECT_EQ(job.audioBitrate, "320");
    EXPECT_EQ(job.audioCodec, "mp3");
    EXPECT_EQ(job.outputPath, "/out/clip.mp3");
}

// With no loaded custom profile the choice neither rebuilds nor touches the rows.
TEST_F(ApplyPresetTest, CustomizedProfileWithoutLoadedFileDoesNothing) {
    const ProfileRows before = panel.rows;
    EXPECT_FALSE(Choose(kCustomProfileIndex).panelRebuilt);
    EXPECT_EQ(panel.rows, before);
}

// During conversion the choice only posts kStopConverting. The Job stays equal to its copy.
TEST_F(ApplyPresetTest, WhileConvertingOnlyRefuses) {
    Job& job = AddSelectedJob(0);
    const Job before = job;
    host.runState = model::RunState::Converting;
    EXPECT_FALSE(Choose(3).panelRebuilt);
    EXPECT_EQ(job, before);
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kStopConverting});
}

}  // namespace
