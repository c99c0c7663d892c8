// The commands that add Jobs to the list and remove them.
// Threads: user-interface thread only.
#pragma once

#include "model/CommandHost.h"
#include "model/JobList.h"
#include "model/MediaIdentifier.h"
#include "model/ProfileRows.h"

namespace model {

// Adds a Job for every chosen file that is not in the list yet and that the
// identifier recognises, with the settings of the profile box's entry.
void AddFiles(JobList& jobs, CommandHost& host, MediaIdentifier& identifier,
              const ProfileRows& panelRows);

// Adds a Job for the title chosen in the DVD dialog; an earlier Job of the
// same drive is replaced (the new Job goes to the end of the list).
void AddDvdTitle(JobList& jobs, CommandHost& host, MediaIdentifier& identifier,
                 const ProfileRows& panelRows);

void RemoveSelectedJob(JobList& jobs, CommandHost& host);

// Removes every Job, without confirmation. Returns false when the run-state
// guard refused.
bool ClearJobs(JobList& jobs, CommandHost& host);

}  // namespace model
