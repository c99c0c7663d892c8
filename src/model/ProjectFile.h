// "*.vpt" project files: a 4-byte count, then one record per Job in list
// order, with the Job's fields in a fixed order. No header, no version.
// Threads: user-interface thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/ByteStream.h"
#include "model/CommandHost.h"
#include "model/JobList.h"

namespace model {

// What became of a project's entries.
struct ProjectReading {
    std::uint32_t stored = 0;   // the entries the file says it holds
    int kept = 0;               // appended to the list
    int leftOut = 0;            // read whole, but with a missing source or an unusable output
    bool damaged = false;       // unreadable, ended early or held a malformed length

    // The entries the damage took: those the file holds but that could not be read.
    std::uint32_t Lost() const {
        return damaged ? stored - static_cast<std::uint32_t>(kept + leftOut) : 0;
    }
};

// What opening a project did; `opened` is false when no file was chosen or
// the run-state guard refused, and the list is unchanged then.
struct ProjectOpening : ProjectReading {
    bool opened = false;
};

std::string SerializeProject(const JobList& jobs);

// Reads Job records and appends those whose source is a regular file (or a
// DVD drive) and whose output, clip or not, is a path the program may write
// (IsWritableOutputPath); neither path may hold a NUL byte. A Job whose
// output would be a source file or an earlier Job's output gets the next
// free output name, as new Jobs do; one for which none can be made is left
// out too. Damaged when the
// input ends early or holds a malformed length; the Jobs read completely
// before that stay appended.
ProjectReading ReadProjectInto(ByteReader& reader, JobList& jobs);

// Asks for a file and writes the list to it.
void SaveProject(const JobList& jobs, CommandHost& host);

// Asks for a file, empties the list (with the run-state guard) and rebuilds it
// from the file. A damaged file keeps the Jobs read before the damage and
// shows "Failed!".
ProjectOpening OpenProject(JobList& jobs, CommandHost& host);

}  // namespace model
