#pragma once

#include <string>

namespace platform {

// Deletes the file and repeats while it still exists, for at most 2 s.
// Always returns true.
bool DeleteFileUntilGone(const std::string& path);

// Writes `size` bytes to `path` through a temporary file and a rename, so a
// reader never sees half a record. Returns false on failure.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

// The longest file name `folder` takes, in bytes ("" is the current folder).
std::size_t LongestFileName(const std::string& folder);

// How a rename that must not replace anything ended.
enum class RenameOutcome { Renamed, TargetExists, Failed };

// Renames `from` to `to` unless something already has the name `to`; never
// replaces it, even when another process makes it meanwhile.
RenameOutcome RenameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace platform
