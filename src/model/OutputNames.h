// Output file names of new Jobs.
#pragma once

#include <string>
#include <string_view>

#include "model/JobList.h"

namespace model {

// The name of a source file without its folder and extension; a name
// without an extension (or with nothing before its ".") is kept whole.
std::string SourceBaseName(std::string_view sourcePath);

// folder (with a separator added when it has none at its end) + base + "." +
// format. Walks the Jobs once in list order and appends "_1" to the base each
// time a Job already has the name built so far, so a.mp4 is followed by
// a_1.mp4 and then a_1_1.mp4.
std::string MakeOutputName(std::string base, std::string_view folder, std::string_view format,
                           const JobList& jobs);

}  // namespace model
