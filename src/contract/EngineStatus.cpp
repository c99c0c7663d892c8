/*
 * Maps each failure kind to its exit status and back through one table, so the engine and the
 * converter read the same numbers; a kind missing from the table becomes kExitFailed, and a status
 * missing from it reports no kind.
 */
#include "contract/EngineStatus.h"

#include <utility>

namespace contract {
namespace {

// Failure statuses start above the ones with a meaning of their own.
constexpr std::pair<FailureKind, int> kStatuses[] = {
    {FailureKind::Other, kExitFailed},
    {FailureKind::NoNeededStream, 10},
    {FailureKind::NothingToConvert, 11},
    {FailureKind::CannotOpenSource, 12},
    {FailureKind::UnreadableSource, 13},
    {FailureKind::CannotCreateFolder, 14},
    {FailureKind::NothingToWrite, 16},
};

}  // namespace

int ExitStatusOf(FailureKind kind) {
    for (const auto& [known, status] : kStatuses) {
        if (known == kind) return status;
    }
    return kExitFailed;
}

// Status 1 gives FailureKind::Other, because Other's row holds kExitFailed; 0 and 3 give nothing.
std::optional<FailureKind> FailureOfExitStatus(int status) {
    for (const auto& [kind, known] : kStatuses) {
        if (known == status) return kind;
    }
    return std::nullopt;
}

}  // namespace contract
