/*
 * Finds the problems of a Job before a run, in two stages. Shape errors from
 * FindTypedValueProblems win outright and name their rows. Otherwise the JobCheck judges the whole
 * Job, and each typed row is tested alone by swapping its value into a copy whose typed rows all
 * hold accepted values. MarkedValueRefusal runs this over the list and reports the first Job with
 * a marked row.
 */
#include "model/PanelProblems.h"

#include <filesystem>

#include "model/ModelTexts.h"
#include "model/TypedValues.h"

namespace model {
namespace {

// The rows whose values are typed, each with a value the engine takes.
struct TypedRow {
    ProfileRow row;
    std::string Job::*field;
    // The value this row holds while another typed row is being tried.
    const char* acceptedValue;
};

constexpr TypedRow kTypedRows[] = {
    {kSplitRow, &Job::split, "Not split"},
    {kVideoSizeRow, &Job::videoSize, "320x240"},
    {kVideoBitrateRow, &Job::videoBitrate, "768"},
    {kAudioVolumeRow, &Job::audioVolume, "default"},
};

}  // namespace

JobProblems FindJobProblems(const Job& job, const JobCheck& check) {
    // Values of the wrong shape come first: the engine never sees them as typed.
    if (const std::vector<RowProblem> typed = FindTypedValueProblems(job); !typed.empty()) {
        JobProblems problems;
        for (const RowProblem& problem : typed) {
            if (!problems.reason.empty()) problems.reason += '\n';
            problems.reason += problem.reason;
            problems.rows.push_back(problem.row);
        }
        return problems;
    }
    // With no check, a Job whose values have the right shape has no problems.
    if (!check) return {};
    const std::optional<std::string> refusal = check(job);
    if (!refusal) return {};

    // Each typed row is tried alone, the others holding accepted values.
    Job accepted = job;
    for (const TypedRow& typed : kTypedRows) accepted.*typed.field = typed.acceptedValue;
    const std::optional<std::string> acceptedRefusal = check(accepted);
    // The reason is the whole Job's refusal, even when no row ends up marked.
    JobProblems problems{.reason = *refusal, .rows = {}};
    for (const TypedRow& typed : kTypedRows) {
        if (job.*typed.field == typed.acceptedValue) continue;
        Job alone = accepted;
        alone.*typed.field = job.*typed.field;
        // A row is marked when its own value changes the check's answer, another refusal text or
        // none at all. For example, if the Job's video size alone gives another answer than the
        // all-accepted copy, Video size is marked.
        if (check(alone) != acceptedRefusal) problems.rows.push_back(typed.row);
    }
    return problems;
}

std::optional<std::string> MarkedValueRefusal(const JobList& jobs, const JobCheck& check) {
    for (int row = 0; row < jobs.Count(); ++row) {
        const JobProblems problems = FindJobProblems(jobs.At(row), check);
        if (problems.rows.empty()) continue;
        const std::string file = std::filesystem::path(jobs.At(row).sourcePath).filename().string();
        // Rows are numbered from 1 in the message, and the file is named without its folder.
        return std::string(texts::kMendMarkedValues) + "\n\n" + std::to_string(row + 1) + ". " + file + "\n" +
               problems.reason;
    }
    return std::nullopt;
}

}  // namespace model
