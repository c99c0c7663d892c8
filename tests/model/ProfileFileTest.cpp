/*
 * Tests saving the profile panel's rows to a file and loading them back through the fake host's
 * file dialogs. Save and Load put the chosen path into the matching dialog answer, then call
 * SaveProfileAs or LoadProfile. Loading also updates the selected Job, so tests compare the panel,
 * the custom profile, the Job, the messages and the observer events. Damaged and refused files
 * must leave the panel and the Job as they were. Randomly mutated files must leave the selected
 * Job with an output that IsWritableOutputPath accepts.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "TempFolder.h"
#include "FileText.h"
#include "model/ModelTexts.h"
#include "model/Presets.h"
#include "model/OutputNames.h"
#include "model/ProfileFile.h"

#include <random>

using namespace model;

namespace {

using testing_support::ReadText;
using testing_support::WriteText;

class ProfileFileTest : public model_testing::PanelFixture {
protected:
    void Save(const std::filesystem::path& file) {
        host.chosenFiles[FileDialogKind::SaveProfile] = {file.string()};
        SaveProfileAs(panel, host);
    }

    PanelChange Load(const std::filesystem::path& file) {
        host.chosenFiles[FileDialogKind::OpenProfile] = {file.string()};
        // The returned PanelChange says whether a custom profile was loaded and whether the panel
        // was rebuilt.
        return LoadProfile(panel, jobs, host);
    }

    testing_support::TempFolder folder;
};

TEST_F(ProfileFileTest, StartUpRowsAreSavedByteForByte) {
    Save(folder / "start.profile");
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kProfileSaved});
    const std::string bytes = ReadText(folder / "start.profile");
    // The first record is spelled out byte by byte, so a change to the record layout fails here
    // even if SerializeProfile changes along with it.
    const std::string firstRecord = std::string("\x01\x00\x00\x00", 4) + "\x07" "no|yes|" + "\x02" "no" +
                                    std::string(4, '\0') + "\x0A" "Clip video";
    EXPECT_EQ(bytes.substr(0, firstRecord.size()), firstRecord);
    EXPECT_EQ(bytes, SerializeProfile(InitialProfileRows()));
    // The length of the last record is written as a single char taken from quantizers.size(), so
    // the expected bytes assume the choice string fits in one char.
    const std::string quantizers = InitialProfileRows()[kQuantizerMaxRow].choices;
    // The quantizer rows close the file with "20" and "31" over 1|...|31|.
    const std::string lastRecord = std::string("\x01\x00\x00\x00", 4) +
                                   static_cast<char>(quantizers.size()) + quantizers + "\x02" "31" +
                                   std::string(4, '\0') + "\x0D" "quantizer max";
    EXPECT_TRUE(bytes.ends_with(lastRecord));
    EXPECT_NE(bytes.find(std::string("\x02" "20", 3)), std::string::npos);
}

TEST_F(ProfileFileTest, InitialRowsHoldTheirCaptionsKindsAndChoices) {
    const ProfileRows rows = InitialProfileRows();
    // The PropertyItem fields are name, value, kind, choices and listOnly. Audio volume can be
    // typed freely, while audio channel accepts only its list.
    EXPECT_EQ(rows[kStartTimeRow], (PropertyItem{"Start time", "00:00:00.00", kEditProperty, "", 0}));
    EXPECT_EQ(rows[kSplitRow].choices, "Not split|00:10:00|00:20:00|650 MB|700 MB|800 MB|4.7 GB|");
    EXPECT_EQ(rows[kAudioVolumeRow].listOnly, 0);
    EXPECT_EQ(rows[kAudioChannelRow].listOnly, 1);
    EXPECT_EQ(rows[kQuantizerMinRow].value, "20");
    EXPECT_TRUE(rows[kQuantizerMinRow].choices.starts_with("1|2|3|"));
    EXPECT_TRUE(rows[kQuantizerMinRow].choices.ends_with("|30|31|"));
}

TEST_F(ProfileFileTest, LoadingPutsTheFileIntoRowsCustomProfileAndSelectedJob) {
    panel.rows[kOutputFormatRow].value = "mp4";
    panel.rows[kVideoCodecRow] = {"Video codec", "h264", kComboProperty, "h264|", 1};
    panel.rows[kVideoSizeRow].value = "640x360";
    panel.rows[kAudioVolumeRow].value = "-5";
    panel.rows[kQuantizerMinRow].value = "12";
    panel.rows[kSplitRow].value = "00:20:00";
    Save(folder / "h264.profile");
    const ProfileRows saved = panel.rows;
    panel = ProfilePanel{};
    // The Job is made under preset 0 after the panel is reset, so any h264 values it ends up with
    // can only come from the file.
    Job& job = AddSelectedJob(0);
    observer.events.clear();

    const PanelChange change = Load(folder / "h264.profile");

    EXPECT_TRUE(change.customProfileLoaded);
    EXPECT_TRUE(change.panelRebuilt);
    // The h264 video codec selects the H264 layout, which also swaps in kH264BitrateChoices.
    EXPECT_EQ(panel.layout, PanelLayout::H264);
    EXPECT_EQ(panel.customProfile, saved);
    EXPECT_EQ(panel.rows[kVideoBitrateRow].choices, kH264BitrateChoices);
    EXPECT_EQ(job.videoCodec, "h264");
    EXPECT_EQ(job.videoSize, "640x360");
    EXPECT_EQ(job.audioVolume, "-5");
    EXPECT_EQ(job.quantizerMin, "12");
    EXPECT_EQ(job.profileIndex, kCustomProfileIndex);
    EXPECT_EQ(job.outputPath, "/out/clip.mp4");
    // Clip and split stay the Job's own.
    EXPECT_EQ(job.split, "Not split");
    EXPECT_EQ(job.clipStart, 10.0);
    EXPECT_EQ(observer.events, std::vector<std::string>{"~0"});
}

TEST_F(ProfileFileTest, AnOutputFormatTheProgramDoesNotWriteIsRefused) {
    // The cases are a format the program does not write, two formats carrying path steps or a
    // slash, and an empty one. Each must be refused with kProfileFormatRefused.
    for (const char* format : {"ogg", "mp4/../../x", "", "mp4/"}) {
        panel = ProfilePanel{};
        panel.rows[kOutputFormatRow].value = format;
        Save(folder / "odd.profile");
        panel = ProfilePanel{};
        // The layout is set to Mp3 before loading, so that any rebuild of the panel would show up
        // as a change.
        panel.layout = PanelLayout::Mp3;
        jobs.Clear();
        Job& job = AddSelectedJob(0);
        const Job before = job;
        host.messages.clear();

        const PanelChange change = Load(folder / "odd.profile");

        EXPECT_FALSE(change.customProfileLoaded) << format;
        EXPECT_EQ(panel.layout, PanelLayout::Mp3) << format;
        EXPECT_EQ(panel.rows, ProfilePanel{}.rows) << format;
        EXPECT_EQ(job, before) << format;
        EXPECT_EQ(host.messages, std::vector<std::string>{texts::kProfileFormatRefused}) << format;
    }
}

TEST_F(ProfileFileTest, AStoredOutputFormatWithANulByteIsRefused) {
    // The explicit length keeps the path steps after the NUL, so the saved format is mp4 only up
    // to the NUL.
    panel.rows[kOutputFormatRow].value = std::string("mp4\0/../../x", 12);
    Save(folder / "nul.profile");
    panel = ProfilePanel{};
    Job& job = AddSelectedJob(0);
    const Job before = job;

    EXPECT_FALSE(Load(folder / "nul.profile").customProfileLoaded);
    EXPECT_EQ(job, before);
}

TEST_F(ProfileFileTest, DamagedProfileChangesNothing) {
    Save(folder / "good.profile");
    const std::string good = ReadText(folder / "good.profile");
    const std::string damaged[] = {
        good.substr(0, good.size() - 1),                 // ends early
        good.substr(0, good.size() / 2),
        std::string(),
        std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 11),   // length far past the end
    };
    // A row is changed first, so a failed load that fell back to default rows would differ from
    // before.
    panel.rows[kVideoSizeRow].value = "1x1";
    const ProfilePanel before = panel;
    Job& job = AddSelectedJob(0);
    const Job jobBefore = job;
    for (const std::string& bytes : damaged) {
        WriteText(folder / "bad.profile", bytes);
        host.messages.clear();
        const PanelChange change = Load(folder / "bad.profile");
        EXPECT_FALSE(change.customProfileLoaded);
        EXPECT_EQ(host.messages, std::vector<std::string>{texts::kFailed});
        EXPECT_EQ(panel.rows, before.rows);
        EXPECT_EQ(panel.customProfile, before.customProfile);
        EXPECT_EQ(job, jobBefore);
    }
    host.messages.clear();
    // A file that does not exist fails with the same kFailed message as a damaged one.
    Load(folder / "missing.profile");
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kFailed});
}

TEST_F(ProfileFileTest, WideTextRecordsAreRead) {
    std::string bytes;
    for (const PropertyItem& row : InitialProfileRows()) {
        // Each record is built by hand from the initial row names. The output format gets mp4, so
        // the load passes the format check. The expected audio codec row shows that kind and
        // choices come from the file as well as the value.
        bytes += std::string(5, '\0');                         // listOnly 0, no choices
        if (row.name == InitialProfileRows()[kOutputFormatRow].name)
            bytes += std::string("\xFF\xFE\xFF\x03" "m\0p\0" "4\0", 10);   // "mp4" as wide text
        else
            bytes += std::string("\xFF\xFE\xFF\x02" "y\0s\0", 8);   // value "ys" as wide text
        bytes += std::string("\x01\x00\x00\x00", 4);
        bytes += static_cast<char>(row.name.size()) + row.name;
    }
    WriteText(folder / "wide.profile", bytes);
    Load(folder / "wide.profile");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(panel.rows[kAudioCodecRow], (PropertyItem{"Audio codec", "ys", kEditProperty, "", 0}));
}

TEST_F(ProfileFileTest, SavingToAnUnwritablePlaceFails) {
    // A save into a folder that does not exist shows kFailed. A cancelled save dialog shows
    // nothing.
    Save(folder / "no-such-folder" / "x.profile");
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kFailed});
    host.messages.clear();
    host.chosenFiles[FileDialogKind::SaveProfile] = {};   // cancelled
    SaveProfileAs(panel, host);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProfileFileTest, LoadingWhileConvertingOnlyRefuses) {
    Save(folder / "p.profile");
    host.messages.clear();
    host.runState = model::RunState::Converting;
    EXPECT_FALSE(Load(folder / "p.profile").customProfileLoaded);
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kStopConverting});
    // The load is refused before its open dialog, so the only dialog recorded is the one from the
    // earlier Save.
    EXPECT_EQ(host.dialogsShown.size(), 1u);   // the save dialog only
}

}  // namespace

namespace {

// Random damage to a profile whose output format holds NUL bytes and ".."
// steps: every load ends, and the selected Job never gets an output the
// program may not write.
TEST_F(ProfileFileTest, MutatedProfilesWithNulAndParentStepsAlwaysFinish) {
    // The explicit length keeps "/../x" after the NUL, so the mutations start from a format that
    // must be refused.
    panel.rows[kOutputFormatRow].value = std::string("mp4\0/../x", 9);
    const std::string good = SerializeProfile(panel.rows);
    // The fixed seed makes the 400 rounds repeat exactly, so a failing round number can be rerun.
    std::mt19937 random(17);
    const char planted[] = {'\0', '.', '/', '\xFF', 'm', 'p', '4'};
    for (int round = 0; round < 400; ++round) {
        std::string bytes = good;
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < changes; ++i) {
            // bytes is never empty, since good is non-empty and the edits only insert or
            // overwrite. The modulo is therefore always defined.
            const std::size_t at = random() % bytes.size();
            // One change in three inserts "/.."; the others overwrite a byte with one of the
            // planted characters.
            if (random() % 3 == 0) bytes.insert(at, "/..");
            else bytes[at] = planted[random() % std::size(planted)];
        }
        WriteText(folder / "fuzz.profile", bytes);
        panel = ProfilePanel{};
        jobs.Clear();
        AddSelectedJob(0);
        Load(folder / "fuzz.profile");
        // A round may load or fail; the only demand is that the selected Job ends with an output
        // that IsWritableOutputPath accepts.
        ASSERT_TRUE(IsWritableOutputPath(jobs.At(0).outputPath)) << round << " " << jobs.At(0).outputPath;
    }
}

}  // namespace
