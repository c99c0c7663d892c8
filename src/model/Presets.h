// The entries of the profile box and the settings each gives a new Job.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Job.h"
#include "model/ProfileRows.h"

namespace model {

inline constexpr int kPresetCount = 6;            // entries 0 to 5 always exist
inline constexpr int kCustomProfileIndex = 6;     // present after a profile was loaded
inline constexpr int kMp3PresetIndex = 3;

// How a preset brings the picture to its "Video size".
enum class PictureFit {
    Letterbox,   // scaled to fit and padded with black to exactly the size
    KeepShape,   // scaled into the size keeping its shape, with no bars
};

// What the entries 0 to 5 give a new Job and show in the panel; the panel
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
    const char* jobVideoBitrate;   // a new Job's videoBitrate
    const char* audioBitrate;      // a new Job's audioBitrate and the panel's "Audio bitrate"
    PictureFit fit = PictureFit::Letterbox;
    // The H.264 level, times ten, of a High-profile preset; null for the
    // others, which the engine encodes in its own profile.
    const char* highProfileLevel = nullptr;
};

// Video bitrate choices of the phone profiles.
inline constexpr char kPhoneBitrateChoices[] = "1500|2500|4000|5000|8000|";

// 0 to 3 were made for 4:3 pocket players; 4 and 5 fit today's phones, which
// play 16:9 and portrait pictures as they are: the level is the smallest
// that holds the size at 30 frames per second.
inline constexpr std::array<Preset, kPresetCount> kPresets = {{
    {PanelLayout::Mp4, "mp4", "MPEG4", "320x240", "aac", "AAC", kMpeg4BitrateChoices, "1200", "1200", "128"},
    {PanelLayout::Mp4, "mp4", "MPEG4", "640x480", "aac", "AAC", kMpeg4BitrateChoices, "1200", "1200", "128"},
    {PanelLayout::H264, "mp4", "h264", "320x240", "aac", "AAC", kH264BitrateChoices, "768", "1200", "128"},
    {PanelLayout::Mp3, "mp3", "MPEG4", "320x240", "mp3", "mp3", "", "", "1200", "128"},
    {PanelLayout::H264, "mp4", "h264", "1280x720", "aac", "AAC", kPhoneBitrateChoices, "2500", "2500", "160",
     PictureFit::KeepShape, "31"},
    {PanelLayout::H264, "mp4", "h264", "1920x1080", "aac", "AAC", kPhoneBitrateChoices, "5000", "5000", "160",
     PictureFit::KeepShape, "40"},
}};

// The preset of a profile box entry; null for the customized profile and
// any index outside the box.
const Preset* PresetOf(int profileIndex);

// Project files keep the index each entry had when it was the box's last:
// the customized profile is stored as 4 and the phone profiles, added
// later, as 5 and 6. These two convert between that and the box's order.
std::int32_t StoredProfileIndex(std::int32_t profileIndex);
std::int32_t ProfileIndexOfStored(std::int32_t stored);

// The output format a new Job gets under a profile box entry: the preset's,
// or for the customized profile the panel's "Output format" value. Empty for
// an index outside the box.
std::optional<std::string> OutputFormatFor(int profileIndex, const ProfileRows& panelRows);

// Sets profileIndex and the output settings of a new Job: the preset's values
// for 0 to 5, the panel's current values of rows "Output format" to
// "quantizer max" for the customized profile. Clip, time and path fields are
// left alone.
void ApplyNewJobSettings(Job& job, int profileIndex, const ProfileRows& panelRows);

}  // namespace model
