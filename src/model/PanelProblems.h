// Values of the profile panel that the engine would refuse, found before the
// run: a Job is checked as a whole, and each typed row is told apart by
// trying its value with accepted values in the other typed rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Job.h"
#include "model/ProfileRows.h"

namespace model {

// Why the engine would refuse to convert `job`, in a user's words; nothing
// when it would convert it.
using JobCheck = std::function<std::optional<std::string>(const Job&)>;

struct JobProblems {
    std::string reason;              // empty: the Job converts
    std::vector<ProfileRow> rows;    // the typed rows whose values are at fault
};

// The Job's problems by `check`; an empty check finds none.
JobProblems FindJobProblems(const Job& job, const JobCheck& check);

}  // namespace model
