// The entries of the profile box and the settings each gives a new Job.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/Job.h"
#include "model/ProfileRows.h"

namespace model {

inline constexpr int kPresetCount = 4;            // entries 0 to 3 always exist
inline constexpr int kCustomProfileIndex = 4;     // present after a profile was loaded
inline constexpr int kMp3PresetIndex = 3;

// What the entries 0 to 3 give a new Job and show in the panel; the panel
// shows no video rows for MP3.
struct Preset {
    PanelLayout layout;
    const char* outputFormat;
    const char* videoCodec;
    const char* videoSize;
    const char* jobAudioCodec;     // a new Job's audioCodec
    const char* panelAudioCodec;   // the panel's "Audio codec"
    const char* panelBitrateChoices;
    const char* panelBitrate;      // the panel's "Video bitrate"
};

inline constexpr std::array<Preset, kPresetCount> kPresets = {{
    {PanelLayout::Mp4, "mp4", "MPEG4", "320x240", "aac", "AAC", kMpeg4BitrateChoices, "1200"},
    {PanelLayout::Mp4, "mp4", "MPEG4", "640x480", "aac", "AAC", kMpeg4BitrateChoices, "1200"},
    {PanelLayout::H264, "mp4", "h264", "320x240", "aac", "AAC", kH264BitrateChoices, "768"},
    {PanelLayout::Mp3, "mp3", "MPEG4", "320x240", "mp3", "mp3", "", ""},
}};

// The output format a new Job gets under a profile box entry: the preset's,
// or for the customized profile the panel's "Output format" value. Empty for
// an index outside 0 to 4.
std::optional<std::string> OutputFormatFor(int profileIndex, const ProfileRows& panelRows);

// Sets profileIndex and the output settings of a new Job: the preset's values
// for 0 to 3, the panel's current values of rows "Output format" to
// "quantizer max" for the customized profile. Clip, time and path fields are
// left alone.
void ApplyNewJobSettings(Job& job, int profileIndex, const ProfileRows& panelRows);

}  // namespace model
