/*
 * Checks that the engine's JobRefusal accepts every job the model's settings can produce unless
 * the job would convert nothing, and that it refuses specific bad values with a reason. PresetJob
 * builds a job from a preset, using fixed facts for a 60 s source. Each test changes a single
 * member through a pointer to member and then asks JobRefusal for a verdict. ChoicesOf gathers a
 * combo row's choices from the initial profile rows and adds what each preset contributes to that
 * row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/JobRefusal.h"
#include "model/Presets.h"
#include "model/ProfileRows.h"

namespace {

using engine::JobRefusal;

// A Job of the preset for a 60 s source of 640 by 480.
model::Job PresetJob(int preset) {
    model::Job job;
    model::ApplyNewJobSettings(job, preset, model::InitialProfileRows());
    job.sourcePath = "/media/clip one.avi";
    // This must follow ApplyNewJobSettings, because the output extension is read from the
    // outputFormat that the preset has just set.
    job.outputPath = "/videos/clip one." + job.outputFormat;
    // clipEnd equals duration, so the clip spans the whole source.
    job.duration = job.clipEnd = 60.0;
    job.videoWidth = 640;
    job.videoHeight = 480;
    return job;
}

// The choices of a "|"-ended list.
std::vector<std::string> Choices(const std::string& list) {
    std::vector<std::string> choices;
    // Each choice must end with a bar. For example, "a|b|" gives "a" and "b", "a||" gives "a" and
    // an empty choice, and text after the last bar is dropped.
    for (std::size_t start = 0, bar; (bar = list.find('|', start)) != std::string::npos; start = bar + 1)
        choices.push_back(list.substr(start, bar - start));
    return choices;
}

// Every choice a combo row offers under any entry of the profile box.
std::vector<std::string> ChoicesOf(model::ProfileRow row) {
    // Presets may repeat a value the row already lists, and a duplicate is simply tested again.
    std::vector<std::string> choices = Choices(model::InitialProfileRows()[row].choices);
    for (const model::Preset& preset : model::kPresets) {
        if (row == model::kVideoBitrateRow)
            for (const std::string& choice : Choices(preset.panelBitrateChoices)) choices.push_back(choice);
        if (row == model::kOutputFormatRow) choices.push_back(preset.outputFormat);
        if (row == model::kVideoCodecRow) choices.push_back(preset.videoCodec);
        if (row == model::kAudioCodecRow) choices.push_back(preset.panelAudioCodec);
    }
    return choices;
}

// Jobs the converter refuses itself: nothing would be converted.
bool NothingToConvert(const model::Job& job) {
    // While audio is enabled there is always something to convert. Otherwise an mp3 output or
    // disabled video leaves nothing. For example, audio "yes" disabled with video "no" and mp4
    // output returns false, so the job must be accepted.
    if (job.audioDisabled == "no") return false;
    return job.outputFormat == "mp3" || job.videoDisabled != "no";
}

void ExpectAccepted(const model::Job& job, const std::string& what) {
    const std::optional<std::string> refusal = JobRefusal(job);
    if (NothingToConvert(job)) {
        // Only some refusal is required here; its exact wording is checked in the refusal test.
        EXPECT_TRUE(refusal) << what;
    } else {
        EXPECT_EQ(refusal, std::nullopt) << what;
    }
}

TEST(JobContractTest, EveryPresetAndEveryChoiceOfEveryComboRowIsAccepted) {
    for (int preset = 0; preset < model::kPresetCount; ++preset) {
        ExpectAccepted(PresetJob(preset), "preset " + std::to_string(preset));
        for (const model::RowField& field : model::kJobSettingRows) {
            for (const std::string& choice : ChoicesOf(field.row)) {
                model::Job job = PresetJob(preset);
                // field.field points to a string member of Job, so only that one setting is
                // replaced on a fresh preset job.
                job.*field.field = choice;
                ExpectAccepted(job, "preset " + std::to_string(preset) + ", " +
                                        model::InitialProfileRows()[field.row].name + " = " + choice);
            }
        }
    }
}

TEST(JobContractTest, TypedValuesTheEditableRowsTakeAreAccepted) {
    struct Typed {
        std::string model::Job::*member;
        const char* value;
    };
    // Covers splits written as times or sizes with odd spacing and case, sizes using the x, X,
    // colon and star separators as well as a missing height, bare bitrates, signed volumes and
    // channel names.
    const Typed typed[] = {
        {&model::Job::split, "00:00:05"},       {&model::Job::split, "01:30:00.50"},
        {&model::Job::split, "1.5 GB"},         {&model::Job::split, " 650 mb "},
        {&model::Job::split, "100 KB"},         {&model::Job::videoSize, "720x576"},
        {&model::Job::videoSize, "640X480"},    {&model::Job::videoSize, " 352 : 288 "},
        {&model::Job::videoSize, "720*576"},    {&model::Job::videoSize, "640x"},
        {&model::Job::videoBitrate, "64"},      {&model::Job::videoBitrate, "8000"},
        {&model::Job::audioVolume, "-30"},      {&model::Job::audioVolume, "+0"},
        {&model::Job::audioVolume, "3"},
        {&model::Job::audioChannel, "Left Mono"}, {&model::Job::audioChannel, "surround"},
    };
    for (int preset = 0; preset < model::kPresetCount; ++preset) {
        for (const Typed& t : typed) {
            model::Job job = PresetJob(preset);
            job.*t.member = t.value;
            ExpectAccepted(job, "preset " + std::to_string(preset) + ": " + t.value);
        }
    }
}

TEST(JobContractTest, ClipsSplitsAndDvdTitlesAreAccepted) {
    for (int preset = 0; preset < model::kPresetCount; ++preset) {
        model::Job clip = PresetJob(preset);
        clip.clipVideo = 1;
        clip.clipStart = 12.5;
        // The clip 12.5 s to 47.25 s lies inside the 60 s source.
        clip.clipEnd = 47.25;
        ExpectAccepted(clip, "clip");
        clip.split = "00:00:10";
        ExpectAccepted(clip, "split clip");

        model::Job dvd = PresetJob(preset);
        dvd.sourcePath = "DVD_DRIVE_E";
        dvd.isDvd = 1;
        dvd.dvdTitle = 2;
        dvd.dvdChapterFrom = 1;
        dvd.dvdChapterTo = 4;
        dvd.dvdAudioId = 128;
        dvd.dvdSubtitleId = 0;
        ExpectAccepted(dvd, "DVD title");

        model::Job quoted = PresetJob(preset);
        // The name holds quotes, backslashes and a text that looks like an option, and none of
        // these may cause a refusal.
        quoted.sourcePath = "/media/say \"hi\" back\\slash\\\" -o x.avi";
        ExpectAccepted(quoted, "a source name with quotes and backslashes");
    }
}

TEST(JobContractTest, JobsThatCannotBeConvertedAreRefusedWithAReason) {
    struct Refused {
        int preset;
        std::string model::Job::*member;
        const char* value;
        const char* reason;
    };
    // The same value can be tried under several presets, for example "12k" under presets 0 and 2,
    // because each preset starts from different settings.
    const Refused refused[] = {
        {3, &model::Job::audioDisabled, "yes", "an MP3 is made of sound, and audio is disabled"},
        {0, &model::Job::audioVolume, "loud", "a setting cannot be used: "},
        // Only "normalize" as written names the filter; anything else is a gain.
        {0, &model::Job::audioVolume, "Normalize", "a setting cannot be used: "},
        {0, &model::Job::audioSample, "CD", "a setting cannot be used: "},
        {0, &model::Job::split, "half", "a setting cannot be used: "},
        {0, &model::Job::videoBitrate, "12k", "a setting cannot be used: "},
        {2, &model::Job::videoBitrate, "12k", "a setting cannot be used: "},
        {0, &model::Job::videoSize, "1x1", "a setting cannot be used: "},
        {2, &model::Job::quantizerMin, "low", "a setting cannot be used: "},
        {4, &model::Job::videoSize, "1x720", "a setting cannot be used: "},
        {5, &model::Job::videoSize, "1920x16385", "a setting cannot be used: "},
        {4, &model::Job::quantizerMax, "70", "a setting cannot be used: "},
    };
    for (const Refused& r : refused) {
        model::Job job = PresetJob(r.preset);
        job.*r.member = r.value;
        const std::optional<std::string> refusal = JobRefusal(job);
        ASSERT_TRUE(refusal) << r.value;
        // The check is a prefix match, so most rows fix only the common "a setting cannot be used:
        // " opening and leave the detail after it free.
        EXPECT_TRUE(refusal->starts_with(r.reason)) << *refusal;
    }

    model::Job silent = PresetJob(0);
    silent.audioDisabled = silent.videoDisabled = "yes";
    // When both streams are disabled, the full reason text is fixed.
    EXPECT_EQ(JobRefusal(silent), "both video and audio are disabled: there is nothing to convert");
}

}  // namespace
