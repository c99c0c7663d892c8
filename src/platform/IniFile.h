// Private-profile (INI) files: section and key names match without regard to
// case; a UTF-8 byte order mark at the start of the file is passed over
// (and not written back); a missing file or section reads as the default; writing creates the
// file and the section. Values are read into at most 255 characters. Only a
// regular file is read or written: anything else at the path (a FIFO, a
// device, a folder) reads as a missing file and is never written.
#pragma once

#include <string>

namespace platform {

inline constexpr std::size_t kProfileValueLimit = 255;

// False when something is at the path that cannot be read as a settings
// file (not a regular file, or no permission); a missing file is readable.
bool IsProfileReadable(const std::string& file);

std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& fallback, const std::string& file);

// Leading decimal digits (with an optional sign) as an integer; text that
// does not start with a number gives 0; a missing key gives the fallback.
int GetProfileInt(const std::string& section, const std::string& key, int fallback,
                  const std::string& file);

// Returns false when the file could not be written; nothing else changes then.
bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& file);

}  // namespace platform
