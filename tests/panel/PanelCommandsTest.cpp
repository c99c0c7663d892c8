/*
 * Checks PanelCommands, which ties the profile panel's rows to the selected Job of the list. On a
 * click it shows that Job's profile layout, values, sliders and preview span. It writes panel
 * edits, slider moves and typed clip times back into the Job. While a conversion runs it refuses,
 * and while a preview plays it stops the preview first. RecordingView stores every call the
 * commands make to the view, and the fixture adds files through a fake identifier and host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeCommandHost.h"
#include "model/JobCommands.h"
#include "model/ModelTexts.h"
#include "model/PanelCommands.h"
#include "model/Presets.h"
#include "model/TimeText.h"

namespace {

using model::PanelLayout;

// The window's side, as a record: the rows it shows and what it was told.
class RecordingView : public model::PanelView {
public:
    // rows_ refers to the panel's rows, so ShowRows can record the names of the rows each layout
    // shows.
    explicit RecordingView(model::ProfileRows& rows) : rows_(rows) {}

    std::vector<std::string> shownNames;
    int rebuilds = 0;
    int repaints = 0;
    int profileEntry = -1;
    double rangeMaximum = 0.0;
    std::pair<double, double> rangeSelection{0.0, 0.0};
    double positionMaximum = 0.0;
    double position = -1.0;
    std::pair<double, double> playSpan{-1.0, -1.0};
    bool playClipped = false;
    int engineStops = 0;
    std::vector<std::string> jobMarks;   // by file list row

    void ShowRows(PanelLayout layout) override {
        ++rebuilds;
        shownNames.clear();
        // LayoutRows gives the row ids a layout shows, in order; each rebuild replaces the
        // recorded names.
        for (const model::ProfileRow row : model::LayoutRows(layout)) shownNames.push_back(rows_[row].name);
    }
    void RepaintRows() override { ++repaints; }
    void SelectProfileEntry(int index) override { profileEntry = index; }
    void SetRangeSlider(double maximum, double low, double high) override {
        rangeMaximum = maximum;
        rangeSelection = {low, high};
    }
    void SetRangeSelection(double low, double high) override { rangeSelection = {low, high}; }
    // Returns the stored selection, so a test sets rangeSelection to act as a dragged slider
    // before calling RangeChanged.
    std::pair<double, double> RangeSelection() override { return rangeSelection; }
    void SetPositionRange(double maximum) override { positionMaximum = maximum; }
    void SetPosition(double seconds) override { position = seconds; }
    void SetPlaySpan(double start, double end) override { playSpan = {start, end}; }
    void SetPlayClipped(bool clipped) override { playClipped = clipped; }
    void SendEngineStop() override { ++engineStops; }
    void MarkJob(int jobRow, const std::string& reason) override {
        // Grows the vector so any row index can be marked; rows never marked hold "".
        if (jobMarks.size() <= static_cast<std::size_t>(jobRow)) jobMarks.resize(jobRow + 1);
        jobMarks[jobRow] = reason;
    }
    void MarkRows(const model::JobProblems& problems) override { rowMarks = problems; }

    model::JobProblems rowMarks;

private:
    model::ProfileRows& rows_;
};

class PanelCommandsTest : public ::testing::Test {
protected:
    // Adds a 120-second clip under profile box entry `profileIndex`.
    int AddJob(int profileIndex) {
        // Each call uses a new path from the job count, and the identifier reports 120 seconds at
        // 640x480 for it.
        const std::string path = "/videos/clip" + std::to_string(jobs.Count()) + ".avi";
        identifier.files[path] = {.duration = 120.0, .width = 640, .height = 480};
        host.chosenFiles[model::FileDialogKind::SourceFiles] = {path};
        host.profileSelection = profileIndex;
        model::AddFiles(jobs, host, identifier, panel.rows);
        // The added job is the last in the list.
        return jobs.Count() - 1;
    }

    // Clicks row `row` of the file list.
    void Click(int row) {
        // The host's selected row is what RefreshFromJob reads; -1 means no row is selected.
        host.selectedRow = row;
        commands.RefreshFromJob(row);
    }

    // Returns the row's value by reference, so assigning it acts like typing in the panel.
    std::string& Value(model::ProfileRow row) { return panel.rows[row].value; }

    model_testing::FakeCommandHost host;
    model_testing::FakeIdentifier identifier;
    model::JobList jobs;
    model::ProfilePanel panel;
    int lastSelectedRow = -1;
    // Members start in declaration order: view needs panel.rows and commands needs view, so these
    // two come last.
    RecordingView view{panel.rows};
    model::PanelCommands commands{panel, jobs, lastSelectedRow, host, view};
};

TEST_F(PanelCommandsTest, BuildRowsShowsTheSixteenMp4Rows) {
    // With no job selected, the rows shown are the sixteen of the mp4 layout.
    commands.BuildRows();
    ASSERT_EQ(view.shownNames.size(), 16u);
    EXPECT_EQ(view.shownNames.front(), "Clip video");
    EXPECT_EQ(view.shownNames.back(), "Audio disabled");
}

TEST_F(PanelCommandsTest, EachProfileShowsItsLayout) {
    const int mp3 = AddJob(3);
    const int h264 = AddJob(2);
    const int mpeg4 = AddJob(1);

    Click(mp3);
    EXPECT_EQ(view.shownNames.size(), 11u);
    // The mp3 layout shows no row whose name starts with "Video".
    EXPECT_TRUE(std::ranges::none_of(view.shownNames, [](const std::string& name) { return name.starts_with("Video"); }));
    EXPECT_EQ(Value(model::kOutputFormatRow), "mp3");
    EXPECT_EQ(Value(model::kAudioCodecRow), "mp3");
    EXPECT_EQ(view.profileEntry, 3);

    Click(h264);
    // The first nine names of the 18-row h264 layout fix its order, quantizer rows included.
    const std::vector<std::string> top(view.shownNames.begin(), view.shownNames.begin() + 9);
    EXPECT_EQ(view.shownNames.size(), 18u);
    EXPECT_EQ(top, (std::vector<std::string>{"Clip video", "Start time", "End time", "Output format", "Split",
                                             "Video codec", "quantizer min", "quantizer max", "Video size"}));
    EXPECT_EQ(panel.rows[model::kVideoCodecRow].choices, "h264|");
    EXPECT_EQ(panel.rows[model::kVideoBitrateRow].choices, model::kH264BitrateChoices);

    Click(mpeg4);
    EXPECT_EQ(view.shownNames.size(), 16u);
    EXPECT_EQ(Value(model::kVideoSizeRow), "640x480");
    EXPECT_EQ(panel.rows[model::kVideoBitrateRow].choices, model::kMpeg4BitrateChoices);
}

TEST_F(PanelCommandsTest, APhoneProfileJobShowsItsOwnRatesAndEntry) {
    const int phone = AddJob(5);
    const int mpeg4 = AddJob(0);
    // Showing the mpeg4 job first means the phone job's click must switch layout and choices.
    Click(mpeg4);
    Click(phone);
    EXPECT_EQ(view.profileEntry, 5);
    EXPECT_EQ(view.shownNames.size(), 18u);
    EXPECT_EQ(panel.rows[model::kVideoCodecRow].choices, "h264|");
    EXPECT_EQ(Value(model::kVideoSizeRow), "1920x1080");
    EXPECT_EQ(Value(model::kVideoBitrateRow), "5000");
    EXPECT_EQ(panel.rows[model::kVideoBitrateRow].choices, model::kPhoneBitrateChoices);
    EXPECT_EQ(Value(model::kAudioBitrateRow), "160");
}

TEST_F(PanelCommandsTest, RefreshSetsTheSlidersAndThePreviewSpanFromTheJob) {
    const int row = AddJob(0);
    model::Job& job = jobs.At(row);
    job.clipVideo = 1;
    job.clipStart = 10.0;
    job.clipEnd = 20.0;
    Click(row);
    // Both sliders range over the source's 120 seconds. The position starts at the clip start, and
    // the preview plays only the clip.
    EXPECT_EQ(view.rangeMaximum, 120.0);
    EXPECT_EQ(view.rangeSelection, std::make_pair(10.0, 20.0));
    EXPECT_EQ(view.positionMaximum, 120.0);
    EXPECT_EQ(view.position, 10.0);
    EXPECT_EQ(view.playSpan, std::make_pair(10.0, 20.0));
    EXPECT_TRUE(view.playClipped);
    EXPECT_EQ(Value(model::kClipVideoRow), "yes");
}

TEST_F(PanelCommandsTest, StopIsSentOnlyWhenAnotherRowIsClicked) {
    AddJob(0);
    AddJob(0);
    Click(0);
    Click(0);
    // The first click stops the preview because lastSelectedRow was -1; clicking the same row
    // again sends nothing.
    EXPECT_EQ(view.engineStops, 1);
    Click(1);
    EXPECT_EQ(view.engineStops, 2);
    EXPECT_EQ(lastSelectedRow, 1);
}

// A run selects the row it converts: the panel shows that Job, but writes
// no Stop, which would end the converting engine.
TEST_F(PanelCommandsTest, WhileConvertingTheSelectedRowIsShownWithoutAStop) {
    AddJob(0);
    AddJob(3);
    host.runState = model::RunState::Converting;
    Click(1);
    EXPECT_EQ(lastSelectedRow, 1);
    EXPECT_EQ(Value(model::kOutputFormatRow), "mp3");
    EXPECT_EQ(view.engineStops, 0);
    // Clearing the selection during a run also sends no Stop and posts no message.
    Click(-1);
    EXPECT_EQ(view.engineStops, 0);
    EXPECT_TRUE(host.messages.empty());
}

// With no row selected (after Sub, Clear) the panel forgets the Job it
// showed: no clip, empty sliders, no marks; the profile rows stay for the
// files added next.
TEST_F(PanelCommandsTest, NoSelectedRowShowsNoJob) {
    const int row = AddJob(2);
    model::Job& job = jobs.At(row);
    job.clipVideo = 1;
    job.clipStart = 10.0;
    job.clipEnd = 20.0;
    job.startTime = "00:00:10.00";
    Click(row);
    Click(-1);
    EXPECT_EQ(lastSelectedRow, -1);
    // One Stop came from the first click and one from clearing the selection.
    EXPECT_EQ(view.engineStops, 2) << "the preview of the Job shown is stopped";
    EXPECT_EQ(view.rangeMaximum, 0.0);
    EXPECT_EQ(view.positionMaximum, 0.0);
    EXPECT_EQ(view.playSpan, std::make_pair(0.0, 0.0));
    EXPECT_FALSE(view.playClipped);
    EXPECT_EQ(Value(model::kClipVideoRow), "no");
    EXPECT_EQ(Value(model::kStartTimeRow), model::kZeroTimeText);
    EXPECT_EQ(Value(model::kVideoCodecRow), "h264") << "the profile rows stay";
}

TEST_F(PanelCommandsTest, AnAacJobShowsAndStoresAac) {
    const int row = AddJob(0);
    ASSERT_EQ(jobs.At(row).audioCodec, "aac");
    Click(row);
    // The job's "aac" is shown as "AAC", and any property edit stores the shown row value back, so
    // the job ends up with "AAC".
    EXPECT_EQ(Value(model::kAudioCodecRow), "AAC");
    Value(model::kAudioBitrateRow) = "192";
    commands.PropertyChanged();
    EXPECT_EQ(jobs.At(row).audioCodec, "AAC");
    EXPECT_EQ(jobs.At(row).audioBitrate, "192");
}

TEST_F(PanelCommandsTest, ClipVideoYesWithoutNewTimesKeepsTheWholeSource) {
    const int row = AddJob(0);
    Click(row);
    Value(model::kClipVideoRow) = "yes";
    commands.ClipVideoChanged();
    // No times were typed, so the clip covers the whole source, 0 to 120 seconds.
    commands.PropertyChanged();
    const model::Job& job = jobs.At(row);
    EXPECT_EQ(job.clipVideo, 1);
    EXPECT_EQ(job.clipStart, 0.0);
    EXPECT_EQ(job.clipEnd, 120.0);
}

TEST_F(PanelCommandsTest, ClipVideoNoPutsTheWholeSourceBack) {
    const int row = AddJob(0);
    Click(row);
    view.rangeSelection = {30.0, 60.0};
    // The slider first makes a 30 to 60 clip, so the "no" below has something to undo.
    commands.RangeChanged();
    Value(model::kClipVideoRow) = "no";
    commands.ClipVideoChanged();
    const model::Job& job = jobs.At(row);
    EXPECT_EQ(job.clipVideo, 0);
    EXPECT_EQ(job.clipStart, 0.0);
    EXPECT_EQ(job.clipEnd, 120.0);
    EXPECT_EQ(job.startTime, "00:00:00.00");
    EXPECT_EQ(job.endTime, "00:02:00.00");
    EXPECT_EQ(Value(model::kEndTimeRow), "00:02:00.00");
    EXPECT_EQ(view.rangeSelection, std::make_pair(0.0, 120.0));
    EXPECT_FALSE(view.playClipped);
}

struct TypedTimes {
    // taken tells whether the typed range is expected to be accepted; clipStart is the clip start
    // the job should then hold.
    const char* start;
    const char* end;
    bool taken;
    double clipStart;
};

class TypedClipTimeTest : public PanelCommandsTest, public ::testing::WithParamInterface<TypedTimes> {};

// A typed range is taken when both times read and come in order; any other
// is kept as typed and marked, the clip's span left as it was.
TEST_P(TypedClipTimeTest, ATypedRangeIsTakenWhenItReadsAndIsMarkedOtherwise) {
    const TypedTimes& typed = GetParam();
    const int row = AddJob(0);
    Click(row);
    Value(model::kStartTimeRow) = typed.start;
    Value(model::kEndTimeRow) = typed.end;
    commands.ClipTimeChanged();

    const model::Job& job = jobs.At(row);
    // Whether or not the range is taken, the job becomes a clip and keeps both times exactly as
    // typed.
    EXPECT_EQ(job.clipVideo, 1);
    EXPECT_EQ(job.clipStart, typed.clipStart);
    EXPECT_EQ(job.startTime, typed.start);
    EXPECT_EQ(job.endTime, typed.end);
    EXPECT_EQ(Value(model::kStartTimeRow), typed.start);
    EXPECT_EQ(Value(model::kClipVideoRow), "yes");
    if (typed.taken) {
        EXPECT_EQ(view.rangeSelection.first, typed.clipStart);
        EXPECT_TRUE(view.rowMarks.rows.empty()) << view.rowMarks.reason;
        EXPECT_EQ(view.jobMarks[row], "");
    } else {
        EXPECT_EQ(view.rangeSelection, std::make_pair(0.0, 120.0)) << "the slider keeps the last span that read";
        EXPECT_FALSE(view.rowMarks.rows.empty());
        EXPECT_NE(view.jobMarks[row], "");
    }
}

INSTANTIATE_TEST_SUITE_P(Times, TypedClipTimeTest,
                         ::testing::Values(TypedTimes{"00:01:30.50", "00:01:50.00", true, 90.5},
                                           TypedTimes{"00:01:30", "00:01:50", true, 90.0},
                                           TypedTimes{"00:01:50.00", "00:01:50.00", false, 0.0},
                                           TypedTimes{"00:01:51.00", "00:01:50.00", false, 0.0},
                                           TypedTimes{" 00:01:30.50", "00:01:50.00", false, 0.0},
                                           TypedTimes{"00:01:30.50 ", "00:01:50.00", false, 0.0},
                                           TypedTimes{"99:99:99", "00:01:50.00", false, 0.0},
                                           TypedTimes{"00:00:10.00", "hello", false, 0.0},
                                           TypedTimes{"", "00:01:50.00", false, 0.0}));

TEST_F(PanelCommandsTest, ATypedRangeWithoutASelectedJobChangesNothing) {
    AddJob(0);
    Click(0);
    // The panel still shows job 0, but with no selected row the typed time must reach no job.
    host.selectedRow = -1;
    Value(model::kStartTimeRow) = "00:00:10.00";
    commands.ClipTimeChanged();
    EXPECT_EQ(jobs.At(0).clipVideo, 0);
    EXPECT_EQ(jobs.At(0).clipStart, 0.0);
}

TEST_F(PanelCommandsTest, TheRangeSliderSetsTheClip) {
    const int row = AddJob(0);
    Click(row);
    const int stops = view.engineStops;
    view.rangeSelection = {12.25, 61.5};
    commands.RangeChanged();
    const model::Job& job = jobs.At(row);
    EXPECT_EQ(job.clipVideo, 1);
    EXPECT_EQ(job.clipStart, 12.25);
    EXPECT_EQ(job.clipEnd, 61.5);
    EXPECT_EQ(job.startTime, "00:00:12.25");
    EXPECT_EQ(job.endTime, "00:01:01.50");
    EXPECT_EQ(Value(model::kClipVideoRow), "yes");
    EXPECT_EQ(Value(model::kStartTimeRow), "00:00:12.25");
    EXPECT_EQ(view.playSpan, std::make_pair(12.25, 61.5));
    EXPECT_EQ(view.position, 12.25);
    // Moving the slider stops the playing preview once and moves the position to the new clip
    // start.
    EXPECT_EQ(view.engineStops, stops + 1);
}

TEST_F(PanelCommandsTest, EveryHandlerRefusesWhileConverting) {
    const int row = AddJob(0);
    Click(row);
    const model::Job before = jobs.At(row);
    host.runState = model::RunState::Converting;
    view.rangeSelection = {5.0, 6.0};
    Value(model::kStartTimeRow) = "00:00:01.00";
    Value(model::kClipVideoRow) = "no";
    Value(model::kAudioBitrateRow) = "64";
    Value(model::kOutputFormatRow) = "mp3";
    commands.RangeChanged();
    commands.ClipTimeChanged();
    commands.ClipVideoChanged();
    commands.PropertyChanged();
    commands.OutputFormatChanged();
    EXPECT_EQ(jobs.At(row), before);
    // Each of the five handlers refuses on its own, so each posts one kStopConverting and none
    // changes the job.
    EXPECT_EQ(host.messages, std::vector<std::string>(5, model::texts::kStopConverting));
}

TEST_F(PanelCommandsTest, HandlersStopAPlayingPreviewAndGoOn) {
    const int row = AddJob(0);
    Click(row);
    host.runState = model::RunState::Playing;
    view.rangeSelection = {5.0, 6.0};
    commands.RangeChanged();
    // While a preview plays, the handler asks the host to stop it and still applies the new range.
    EXPECT_GE(host.previewStops, 1);
    EXPECT_EQ(jobs.At(row).clipStart, 5.0);
}

TEST_F(PanelCommandsTest, HiddenRowsDoNotOverwriteTheJob) {
    const int h264 = AddJob(2);
    const int mp4 = AddJob(0);
    jobs.At(h264).quantizerMin = "5";
    jobs.At(mp4).quantizerMin = "12";
    // The mp4 layout hides the quantizer rows, so editing the bitrate must not copy the "5" shown
    // for the h264 job into the mp4 job's quantizerMin.
    jobs.At(mp4).videoCodec = "MPEG4";
    Click(h264);
    Click(mp4);
    Value(model::kVideoBitrateRow) = "2500";
    commands.PropertyChanged();
    EXPECT_EQ(jobs.At(mp4).videoBitrate, "2500");
    EXPECT_EQ(jobs.At(mp4).quantizerMin, "12");
}

TEST_F(PanelCommandsTest, AnEditAfterTheSelectionMovedShowsTheSelectedJobInstead) {
    AddJob(0);
    const int other = AddJob(1);
    Click(0);
    const model::Job before = jobs.At(other);
    // The selection moves without a click, so the panel still shows job 0 when the edit comes.
    host.selectedRow = other;   // moved by a run, without a click
    Value(model::kVideoBitrateRow) = "512";
    // The edit goes to no job: the panel is refreshed from the selected job instead, which shows
    // that job's 640x480.
    commands.PropertyChanged();
    EXPECT_EQ(jobs.At(other), before);
    EXPECT_EQ(lastSelectedRow, other);
    EXPECT_EQ(Value(model::kVideoSizeRow), "640x480");
}

TEST_F(PanelCommandsTest, OutputFormatGoesToTheJobAndItsListRow) {
    const int row = AddJob(0);
    Click(row);
    model_testing::RecordingObserver observer;
    jobs.SetObserver(&observer);
    Value(model::kOutputFormatRow) = "mp4";
    // The job's format is changed behind the panel, so the "mp4" below can only come from the row.
    jobs.At(row).outputFormat = "old";
    commands.OutputFormatChanged();
    jobs.SetObserver(nullptr);
    EXPECT_EQ(jobs.At(row).outputFormat, "mp4");
    // One change event, "~0", is sent for the job's list row.
    EXPECT_EQ(observer.events, std::vector<std::string>{"~0"});
}

TEST_F(PanelCommandsTest, ACustomProfileJobFollowsTheLoadedProfilesFormat) {
    const int row = AddJob(0);
    jobs.At(row).profileIndex = model::kCustomProfileIndex;
    jobs.At(row).videoCodec = "h264";
    // A custom-profile job takes its layout from the loaded profile's output format, not from its
    // own profile index.
    panel.customProfile = panel.rows;

    panel.customProfile[model::kOutputFormatRow].value = "mp4";
    Click(row);
    EXPECT_EQ(view.shownNames.size(), 18u);
    EXPECT_EQ(panel.rows[model::kVideoCodecRow].choices, "h264|");

    panel.customProfile[model::kOutputFormatRow].value = "mp3";
    Click(row);
    EXPECT_EQ(view.shownNames.size(), 11u);

    // An unknown format like "ogg" rebuilds nothing, so the mp3 layout from the click before
    // stays.
    panel.customProfile[model::kOutputFormatRow].value = "ogg";
    const int rebuilds = view.rebuilds;
    Click(row);
    EXPECT_EQ(view.rebuilds, rebuilds);
    EXPECT_EQ(view.shownNames.size(), 11u);
}

}  // namespace
