/*
 * Builds the end-of-run text and the per-Job reason from a RunSummary and its JobResults.
 * EndOfRunText puts a header first, either the complete word or the counts from CountsLine. Under
 * it comes one line per Job that has something to say: ReportLine's text for Jobs converted or
 * tried, the skip reason for skipped ones, merged into list order. EndLine holds the wording for
 * each kind of end, and JobEndReason reuses it only for the cut-short kinds.
 */
#include "engine/RunEndText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/RunTexts.h"
#include "engine/TextFormat.h"

namespace engine {
namespace {

std::string WholeSeconds(double seconds) {
    char text[32];
    // Negative seconds print as 0, and "%.0f" rounds to the nearest whole second instead of
    // truncating.
    std::snprintf(text, sizeof text, "%.0f", std::max(0.0, seconds));
    return text;
}

// "42% (25 of 60 s)", or "25 s" when the span is unknown.
std::string ConvertedAmount(const JobResult& result) {
    if (result.spanSeconds <= 0.0) return WholeSeconds(result.convertedSeconds) + " s";
    // The share is clamped, so 70 s converted of a 60 s span gives "100% (60 of 60 s)" and 30 of
    // 60 gives "50% (30 of 60 s)"; the int cast truncates the percent.
    const double share = std::clamp(result.convertedSeconds / result.spanSeconds, 0.0, 1.0);
    return std::to_string(static_cast<int>(100.0 * share)) + "% (" +
           WholeSeconds(share * result.spanSeconds) + " of " + WholeSeconds(result.spanSeconds) + " s)";
}

std::string CutShortLine(const char* format, const JobResult& result) {
    std::string line = FillPlaceholders(format, {ConvertedAmount(result)});
    // The kept-as part is added only when a kept path is known.
    if (!result.keptAs.empty()) line += FillPlaceholders(texts::kKeptAs, {result.keptAs});
    return line;
}

// How the Job ended, empty for a complete one.
std::string EndLine(const JobResult& result) {
    switch (result.end) {
        case JobEnd::Complete: break;
        case JobEnd::Failed:
        // A Job whose engine died gets the same failed wording as a failed one.
        case JobEnd::EngineDied: return FillPlaceholders(texts::kJobFailed, {result.reason});
        case JobEnd::Stopped: return CutShortLine(texts::kJobStopped, result);
        case JobEnd::StoppedElsewhere: return CutShortLine(texts::kJobStoppedElsewhere, result);
        case JobEnd::CutShort: return CutShortLine(texts::kJobCutShort, result);
        case JobEnd::Flawed: return FillPlaceholders(texts::kJobFlawed, {result.reason});
    }
    return {};
}

std::string ReportLine(const JobResult& result) {
    std::string line = EndLine(result);
    if (!result.note.empty()) line += (line.empty() ? "" : "; ") + result.note;
    return line;
}

// Jobs the run never came to: Stop ended it first.
std::size_t NotStarted(const model::JobList& jobs, const RunSummary& summary) {
    // Reports and skips both count as reached; when they outnumber the list the result is 0 rather
    // than wrapping around.
    const std::size_t reached = summary.reports.size() + summary.skippedJobs.size();
    const auto count = static_cast<std::size_t>(jobs.Count());
    return count > reached ? count - reached : 0;
}

std::string CountsLine(const model::JobList& jobs, const RunSummary& summary) {
    const std::array<std::pair<std::size_t, const char*>, 6> counts = {{
        {summary.convertedJobs.size(), texts::kCountConverted},
        {summary.flawedJobs.size(), texts::kCountFlawed},
        {summary.failedJobs.size(), texts::kCountFailed},
        {summary.cutShortJobs.size(), texts::kCountStopped},
        {summary.skippedJobs.size(), texts::kCountSkipped},
        {NotStarted(jobs, summary), texts::kCountNotStarted},
    }};
    std::string line = texts::kFinished;
    bool first = true;
    for (const auto& [count, words] : counts) {
        // Kinds with a count of zero are left out, so the array's order is the order of the words.
        if (count == 0) continue;
        if (!first) line += ", ";
        first = false;
        line += std::to_string(count) + ' ' + words;
    }
    return line;
}

bool EveryJobComplete(const model::JobList& jobs, const RunSummary& summary) {
    // Skipped Jobs are not in convertedJobs, so a run that skipped any Job shows the counts, not
    // the complete word.
    return summary.convertedJobs.size() == static_cast<std::size_t>(jobs.Count()) && summary.AllComplete();
}

}  // namespace

std::string JobEndReason(const JobResult& result) {
    const bool cutShort = result.end == JobEnd::Stopped || result.end == JobEnd::StoppedElsewhere ||
                          result.end == JobEnd::CutShort;
    std::string line = cutShort ? EndLine(result) : result.reason;
    if (!result.note.empty()) line += (line.empty() ? "" : "; ") + result.note;
    return line;
}

std::string EndOfRunText(const model::JobList& jobs, const RunSummary& summary) {
    if (jobs.Count() == 0) return texts::kNothingToConvert;
    std::vector<std::pair<int, std::string>> lines;
    for (const JobReport& report : summary.reports) {
        std::string line = ReportLine(report.result);
        if (!line.empty()) lines.emplace_back(report.index, std::move(line));
    }
    for (const JobSkipped& skipped : summary.skippedJobs)
        lines.emplace_back(skipped.index, FillPlaceholders(texts::kJobSkipped, {skipped.reason}));
    // Stable by index, so report and skip lines merge into list order and keep their gathering
    // order at an equal index.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string text = EveryJobComplete(jobs, summary) ? texts::kComplete : CountsLine(jobs, summary);
    // This newline and the one before the first Job line make the blank line under the header.
    if (!lines.empty()) text += '\n';
    for (const auto& [index, line] : lines) text += '\n' + jobs.At(index).sourcePath + ": " + line;
    return text;
}

}  // namespace engine
