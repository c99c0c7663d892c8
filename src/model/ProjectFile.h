// "*.vpt" project files: a 4-byte count, then one record per Job in list
// order, with the Job's fields in a fixed order. No header, no version.
// Threads: user-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "model/ByteStream.h"
#include "model/CommandHost.h"
#include "model/JobList.h"

namespace model {

std::string SerializeProject(const JobList& jobs);

// Reads Job records and appends those whose source file exists and whose
// output is a file of a format the program writes (an output path that is
// not empty). A Job whose output would be a source file or an earlier Job's
// output gets the next free output name, as new Jobs do. Returns
// false when the input ends early or holds a malformed length; the Jobs read
// completely before that stay appended.
bool ReadProjectInto(ByteReader& reader, JobList& jobs);

// Asks for a file and writes the list to it.
void SaveProject(const JobList& jobs, CommandHost& host);

// Asks for a file, empties the list (with the run-state guard) and rebuilds it
// from the file. A damaged file keeps the Jobs read before the damage and
// shows "Failed!".
void OpenProject(JobList& jobs, CommandHost& host);

}  // namespace model
