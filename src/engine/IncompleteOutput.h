// What a Job cut short leaves behind: its output, kept playable under a name
// that says it is unfinished, "NAME (incomplete).EXT", so that neither the
// user nor a later run under the skip rule takes it for a finished file.
//
// Threads: the conversion thread, once the engine that wrote the file has
// ended.
#pragma once

#include <optional>
#include <string>

#include "model/JobList.h"

namespace engine {

// "NAME (incomplete).EXT" beside `outputPath` for number 1,
// "NAME (incomplete 2).EXT" for 2, and so on.
std::string IncompletePath(const std::string& outputPath, int number);

// Renames the file at `outputPath` to the first of those names that no file
// has and no Job of `jobs` writes or reads, never replacing a file. Returns
// the new path, or none when the file could not be renamed (it stays).
std::optional<std::string> KeepAsIncomplete(const std::string& outputPath, const model::JobList& jobs);

}  // namespace engine
