#include "model/PanelProblems.h"

namespace model {
namespace {

// The rows whose values are typed, each with a value the engine takes.
struct TypedRow {
    ProfileRow row;
    std::string Job::*field;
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
    if (!check) return {};
    const std::optional<std::string> refusal = check(job);
    if (!refusal) return {};

    // Each typed row is tried alone, the others holding accepted values.
    Job accepted = job;
    for (const TypedRow& typed : kTypedRows) accepted.*typed.field = typed.acceptedValue;
    const std::optional<std::string> acceptedRefusal = check(accepted);
    JobProblems problems{.reason = *refusal, .rows = {}};
    for (const TypedRow& typed : kTypedRows) {
        if (job.*typed.field == typed.acceptedValue) continue;
        Job alone = accepted;
        alone.*typed.field = job.*typed.field;
        if (check(alone) != acceptedRefusal) problems.rows.push_back(typed.row);
    }
    return problems;
}

}  // namespace model
