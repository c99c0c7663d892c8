/*
 * Holds the start-up contents of the eighteen rows and the three layouts, and maps rows to Job
 * fields and output formats to layouts. kInitialRows is read by ProfileRow position, so its
 * entries must stay in enum order. InitialProfileRows copies that table into PropertyItems.
 * LayoutOf picks a layout from the row values, and LayoutRows gives the top-to-bottom list of rows
 * that layout shows.
 */
#include "model/ProfileRows.h"

namespace model {
namespace {

// The field order differs from PropertyItem's; InitialProfileRows places each field by hand in
// PropertyItem's order (name, value, kind, choices, listOnly).
struct RowDefinition {
    const char* name;
    std::int32_t kind;
    std::int32_t listOnly;
    const char* value;
    const char* choices;
};

constexpr char kNoYes[] = "no|yes|";
// Every value from 1 to 31, each followed by "|"; the defaults of the two quantizer rows, 20 and
// 31, are both in it.
constexpr char kQuantizers[] =
    "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|";

// Entry i defines ProfileRow i, so entry 3 must be "Output format" to match kOutputFormatRow.
constexpr std::array<RowDefinition, kProfileRowCount> kInitialRows = {{
    {"Clip video", kComboProperty, 1, "no", kNoYes},
    {"Start time", kEditProperty, 0, "00:00:00.00", ""},
    {"End time", kEditProperty, 0, "00:00:00.00", ""},
    {"Output format", kComboProperty, 1, "mp4", "mp4|"},
    {"Split", kComboProperty, 0, "Not split",
     "Not split|00:10:00|00:20:00|650 MB|700 MB|800 MB|4.7 GB|"},
    {"Video codec", kComboProperty, 1, "MPEG4", "MPEG4|"},
    {"Video size", kComboProperty, 0, "320x240", "320x240|640x480|"},
    {"Video frame rate", kComboProperty, 1, "default",
     "default|13|14.985|15|18|20|23|23.976|24|25|29.97|30|"},
    {"Video bitrate", kComboProperty, 0, "1200", kMpeg4BitrateChoices},
    {"Video disabled", kComboProperty, 1, "no", kNoYes},
    {"Audio codec", kComboProperty, 1, "AAC", "AAC|"},
    {"Audio sample", kComboProperty, 1, "44100",
     "8000|11025|12000|16000|22050|24000|32000|44100|48000|"},
    {"Audio bitrate", kComboProperty, 1, "128",
     "8|16|24|32|40|48|56|64|80|96|112|128|160|192|224|256|320|"},
    {"Audio channel", kComboProperty, 1, "default",
     "default|left stereo|right stereo|left mono|right mono|mixed mono|"},
    {"Audio volume", kComboProperty, 0, "default",
     "default|-20|-15|-10|-5|normalize|+5|+10|+15|+20|"},
    {"Audio disabled", kComboProperty, 1, "no", kNoYes},
    {"quantizer min", kComboProperty, 1, "20", kQuantizers},
    {"quantizer max", kComboProperty, 1, "31", kQuantizers},
}};

// Sixteen rows: every row except the two quantizer rows.
constexpr ProfileRow kMp4Layout[] = {
    kClipVideoRow,     kStartTimeRow,     kEndTimeRow,     kOutputFormatRow,
    kSplitRow,         kVideoCodecRow,    kVideoSizeRow,   kVideoFrameRateRow,
    kVideoBitrateRow,  kVideoDisabledRow, kAudioCodecRow,  kAudioSampleRow,
    kAudioBitrateRow,  kAudioChannelRow,  kAudioVolumeRow, kAudioDisabledRow,
};

// All eighteen rows, with the quantizer rows moved up under "Video codec", so the display order
// differs from the ProfileRow order.
constexpr ProfileRow kH264Layout[] = {
    kClipVideoRow,     kStartTimeRow,     kEndTimeRow,      kOutputFormatRow,
    kSplitRow,         kVideoCodecRow,    kQuantizerMinRow, kQuantizerMaxRow,
    kVideoSizeRow,     kVideoFrameRateRow, kVideoBitrateRow, kVideoDisabledRow,
    kAudioCodecRow,    kAudioSampleRow,   kAudioBitrateRow, kAudioChannelRow,
    kAudioVolumeRow,   kAudioDisabledRow,
};

// Eleven rows: the five video rows and both quantizer rows are left out.
constexpr ProfileRow kMp3Layout[] = {
    kClipVideoRow,    kStartTimeRow,    kEndTimeRow,     kOutputFormatRow,
    kSplitRow,        kAudioCodecRow,   kAudioSampleRow, kAudioBitrateRow,
    kAudioChannelRow, kAudioVolumeRow,  kAudioDisabledRow,
};

}  // namespace

ProfileRows InitialProfileRows() {
    ProfileRows rows;
    // rows.size() and kInitialRows both hold kProfileRowCount entries, so i never passes the end
    // of the table.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowDefinition& d = kInitialRows[i];
        rows[i] = PropertyItem{d.name, d.value, d.kind, d.choices, d.listOnly};
    }
    return rows;
}

void CopyRowValuesToJob(const ProfileRows& rows, Job& job, ProfileRow first, ProfileRow last) {
    // Rows that kJobSettingRows does not list (clip video, start time, end time) are never copied,
    // whatever the range. For example, kAudioCodecRow to kAudioDisabledRow copies the six audio
    // fields.
    for (const RowField& f : kJobSettingRows) {
        if (f.row >= first && f.row <= last) job.*f.field = rows[f.row].value;
    }
}

std::span<const ProfileRow> LayoutRows(PanelLayout layout) {
    // Any value outside the three enumerators also falls through to the MP4 list.
    switch (layout) {
        case PanelLayout::H264: return kH264Layout;
        case PanelLayout::Mp3: return kMp3Layout;
        case PanelLayout::Mp4: break;
    }
    return kMp4Layout;
}

std::optional<PanelLayout> LayoutOf(const ProfileRows& rows) {
    const std::string& format = rows[kOutputFormatRow].value;
    // The comparisons are exact and case-sensitive: "MP3" gives nothing, and a codec of "H264"
    // gives the MPEG-4 layout, not the H.264 one.
    if (format == "mp3") return PanelLayout::Mp3;
    if (format != "mp4") return std::nullopt;
    return rows[kVideoCodecRow].value == "h264" ? PanelLayout::H264 : PanelLayout::Mp4;
}

}  // namespace model
