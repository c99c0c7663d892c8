// Output file names of Jobs: new Jobs' names, and the checks that keep one
// Job from writing over a source or over another Job's output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/JobList.h"

namespace model {

// The name of a source file without its folder and extension; a name
// without an extension (or with nothing before its ".") is kept whole.
std::string SourceBaseName(std::string_view sourcePath);

// An output format the program writes ("mp4" or "mp3", in any letter case):
// the output file's extension, so nothing else may stand there.
bool IsWrittenFormat(std::string_view format);

// The file a Job that is not split writes: a clip Job's output path as
// stored, any other Job's output path with its format's extension.
std::string WrittenOutputPath(const Job& job);

// A path the program may write: no NUL byte (the system would end the name
// there), no ".." step (it would lead out of the chosen folder), and the
// extension of a format the program writes.
bool IsWritableOutputPath(std::string_view path);

// True when `path` is the output path or the source of a Job in the list,
// or the file `source` itself. Files are compared as files (the same device
// and inode, or the same canonical path), not only as texts.
bool IsOutputTaken(const std::string& path, const JobList& jobs, const std::string& source);

// `path` itself when it is not taken; otherwise "_1" is added before its
// extension, again and again, until the name is free. None for a path with a
// NUL byte (no name made from it can be told apart from the text before the
// NUL), and when no free name comes within a bounded number of tries.
std::optional<std::string> FreeOutputPath(std::string path, const JobList& jobs, const std::string& source);

// The output path of a new Job for `source`: folder (with a separator added
// when it has none at its end) + base + "." + format, made free as above, so
// a.mp4 is followed by a_1.mp4 and then a_1_1.mp4.
std::optional<std::string> MakeOutputName(std::string_view base, std::string_view folder, std::string_view format,
                           const JobList& jobs, const std::string& source);

}  // namespace model
