// Texts the user sees from the list, profile and project commands.
#pragma once

#include <array>

namespace model::texts {

inline constexpr char kStopConverting[] =
    "Please stop converting the videos and then add files to the list.";
inline constexpr char kNoOutputFolder[] = "Please specify a directory for output.";
inline constexpr char kSelectProfile[] = "Please select a profile.";
inline constexpr char kSelectVideoFirst[] = "Please select a video in the list first!";
inline constexpr char kFailed[] = "Failed!";
inline constexpr char kProfileFormatRefused[] =
    "The profile was not loaded: its output format is not mp4 or mp3.";
// Shown after saving a project and after saving a profile alike.
inline constexpr char kSaved[] = "Project saved!";

// The entries of the profile box, by profileIndex; the last one exists only
// after a profile file was loaded.
inline constexpr std::array<const char*, 7> kProfileBoxEntries = {
    "iPod MPEG4 320x240 AAC (*.mp4)",
    "iPod MPEG4 640x480 AAC (*.mp4)",
    "iPod AVC H264 320x240 AAC (*.mp4) recommended",
    "Save as MP3 format (*.mp3)",
    "Phone H.264 1280x720 (*.mp4)",
    "Phone H.264 1920x1080 (*.mp4)",
    "Customized profile",
};

}  // namespace model::texts
