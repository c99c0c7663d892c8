/*
 * Keeps the profile panel's rows and the file list in step with the selected Job. RefreshFromJob
 * fills the rows and sliders from a Job and records the shown row in the shared lastSelectedRow_.
 * Each edit handler first passes the run-state guard and then asks EditedJob for the Job. It then
 * writes the rows or the slider values into that Job and ends in JobEdited, which notifies the
 * list and re-marks the problems FindJobProblems finds.
 */
#include "model/PanelCommands.h"

#include <algorithm>
#include <optional>

#include "model/Presets.h"
#include "model/TimeText.h"
#include "model/TypedValues.h"
#include "platform/AsciiText.h"

namespace model {
namespace {

// Makes a choice list of one entry, ended by "|" as the other choice texts are, so the row offers
// only `value`.
void ShowSingleChoice(PropertyItem& row, const std::string& value) {
    row.choices = value + "|";
    row.value = value;
}

bool InRange(ProfileRow row, ProfileRow first, ProfileRow last) { return row >= first && row <= last; }

// Only the rows whose setting row lies between `first` and `last` inclusive are written. The
// others keep whatever an earlier Job put there.
void ShowJobFields(ProfileRows& rows, const Job& job, ProfileRow first, ProfileRow last) {
    for (const RowField& setting : kJobSettingRows)
        if (InRange(setting.row, first, last)) rows[setting.row].value = job.*setting.field;
}

// The layout a Job of `profileIndex` is shown in, with its video codec and
// bitrate choices; nothing when the rows cannot show it.
struct JobLayout {
    PanelLayout layout;
    std::string videoCodec;
    // Empty for MP3, whose layout shows no video rows.
    std::string bitrateChoices;
};

// A preset fixes the layout by itself. A customized-profile Job takes its layout from the loaded
// profile's output format and from its own codec: "mp4" with exactly "h264" gives H264, and any
// other codec gives Mp4. Any other index, or a custom format other than mp3 or mp4, gives nothing.
std::optional<JobLayout> LayoutOfJob(const Job& job, const ProfileRows& customProfile) {
    if (const Preset* preset = PresetOf(job.profileIndex)) {
        if (preset->layout == PanelLayout::Mp3) return JobLayout{PanelLayout::Mp3, "", ""};
        return JobLayout{preset->layout, preset->videoCodec, preset->panelBitrateChoices};
    }
    if (job.profileIndex != kCustomProfileIndex) return std::nullopt;
    const std::string& format = customProfile[kOutputFormatRow].value;
    if (format == "mp3") return JobLayout{PanelLayout::Mp3, "", ""};
    if (format != "mp4") return std::nullopt;
    const PanelLayout layout = job.videoCodec == "h264" ? PanelLayout::H264 : PanelLayout::Mp4;
    return JobLayout{layout, job.videoCodec, VideoBitrateChoices(layout)};
}

void ShowClipRows(ProfileRows& rows, bool clipped, std::string_view start, std::string_view end) {
    rows[kClipVideoRow].value = clipped ? "yes" : "no";
    rows[kStartTimeRow].value = start;
    rows[kEndTimeRow].value = end;
}

}  // namespace

PanelCommands::PanelCommands(ProfilePanel& panel, JobList& jobs, int& lastSelectedRow, CommandHost& host,
                             PanelView& view, JobCheck check)
    : panel_(panel), jobs_(jobs), lastSelectedRow_(lastSelectedRow), host_(host), view_(view), check_(std::move(check)) {}

void PanelCommands::BuildRows() {
    panel_.layout = PanelLayout::Mp4;
    view_.ShowRows(panel_.layout);
}

void PanelCommands::RefreshFromJob(int row) {
    if (!jobs_.IsValidIndex(row)) {
        ShowNoJob();
        return;
    }
    // Stop is sent only when the shown row changes and no conversion runs. lastSelectedRow_ is
    // updated in either case, and EditedJob compares against it before accepting any edit.
    if (row != lastSelectedRow_) {
        if (host_.CurrentRunState() != model::RunState::Converting) view_.SendEngineStop();
        lastSelectedRow_ = row;
    }
    const Job& job = jobs_.At(row);
    view_.SetPlaySpan(job.clipStart, job.clipEnd);
    view_.SetPositionRange(job.duration);
    view_.SetPosition(job.clipStart);
    view_.SetPlayClipped(job.clipVideo != 0);
    view_.SetRangeSlider(job.duration, job.clipStart, job.clipEnd);
    view_.SelectProfileEntry(job.profileIndex);
    // When FillRows finds no layout it leaves the rows untouched, so they keep the previous Job's
    // values and layout.
    if (FillRows(job)) view_.ShowRows(panel_.layout);
    // The same problems mark both the Job's file list row and the panel rows at fault.
    const JobProblems problems = FindJobProblems(job, check_);
    view_.MarkJob(row, problems.reason);
    view_.MarkRows(problems);
}

bool PanelCommands::FillRows(const Job& job) {
    const std::optional<JobLayout> shown = LayoutOfJob(job, panel_.customProfile);
    if (!shown) return false;

    ProfileRows& rows = panel_.rows;
    ShowClipRows(rows, job.clipVideo != 0, job.startTime, job.endTime);
    rows[kSplitRow].value = job.split;
    // The audio rows are filled for every layout, the video rows only for the mp4 layouts, and the
    // quantizer rows only for H264.
    ShowJobFields(rows, job, kAudioSampleRow, kAudioDisabledRow);
    if (shown->layout == PanelLayout::Mp3) {
        ShowSingleChoice(rows[kOutputFormatRow], "mp3");
        ShowSingleChoice(rows[kAudioCodecRow], "mp3");
    } else {
        ShowSingleChoice(rows[kOutputFormatRow], "mp4");
        ShowSingleChoice(rows[kVideoCodecRow], shown->videoCodec);
        ShowJobFields(rows, job, kVideoSizeRow, kVideoDisabledRow);
        rows[kVideoBitrateRow].choices = shown->bitrateChoices;
        // MP4 outputs carry AAC sound, whatever the Job's own text says.
        ShowSingleChoice(rows[kAudioCodecRow], "AAC");
        if (shown->layout == PanelLayout::H264) ShowJobFields(rows, job, kQuantizerMinRow, kQuantizerMaxRow);
    }
    // The layout is stored only after the rows are filled, so the ShowRows call that follows in
    // RefreshFromJob builds this layout.
    panel_.layout = shown->layout;
    return true;
}

void PanelCommands::ShowNoJob() {
    // Stop is sent only if a row was shown before and no conversion runs. The profile rows stay;
    // only the clip rows go back to "no" and zero times.
    if (lastSelectedRow_ >= 0 && host_.CurrentRunState() != model::RunState::Converting) view_.SendEngineStop();
    lastSelectedRow_ = -1;
    view_.SetPlaySpan(0.0, 0.0);
    view_.SetPlayClipped(false);
    view_.SetPositionRange(0.0);
    view_.SetPosition(0.0);
    view_.SetRangeSlider(0.0, 0.0, 0.0);
    ShowClipRows(panel_.rows, false, kZeroTimeText, kZeroTimeText);
    view_.RepaintRows();
    // An empty JobProblems names no row, so every row's mark is cleared.
    view_.MarkRows({});
}

Job* PanelCommands::EditedJob() {
    const int row = host_.SelectedRow();
    if (!jobs_.IsValidIndex(row)) return nullptr;
    // The rows hold another Job's values (the selection moved without a
    // click, as a run moves it): they are not this Job's settings.
    if (row != lastSelectedRow_) {
        // The refresh sets lastSelectedRow_ to this row, so the next edit from the user is
        // accepted.
        RefreshFromJob(row);
        return nullptr;
    }
    return &jobs_.At(row);
}

void PanelCommands::JobEdited(int row) {
    // The list is notified first, and then the Job is checked again with its new values.
    jobs_.NotifyChanged(row);
    const JobProblems problems = FindJobProblems(jobs_.At(row), check_);
    view_.MarkJob(row, problems.reason);
    view_.MarkRows(problems);
}

void PanelCommands::SetClip(Job& job, double start, double end, std::string_view startText,
                            std::string_view endText) {
    // Both the numbers and the typed texts are stored, so the panel and the play span agree.
    // Repainting is left to the caller.
    job.clipVideo = 1;
    job.clipStart = start;
    job.clipEnd = end;
    job.startTime = startText;
    job.endTime = endText;
    ShowClipRows(panel_.rows, true, startText, endText);
}

void PanelCommands::ClipTimeChanged() {
    // A false guard ends the handler before any Job or view changes.
    if (!PassRunStateGuard(host_)) return;
    host_.StopPreview();
    Job* job = EditedJob();
    if (!job) return;
    const std::string startText = panel_.rows[kStartTimeRow].value;
    const std::string endText = panel_.rows[kEndTimeRow].value;
    const std::optional<double> start = ReadTimeText(startText), end = ReadTimeText(endText);
    // Text ReadTimeText cannot read, or an end that is not after the start, is refused; an equal
    // start and end are refused too.
    if (!start || !end || !(*start < *end)) {
        // Kept as typed and marked until mended; the clip's span stays the
        // last one that read, and Convert refuses meanwhile.
        job->clipVideo = 1;
        job->startTime = startText;
        job->endTime = endText;
        panel_.rows[kClipVideoRow].value = "yes";
        view_.RepaintRows();
        // After EditedJob returned a Job, lastSelectedRow_ equals the selected row.
        JobEdited(lastSelectedRow_);
        return;
    }
    view_.SetPlaySpan(*start, *end);
    view_.SetPosition(*start);
    view_.SetPlayClipped(true);
    view_.SetRangeSelection(*start, *end);
    SetClip(*job, *start, *end, startText, endText);
    view_.RepaintRows();
    JobEdited(lastSelectedRow_);
}

void PanelCommands::PropertyChanged() {
    if (!PassRunStateGuard(host_)) return;
    Job* job = EditedJob();
    if (!job) return;
    const ProfileRows& rows = panel_.rows;
    // Any value other than "no", in any letter case, turns the clip on; an empty value does too.
    job->clipVideo = platform::AsciiLower(rows[kClipVideoRow].value) == "no" ? 0 : 1;
    // Only the rows shown are this Job's: the hidden ones hold what another
    // Job showed last.
    const std::span<const ProfileRow> shown = LayoutRows(panel_.layout);
    for (const RowField& setting : kJobSettingRows)
        if (std::ranges::find(shown, setting.row) != shown.end()) job->*setting.field = rows[setting.row].value;
    JobEdited(lastSelectedRow_);
}

void PanelCommands::OutputFormatChanged() {
    if (!PassRunStateGuard(host_)) return;
    Job* job = EditedJob();
    if (!job) return;
    job->outputFormat = panel_.rows[kOutputFormatRow].value;
    JobEdited(lastSelectedRow_);
}

void PanelCommands::ClipVideoChanged() {
    if (!PassRunStateGuard(host_)) return;
    // Only switching the clip off is handled here. Any value other than exactly "no" returns
    // before EditedJob, so no refresh happens.
    if (panel_.rows[kClipVideoRow].value != "no") return;
    Job* job = EditedJob();
    if (!job) return;

    // Resets the clip to the whole duration: the play span, the slider selection and the typed
    // times. The end text is formatted from the duration.
    view_.SetPlaySpan(0.0, job->duration);
    view_.SetPosition(0.0);
    view_.SetPlayClipped(false);
    job->clipVideo = 0;
    job->clipStart = 0.0;
    job->clipEnd = job->duration;
    job->startTime = kZeroTimeText;
    job->endTime = FormatTimeText(job->duration);
    view_.SetRangeSelection(0.0, job->duration);
    ShowClipRows(panel_.rows, false, job->startTime, job->endTime);
    view_.RepaintRows();
    JobEdited(lastSelectedRow_);
}

void PanelCommands::RangeChanged() {
    if (!PassRunStateGuard(host_)) return;
    Job* job = EditedJob();
    if (!job) return;
    // Unlike RefreshFromJob, this sends Stop whatever the run state.
    view_.SendEngineStop();
    const auto [start, end] = view_.RangeSelection();
    // The typed times are formatted from the slider's numbers, so the rows show the span that was
    // chosen.
    SetClip(*job, start, end, FormatTimeText(start), FormatTimeText(end));
    view_.RepaintRows();
    JobEdited(lastSelectedRow_);
    view_.SetPlaySpan(start, end);
    view_.SetPosition(start);
}

void PanelCommands::ShowPanelChange(const PanelChange& change) {
    if (change.panelRebuilt) view_.ShowRows(panel_.layout);
    // Uses the selected row, not lastSelectedRow_. With no valid row, a clip reset zeroes the play
    // span but leaves the sliders as they were.
    const int row = host_.SelectedRow();
    const Job* job = jobs_.IsValidIndex(row) ? &jobs_.At(row) : nullptr;
    if (change.clipRangeReset) {
        view_.SetPlaySpan(0.0, job ? job->duration : 0.0);
        if (job) {
            view_.SetRangeSelection(0.0, job->duration);
            view_.SetPosition(0.0);
        }
    }
    // The Job is checked again only when the change touched the panel or the clip.
    if (job && (change.panelRebuilt || change.clipRangeReset)) {
        const JobProblems problems = FindJobProblems(*job, check_);
        view_.MarkJob(row, problems.reason);
        view_.MarkRows(problems);
    }
}

void PanelCommands::CheckAllJobs() {
    // Marks only the file list, not the panel's rows.
    for (int row = 0; row < jobs_.Count(); ++row) view_.MarkJob(row, FindJobProblems(jobs_.At(row), check_).reason);
}

}  // namespace model
