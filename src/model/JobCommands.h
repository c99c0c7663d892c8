// The commands that add Jobs to the list and remove them.
// Threads: user-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "model/CommandHost.h"
#include "model/JobList.h"
#include "model/MediaIdentifier.h"
#include "model/ProfileRows.h"

namespace model {

// What adding files did. `refused`: the run-state guard, a missing output
// folder or a missing profile refused the command (after saying so), and
// nothing was asked or added.
struct AddedFiles {
    bool refused = false;
    int added = 0;
    std::vector<std::string> unidentified;   // chosen files the identifier did not recognise, in order
    std::vector<std::string> unnamed;        // chosen files no free output name could be made for, in order
};

// Adds a Job for every chosen file that is not in the list yet and that the
// identifier recognises, with the settings of the profile box's entry.
AddedFiles AddFiles(JobList& jobs, CommandHost& host, MediaIdentifier& identifier,
              const ProfileRows& panelRows);

// Adds a Job for the title chosen in the DVD dialog; an earlier Job of the
// same drive's same title is replaced (the new Job goes to the end of the
// list), other titles stay beside it. Returns
// the row of the replaced Job, -1 when none was.
int AddDvdTitle(JobList& jobs, CommandHost& host, MediaIdentifier& identifier,
                const ProfileRows& panelRows);

// Removes the Jobs of every selected row; the removed rows, bottom up
// (empty when none was, after saying why).
std::vector<int> RemoveSelectedJobs(JobList& jobs, CommandHost& host);

// Removes every Job, without confirmation. Returns false when the run-state
// guard refused.
bool ClearJobs(JobList& jobs, CommandHost& host);

}  // namespace model
