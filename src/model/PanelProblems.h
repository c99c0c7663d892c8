// Values of the profile panel that cannot be converted, found before the
// run: first the typed values of the wrong shape (TypedValues.h), each row
// named in the reason; then what the engine would refuse, the Job checked as
// a whole and each typed row told apart by trying its value with accepted
// values in the other typed rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Job.h"
#include "model/JobList.h"
#include "model/ProfileRows.h"

namespace model {

// Why the engine would refuse to convert `job`, in a user's words; nothing
// when it would convert it.
using JobCheck = std::function<std::optional<std::string>(const Job&)>;

struct JobProblems {
    std::string reason;              // empty: the Job converts; one line a problem
    std::vector<ProfileRow> rows;    // the typed rows whose values are at fault
};

// The Job's problems: its values of the wrong shape, else those of `check`
// (an empty check finds none).
JobProblems FindJobProblems(const Job& job, const JobCheck& check);

// What keeps a run from starting: the first Job with a marked typed value,
// named by its row and file, with the reasons; nothing when no value is
// marked. (A Job refused as a whole is left to the run, which reports it.)
std::optional<std::string> MarkedValueRefusal(const JobList& jobs, const JobCheck& check);

}  // namespace model
