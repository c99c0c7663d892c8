// Texts the user sees from identification and the DVD lists.
#pragma once

namespace engine::texts {

inline constexpr char kEngineBusy[] = "Please stop converting or playing the movie!";
// The last entry of the DVD dialog's subtitle and audio boxes.
inline constexpr char kNoneEntry[] = "none";

}  // namespace engine::texts
