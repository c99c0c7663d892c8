// Texts the user sees from the list, profile and project commands.
#pragma once

namespace model::texts {

inline constexpr char kStopConverting[] =
    "Please stop converting the videos and then add files to the list.";
inline constexpr char kNoOutputFolder[] = "Please specify a directory for output.";
inline constexpr char kSelectProfile[] = "Please select a profile.";
inline constexpr char kSelectVideoFirst[] = "Please select a video in the list first!";
inline constexpr char kFailed[] = "Failed!";
// Shown after saving a project and after saving a profile alike.
inline constexpr char kSaved[] = "Project saved!";

}  // namespace model::texts
