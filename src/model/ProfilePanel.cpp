/*
 * Turns a choice in the profile box into panel rows and Job settings. ApplyPreset checks the
 * run-state guard and the entry index, then calls ApplyPresetToRow once for each valid selected
 * row. That call fills panel.rows from a preset, or from the loaded customized profile, and copies
 * the result into the row's Job. Every call rewrites the same panel.rows, so the call for the
 * first selected row comes last and the panel ends up showing that Job.
 */
#include "model/ProfilePanel.h"

#include <optional>
#include <utility>
#include <vector>

#include "model/OutputPaths.h"
#include "model/Presets.h"
#include "model/FileExtensions.h"
#include "model/TimeText.h"
#include "platform/AsciiText.h"

namespace model {
namespace {

// The audio rows below "Audio codec" with the values the presets give them.
constexpr std::pair<ProfileRow, const char*> kAudioDefaults[] = {
    {kAudioSampleRow, "44100"},  {kAudioBitrateRow, "128"}, {kAudioChannelRow, "default"},
    {kAudioVolumeRow, "default"}, {kAudioDisabledRow, "no"},
};

// The video rows whose values a loaded mp4 profile supplies as they stand; the codec and the
// quantizers are handled apart because their choices or their presence depend on the layout.
constexpr ProfileRow kCustomVideoRows[] = {kVideoSizeRow, kVideoFrameRateRow, kVideoBitrateRow,
                                           kVideoDisabledRow};

// Makes the value the only entry of its choice list, so "mp4" gives the choices "mp4|".
void SetSingleChoice(PropertyItem& row, const std::string& value) {
    row.choices = value + "|";
    row.value = value;
}

// The clip rows go back to the whole source: "no", a zero start, and an end at the Job's duration,
// or at the text of 0 seconds when no Job is selected.
void ResetClipRows(ProfileRows& rows, const Job* job) {
    rows[kClipVideoRow].value = "no";
    rows[kStartTimeRow].value = kZeroTimeText;
    rows[kEndTimeRow].value = FormatTimeText(job ? job->duration : 0.0);
    rows[kSplitRow].value = "Not split";
}

// The audio rows below "Audio codec": their defaults, or the values of a
// loaded profile.
void SetAudioRows(ProfileRows& rows, const ProfileRows* custom) {
    // With a loaded profile each of the five rows takes its stored value; otherwise it takes the
    // fixed fallback, for example "44100" for the sample rate.
    for (const auto& [row, fallback] : kAudioDefaults) {
        rows[row].value = custom ? (*custom)[row].value : fallback;
    }
}

void SetPresetRows(ProfileRows& rows, const Preset& preset, const Job* job) {
    ResetClipRows(rows, job);
    SetSingleChoice(rows[kOutputFormatRow], preset.outputFormat);
    SetSingleChoice(rows[kAudioCodecRow], preset.panelAudioCodec);
    SetAudioRows(rows, nullptr);
    // The preset's bitrate must come after SetAudioRows, which has just set "128"; in the other
    // order the default would win.
    rows[kAudioBitrateRow].value = preset.audioBitrate;
    // An MP3 preset stops here, so the video and quantizer rows keep whatever they held before.
    if (preset.layout == PanelLayout::Mp3) return;
    SetSingleChoice(rows[kVideoCodecRow], preset.videoCodec);
    rows[kVideoSizeRow].value = preset.videoSize;
    rows[kVideoFrameRateRow].value = "default";
    rows[kVideoBitrateRow].choices = preset.panelBitrateChoices;
    rows[kVideoBitrateRow].value = preset.panelBitrate;
    rows[kVideoDisabledRow].value = "no";
    // Without a selected Job the quantizer rows keep their earlier values.
    if (preset.layout == PanelLayout::H264 && job) {
        rows[kQuantizerMinRow].value = job->quantizerMin;
        rows[kQuantizerMaxRow].value = job->quantizerMax;
    }
}

// The customized profile's rows; the layout they are shown in, or nothing
// when the loaded profile's output format is neither mp3 nor mp4.
std::optional<PanelLayout> SetCustomRows(ProfileRows& rows, const ProfileRows& custom,
                                         const Job* job) {
    // A customProfile that was never loaded has an empty output format, so LayoutOf gives nothing
    // and the rows are left untouched.
    const std::optional<PanelLayout> layout = LayoutOf(custom);
    if (!layout) return std::nullopt;
    if (*layout == PanelLayout::Mp3) {
        // An mp3 profile starts from the MP3 preset, and then only its audio rows replace the
        // preset's audio values.
        SetPresetRows(rows, kPresets[kMp3PresetIndex], job);
        SetAudioRows(rows, &custom);
        return layout;
    }

    ResetClipRows(rows, job);
    SetSingleChoice(rows[kOutputFormatRow], "mp4");
    // The loaded file's codec choice list is kept whole here, while presets narrow it to a single
    // entry.
    rows[kVideoCodecRow].choices = custom[kVideoCodecRow].choices;
    rows[kVideoCodecRow].value = custom[kVideoCodecRow].value;
    if (*layout == PanelLayout::H264) {
        rows[kQuantizerMinRow].value = custom[kQuantizerMinRow].value;
        rows[kQuantizerMaxRow].value = custom[kQuantizerMaxRow].value;
    }
    for (const ProfileRow row : kCustomVideoRows) rows[row].value = custom[row].value;
    // The bitrate choices come from the layout and not from the file; only the bitrate value is
    // taken from the file.
    rows[kVideoBitrateRow].choices = VideoBitrateChoices(*layout);
    // The audio codec is set to "AAC" whatever the file holds, and the audio rows below are then
    // taken from the file.
    SetSingleChoice(rows[kAudioCodecRow], "AAC");
    SetAudioRows(rows, &custom);
    return layout;
}

// The clip always goes back to the full duration. With mp3 set, the video fields are skipped;
// withQuantizers adds the two quantizer fields.
void CopyPresetRowsToJob(const ProfileRows& rows, Job& job, bool mp3, bool withQuantizers) {
    // Any clip value other than "no" in any letter case counts as clipping: "No" gives 0, while
    // "yes" or an empty value gives 1.
    job.clipVideo = platform::AsciiLower(rows[kClipVideoRow].value) == "no" ? 0 : 1;
    job.clipStart = 0.0;
    job.clipEnd = job.duration;
    job.startTime = kZeroTimeText;
    job.endTime = rows[kEndTimeRow].value;
    job.outputFormat = mp3 ? "mp3" : "mp4";
    job.outputPath = ReplaceExtension(job.outputPath, mp3 ? ".mp3" : ".mp4");
    job.split = rows[kSplitRow].value;
    // Copies from "Video codec" through "Video disabled", which are the five video fields of
    // kJobSettingRows.
    if (!mp3) CopyRowValuesToJob(rows, job, kVideoCodecRow, kVideoDisabledRow);
    CopyRowValuesToJob(rows, job, kAudioCodecRow, kAudioDisabledRow);
    if (withQuantizers) CopyRowValuesToJob(rows, job, kQuantizerMinRow, kQuantizerMaxRow);
}

}  // namespace

namespace {

// Gives entry `index` to the Job of `selectedRow` (none: the rows alone).
PanelChange ApplyPresetToRow(ProfilePanel& panel, JobList& jobs, int index, int selectedRow) {
    // An index with no Job behind it (ApplyPreset passes -1 when nothing valid is selected) means
    // only the panel rows change.
    Job* job = jobs.IsValidIndex(selectedRow) ? &jobs.At(selectedRow) : nullptr;
    if (job) {
        // Choosing the entry the Job already has returns before the rows are touched, so the panel
        // is not rebuilt either.
        if (job->profileIndex == index) return {};
        job->profileIndex = index;
    }

    std::optional<PanelLayout> layout;
    if (index == kCustomProfileIndex) {
        layout = SetCustomRows(panel.rows, panel.customProfile, job);
    } else {
        const Preset& preset = *PresetOf(index);
        SetPresetRows(panel.rows, preset, job);
        layout = preset.layout;
    }
    // This is reached only for a customized profile whose format is neither mp3 nor mp4; the panel
    // layout and the Job's other settings stay as they were.
    if (!layout) return {};

    panel.layout = *layout;
    if (job) {
        const bool mp3 = *layout == PanelLayout::Mp3;
        // Quantizers are copied only for a customized mp4 profile. For an H.264 preset the rows
        // were filled from this Job, so copying them back would change nothing.
        CopyPresetRowsToJob(panel.rows, *job, mp3, index == kCustomProfileIndex && !mp3);
        // A new extension may name a source ("song.mp3" for "song.mp4").
        GiveOutputPath(jobs, selectedRow, job->outputPath);
    }
    return {.panelRebuilt = true, .clipRangeReset = true};
}

}  // namespace

PanelChange ApplyPreset(ProfilePanel& panel, JobList& jobs, CommandHost& host) {
    if (!PassRunStateGuard(host)) return {};
    const int index = host.ProfileSelection();
    // Any index outside 0 to kCustomProfileIndex changes nothing.
    if (index < 0 || index > kCustomProfileIndex) return {};
    std::vector<int> rows = host.SelectedRows();
    // Selected rows with no Job behind them are dropped; if none remain, the panel rows are still
    // set, with no Job.
    std::erase_if(rows, [&jobs](int row) { return !jobs.IsValidIndex(row); });
    if (rows.empty()) return ApplyPresetToRow(panel, jobs, index, -1);
    // The other selected rows first, so the rows end with the first one's
    // Job, the one the panel shows.
    for (auto row = rows.rbegin(); row + 1 != rows.rend(); ++row) ApplyPresetToRow(panel, jobs, index, *row);
    return ApplyPresetToRow(panel, jobs, index, rows.front());
}

}  // namespace model
