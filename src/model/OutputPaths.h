// Output paths changed after a Job was made: a new output folder for every
// Job, or a new file name for one.
// Threads: user-interface thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/JobList.h"
#include "platform/IniFile.h"

namespace model {

// The longest output folder the settings file gives back whole; a longer one
// would come back cut short at the next start, so it is refused.
inline constexpr std::size_t kMaxOutputFolderLength = platform::kProfileValueLimit;

// Gives the Job at `index` the output `path`, made free of every source and
// of every other Job's output the way new Jobs' names are, and tells the
// list's observer. False, and the Job keeps its output, when no free name
// can be made of `path` (FreeOutputPath).
bool GiveOutputPath(JobList& jobs, int index, std::string path);

// Moves every Job's output file into `folder`, keeping its file name where
// that is free (GiveOutputPath).
void RebuildOutputPaths(JobList& jobs, std::string_view folder);

// The Job's output path with its file name replaced by `name`: a name of at
// most four characters, or one that does not end in "." + the output format
// exactly, gets "." + the output format added.
std::string OutputPathNamed(const Job& job, std::string_view name);

// The longest file name the file systems take, in bytes.
inline constexpr std::size_t kMaxFileNameLength = 255;

// Why `name` cannot be the new file name of the Job's output: empty, a path
// (it holds a "/", which would put the output outside the output folder), a
// folder's name ("." or ".."), holding a NUL byte, or too long once its
// extension is added (OutputPathNamed); nothing when it can.
std::optional<std::string> OutputFileNameProblem(const Job& job, std::string_view name);

}  // namespace model
