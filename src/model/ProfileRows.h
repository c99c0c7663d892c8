// The eighteen rows of the profile panel, their start-up contents and the
// three layouts in which the panel shows them.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "model/Job.h"
#include "model/PropertyItem.h"

namespace model {

// Row positions, 0-based, in the order of the panel and of profile files.
enum ProfileRow : int {
    kClipVideoRow,
    kStartTimeRow,
    kEndTimeRow,
    kOutputFormatRow,
    kSplitRow,
    kVideoCodecRow,
    kVideoSizeRow,
    kVideoFrameRateRow,
    kVideoBitrateRow,
    kVideoDisabledRow,
    kAudioCodecRow,
    kAudioSampleRow,
    kAudioBitrateRow,
    kAudioChannelRow,
    kAudioVolumeRow,
    kAudioDisabledRow,
    kQuantizerMinRow,
    kQuantizerMaxRow,
    kProfileRowCount
};

using ProfileRows = std::array<PropertyItem, kProfileRowCount>;

// The rows as the panel holds them at start-up.
ProfileRows InitialProfileRows();

// Video bitrate choices of the MPEG-4 and the H.264 profiles.
inline constexpr char kMpeg4BitrateChoices[] = "512|1200|1500|2500|";
inline constexpr char kH264BitrateChoices[] = "100|200|400|500|600|768|";

// The Job field each row from "Output format" to "quantizer max" stands for,
// in row order.
struct RowField {
    ProfileRow row;
    std::string Job::*field;
};

inline constexpr RowField kJobSettingRows[] = {
    {kOutputFormatRow, &Job::outputFormat},     {kSplitRow, &Job::split},
    {kVideoCodecRow, &Job::videoCodec},         {kVideoSizeRow, &Job::videoSize},
    {kVideoFrameRateRow, &Job::videoFrameRate}, {kVideoBitrateRow, &Job::videoBitrate},
    {kVideoDisabledRow, &Job::videoDisabled},   {kAudioCodecRow, &Job::audioCodec},
    {kAudioSampleRow, &Job::audioSample},       {kAudioBitrateRow, &Job::audioBitrate},
    {kAudioChannelRow, &Job::audioChannel},     {kAudioVolumeRow, &Job::audioVolume},
    {kAudioDisabledRow, &Job::audioDisabled},   {kQuantizerMinRow, &Job::quantizerMin},
    {kQuantizerMaxRow, &Job::quantizerMax},
};

// Copies the values of the rows first to last (both included, both between
// "Output format" and "quantizer max") into the Job's fields.
void CopyRowValuesToJob(const ProfileRows& rows, Job& job, ProfileRow first, ProfileRow last);

enum class PanelLayout { Mp4, H264, Mp3 };

// The rows a layout shows, top to bottom.
std::span<const ProfileRow> LayoutRows(PanelLayout layout);

// The layout that shows rows of their "Output format" and "Video codec":
// MP3 for "mp3", H.264 or MPEG-4 for "mp4"; nothing for any other format.
std::optional<PanelLayout> LayoutOf(const ProfileRows& rows);

// The "Video bitrate" choices of an MP4 layout.
inline const char* VideoBitrateChoices(PanelLayout layout) {
    return layout == PanelLayout::H264 ? kH264BitrateChoices : kMpeg4BitrateChoices;
}

}  // namespace model
