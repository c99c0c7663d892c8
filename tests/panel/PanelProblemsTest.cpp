/*
 * Tests how FindJobProblems combines the typed-value shape checks with an optional engine check,
 * and how MarkedValueRefusal scans a JobList for a Job with a marked value. Each test starts from
 * PresetJob, changes one or two text fields, and passes either kEngineCheck or an empty JobCheck.
 * FindJobProblems returns a reason string and the profile rows to mark. MarkedValueRefusal returns
 * a message for the first such Job, or nullopt when no Job has a marked value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/JobRefusal.h"
#include "model/PanelProblems.h"
#include "model/Presets.h"

namespace {

using model::ProfileRow;

// A Job as the MPEG-4 preset gives it for a 60-second source.
model::Job PresetJob() {
    // Every setting is stored as text, the way the panel keeps it; clipEnd and duration are equal,
    // so the clip spans the whole 60 seconds.
    model::Job job;
    job.videoDisabled = "no";
    job.videoBitrate = "1200";
    job.videoFrameRate = "default";
    job.videoSize = "320x240";
    job.videoCodec = "MPEG4";
    job.audioDisabled = "no";
    job.audioVolume = "default";
    job.audioChannel = "default";
    job.audioBitrate = "128";
    job.audioSample = "44100";
    job.audioCodec = "aac";
    job.quantizerMin = "20";
    job.quantizerMax = "31";
    job.clipEnd = 60.0;
    job.outputFormat = "mp4";
    job.split = "Not split";
    job.sourcePath = "/videos/clip.avi";
    job.outputPath = "/videos/out/clip.mp4";
    job.duration = 60.0;
    return job;
}

// Wraps engine::JobRefusal as the model::JobCheck callable the model functions take; a
// default-constructed JobCheck means no engine check at all, as WithoutACheckNothingIsFound relies
// on.
const model::JobCheck kEngineCheck = [](const model::Job& job) { return engine::JobRefusal(job); };

// The other tests rely on this baseline: if the preset itself were refused, their expected rows
// would not isolate the changed field.
TEST(PanelProblemsTest, APresetJobHasNone) {
    const model::JobProblems problems = model::FindJobProblems(PresetJob(), kEngineCheck);
    EXPECT_EQ(problems.reason, "");
    EXPECT_TRUE(problems.rows.empty());
}

// One case: a pointer-to-member picking a std::string field of Job, the text to store there, and
// the single row expected to be marked.
struct TypedValue {
    std::string model::Job::*field;
    const char* value;
    ProfileRow row;
};

class TypedValueProblemTest : public ::testing::TestWithParam<TypedValue> {};

TEST_P(TypedValueProblemTest, ARefusedTypedValueNamesItsRow) {
    model::Job job = PresetJob();
    // Assigns through the member pointer, so {&Job::videoSize, "1x1"} sets job.videoSize to "1x1".
    job.*GetParam().field = GetParam().value;
    const model::JobProblems problems = model::FindJobProblems(job, kEngineCheck);
    EXPECT_NE(problems.reason, "");
    // Exactly one row, so the refusal is pinned to the changed field rather than spread over every
    // row.
    EXPECT_EQ(problems.rows, std::vector<ProfileRow>{GetParam().row});
    // The stored text stays as typed.
    EXPECT_EQ(job.*GetParam().field, GetParam().value);
}

// "1x1" has a valid size shape, so the mark on its row must come from the engine's refusal, not
// from the shape check.
INSTANTIATE_TEST_SUITE_P(Rows, TypedValueProblemTest,
                         ::testing::Values(TypedValue{&model::Job::videoSize, "1x1", model::kVideoSizeRow},
                                           TypedValue{&model::Job::audioVolume, "abc", model::kAudioVolumeRow}));

TEST(PanelProblemsTest, TwoBadRowsAreBothNamed) {
    model::Job job = PresetJob();
    job.videoSize = "1x1";
    job.audioVolume = "abc";
    const model::JobProblems problems = model::FindJobProblems(job, kEngineCheck);
    // Both rows are reported, video size before audio volume.
    EXPECT_EQ(problems.rows, (std::vector<ProfileRow>{model::kVideoSizeRow, model::kAudioVolumeRow}));
}

// The engine takes any size text (it falls back to 320x240): the shape
// check marks the row before the engine's check is asked.
TEST(PanelProblemsTest, ASizeOfTheWrongShapeIsMarkedEvenWithoutAnEngineCheck) {
    model::Job job = PresetJob();
    job.videoSize = "abc";
    // Runs once with the engine check and once with an empty JobCheck; the same row and quoted
    // value appear both times, so the shape check does not depend on having an engine check.
    for (const model::JobCheck& check : {kEngineCheck, model::JobCheck{}}) {
        const model::JobProblems problems = model::FindJobProblems(job, check);
        EXPECT_EQ(problems.rows, std::vector<ProfileRow>{model::kVideoSizeRow});
        EXPECT_NE(problems.reason.find("\"abc\""), std::string::npos) << problems.reason;
    }
}

TEST(PanelProblemsTest, AJobRefusedAsAWholeNamesNoTypedRow) {
    model::Job job = PresetJob();
    // With both streams disabled the engine refuses the Job, but no single typed row is to blame,
    // so a reason comes back with no rows.
    job.videoDisabled = "yes";
    job.audioDisabled = "yes";
    const model::JobProblems problems = model::FindJobProblems(job, kEngineCheck);
    EXPECT_NE(problems.reason, "");
    EXPECT_TRUE(problems.rows.empty());
}

// "1x1" passes the shape check, and with no engine check nothing else examines it, so no reason is
// found.
TEST(PanelProblemsTest, WithoutACheckNothingIsFound) {
    model::Job job = PresetJob();
    job.videoSize = "1x1";
    EXPECT_EQ(model::FindJobProblems(job, {}).reason, "");
}

}  // namespace

namespace {

TEST(MarkedValueRefusalTest, NamesTheFirstJobWithAMarkedValueAndItsReason) {
    model::JobList jobs;
    for (const char* name : {"/videos/good.avi", "/videos/typed.avi", "/videos/later.avi"}) {
        model::Job job = PresetJob();
        job.sourcePath = name;
        jobs.Append(std::make_unique<model::Job>(job));
    }
    // Three preset Jobs that differ only in source path: none is marked, so there is no refusal.
    EXPECT_EQ(model::MarkedValueRefusal(jobs, kEngineCheck), std::nullopt);

    // The Jobs at index 1 and 2 both get bad values; only index 1 is named, as "2. typed.avi"
    // (one-based, file name only), with its row caption and quoted value, and later.avi is never
    // mentioned.
    jobs.At(1).videoSize = "abc";
    jobs.At(2).audioVolume = "abc";
    const std::optional<std::string> refusal = model::MarkedValueRefusal(jobs, kEngineCheck);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("2. typed.avi"), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("Video size \"abc\""), std::string::npos) << *refusal;
    EXPECT_EQ(refusal->find("later.avi"), std::string::npos) << *refusal;
}

// A Job the engine refuses as a whole has no marked value: the run reports it.
TEST(MarkedValueRefusalTest, AJobRefusedAsAWholeDoesNotStopTheRun) {
    model::JobList jobs;
    model::Job job = PresetJob();
    // The same whole-Job refusal as above gives a reason but no rows, so MarkedValueRefusal counts
    // this Job as unmarked.
    job.videoDisabled = "yes";
    job.audioDisabled = "yes";
    jobs.Append(std::make_unique<model::Job>(job));
    EXPECT_EQ(model::MarkedValueRefusal(jobs, kEngineCheck), std::nullopt);
}

}  // namespace
