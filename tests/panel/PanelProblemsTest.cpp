#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JobRefusal.h"
#include "model/PanelProblems.h"
#include "model/Presets.h"

namespace {

using model::ProfileRow;

// A Job as the MPEG-4 preset gives it for a 60-second source.
model::Job PresetJob() {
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

const model::JobCheck kEngineCheck = [](const model::Job& job) { return engine::JobRefusal(job); };

TEST(PanelProblemsTest, APresetJobHasNone) {
    const model::JobProblems problems = model::FindJobProblems(PresetJob(), kEngineCheck);
    EXPECT_EQ(problems.reason, "");
    EXPECT_TRUE(problems.rows.empty());
}

struct TypedValue {
    std::string model::Job::*field;
    const char* value;
    ProfileRow row;
};

class TypedValueProblemTest : public ::testing::TestWithParam<TypedValue> {};

TEST_P(TypedValueProblemTest, ARefusedTypedValueNamesItsRow) {
    model::Job job = PresetJob();
    job.*GetParam().field = GetParam().value;
    const model::JobProblems problems = model::FindJobProblems(job, kEngineCheck);
    EXPECT_NE(problems.reason, "");
    EXPECT_EQ(problems.rows, std::vector<ProfileRow>{GetParam().row});
    // The stored text stays as typed.
    EXPECT_EQ(job.*GetParam().field, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Rows, TypedValueProblemTest,
                         ::testing::Values(TypedValue{&model::Job::videoSize, "1x1", model::kVideoSizeRow},
                                           TypedValue{&model::Job::audioVolume, "abc", model::kAudioVolumeRow}));

TEST(PanelProblemsTest, TwoBadRowsAreBothNamed) {
    model::Job job = PresetJob();
    job.videoSize = "1x1";
    job.audioVolume = "abc";
    const model::JobProblems problems = model::FindJobProblems(job, kEngineCheck);
    EXPECT_EQ(problems.rows, (std::vector<ProfileRow>{model::kVideoSizeRow, model::kAudioVolumeRow}));
}

TEST(PanelProblemsTest, AJobRefusedAsAWholeNamesNoTypedRow) {
    model::Job job = PresetJob();
    job.videoDisabled = "yes";
    job.audioDisabled = "yes";
    const model::JobProblems problems = model::FindJobProblems(job, kEngineCheck);
    EXPECT_NE(problems.reason, "");
    EXPECT_TRUE(problems.rows.empty());
}

TEST(PanelProblemsTest, WithoutACheckNothingIsFound) {
    model::Job job = PresetJob();
    job.videoSize = "1x1";
    EXPECT_EQ(model::FindJobProblems(job, {}).reason, "");
}

}  // namespace
