/*
 * Keeps one RowStatus per list row, set by Apply from each run event and read back by At and
 * Describe. A RunStarted sizes the rows and marks every one waiting. Later events change only the
 * row of their index and ignore indexes outside the list, and RunEnded turns rows still waiting
 * into None. Describe builds the tooltip from the state words and the reason text that
 * JobEndReason gave the row.
 */
#include "engine/RunRows.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/RunEndText.h"
#include "engine/RunTexts.h"
#include "platform/AsciiText.h"
#include "platform/Overloaded.h"

namespace engine {
namespace {

RowState StateOfEnd(JobEnd end) {
    switch (end) {
        case JobEnd::Complete: return RowState::Converted;
        case JobEnd::Flawed: return RowState::Flawed;
        case JobEnd::Failed:
        case JobEnd::EngineDied: return RowState::Failed;
        case JobEnd::Stopped:
        case JobEnd::StoppedElsewhere:
        case JobEnd::CutShort: return RowState::Stopped;
    }
    // Reached only for a value outside the listed ends, which then shows as failed.
    return RowState::Failed;
}

// None has no entry, so Describe returns an empty text for it.
constexpr std::array<std::pair<RowState, const char*>, 7> kStateWords = {{
    {RowState::Waiting, texts::kRowWaiting},
    {RowState::Converting, texts::kRowConverting},
    {RowState::Converted, texts::kRowConverted},
    {RowState::Flawed, texts::kRowFlawed},
    {RowState::Failed, texts::kRowFailed},
    {RowState::Stopped, texts::kRowStopped},
    {RowState::Skipped, texts::kRowSkipped},
}};

}  // namespace

void RunRows::Apply(const RunEvent& event) {
    std::visit(platform::Overloaded{
                   [this](const RunStarted& started) { rows_.assign(static_cast<std::size_t>(std::max(started.jobCount, 0)), {RowState::Waiting, 0, {}}); },
                   [this](const JobStarted& started) {
                       // A new Job's row starts over at 0 percent with no reason.
                       if (RowStatus* row = Row(started.index)) *row = {RowState::Converting, 0, {}};
                   },
                   [](const RunProgress&) {},
                   [this](const JobProgress& progress) {
                       RowStatus* row = Row(progress.index);
                       // Progress counts only while the row is converting, so a late figure cannot
                       // change a row that has already ended; the percent is held within 0 to 100.
                       if (row && row->state == RowState::Converting) row->percent = std::clamp(progress.percent, 0, 100);
                   },
                   [](const OverwriteQuestion&) {},
                   [this](const JobSkipped& skipped) {
                       if (RowStatus* row = Row(skipped.index)) *row = {RowState::Skipped, 0, skipped.reason};
                   },
                   [this](const JobEnded& ended) {
                       // The percent goes back to 0 once the Job has ended.
                       if (RowStatus* row = Row(ended.index))
                           *row = {StateOfEnd(ended.result.end), 0, JobEndReason(ended.result)};
                   },
                   [this](const RunEnded&) {
                       // Rows Stop came before are not waiting any more.
                       for (RowStatus& row : rows_)
                           if (row.state == RowState::Waiting) row = {};
                   },
               },
               event);
}

RowStatus RunRows::At(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
    return rows_[static_cast<std::size_t>(row)];
}

std::string RunRows::Describe(int row) const {
    const RowStatus status = At(row);
    const auto words = std::find_if(kStateWords.begin(), kStateWords.end(),
                                    [&status](const auto& entry) { return entry.first == status.state; });
    if (words == kStateWords.end()) return {};
    // A cut-short row's reason starts with how it was stopped.
    if (status.state == RowState::Stopped && !status.reason.empty()) {
        // E.g. the reason "stopped at 50% (30 of 60 s)" shows as "Stopped at 50% (30 of 60 s)"; a
        // stopped row with no reason falls through to the plain "Stopped".
        std::string text = status.reason;
        text.replace(0, 1, platform::AsciiUpper(text.substr(0, 1)));
        return text;
    }
    std::string text = words->second;
    // E.g. "Converting: 42%"; a failed row with the reason "no sound" gives "Failed: no sound".
    if (status.state == RowState::Converting) text += ": " + std::to_string(status.percent) + "%";
    if (!status.reason.empty()) text += ": " + status.reason;
    return text;
}

RowStatus* RunRows::Row(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(row)];
}

}  // namespace engine
