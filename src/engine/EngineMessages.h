// The engine's error lines in words a user understands: the reason shown
// beside a failed Job.
#pragma once

#include <string>

namespace engine {

// engineLine is the last line the engine wrote to standard error (it may be
// empty); mp3 is whether the Job makes an MP3. Known messages get the text
// of a table; any other line is given as the engine wrote it, without the
// engine's name in front.
std::string FailureReason(const std::string& engineLine, bool mp3);

}  // namespace engine
