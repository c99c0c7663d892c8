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
inline constexpr char kProjectSaved[] = "Project saved!";
inline constexpr char kProfileSaved[] = "Profile saved!";
inline constexpr char kMendMarkedValues[] = "Please correct the marked values before converting:";

// Why a typed output file name is refused.
inline constexpr char kNameEmpty[] = "Please input a file name.";
inline constexpr char kNameIsAPath[] =
    "A file name cannot hold \"/\": the output stays in the output folder.";
inline constexpr char kNameIsAFolder[] = "\".\" and \"..\" name folders, not files.";
inline constexpr char kNameHoldsNul[] = "A file name cannot hold a NUL character.";
inline constexpr char kNameTooLong[] = "The file name is too long: at most 255 bytes with its extension.";

// The box after adding files, when some could not be added: the count
// (kLeftOutOne for one file), then each file's name with its reason.
inline constexpr char kLeftOutOne[] = "1 file could not be added: ";
inline constexpr char kLeftOutMany[] = " files could not be added: ";
inline constexpr char kBecause[] = ", because ";
inline constexpr char kMissing[] = "it does not exist";
inline constexpr char kNotAFile[] = "it is not a file";
inline constexpr char kUnreadable[] = "it cannot be read";
inline constexpr char kNotIdentified[] = "it is not a video or audio file the converter can read";
inline constexpr char kNoFreeName[] = "no free output file name could be made for it";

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
