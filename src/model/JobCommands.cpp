/*
 * Implements the commands that add, remove and clear Jobs. Each starts with PassRunStateGuard. The
 * adding commands then need an output folder and a profile whose output format OutputFormatFor
 * finds, ask the host for sources, identify them, name their outputs against the current list and
 * append the new Jobs. Because each Job is appended before the next name is made, later names see
 * its output as taken.
 */
#include "model/JobCommands.h"

#include <algorithm>
#include <functional>

#include <memory>

#include "model/ModelTexts.h"
#include "model/OutputNames.h"
#include "model/Presets.h"
#include "model/TimeText.h"
#include "platform/AsciiText.h"

namespace model {
namespace {

constexpr char kDvdSourcePrefix[] = "DVD_DRIVE_";

// The output folder and format every new Job needs; refused (after telling
// the user why) when either is missing.
struct NewJobTarget {
    std::string folder;
    std::string format;
    int profileIndex;
};

std::optional<NewJobTarget> ReadNewJobTarget(CommandHost& host, const ProfileRows& panelRows) {
    std::string folder = host.OutputFolder();
    // A NUL byte would end every output name at it.
    if (folder.empty() || folder.find('\0') != std::string::npos) {
        host.ShowMessage(texts::kNoOutputFolder);
        return std::nullopt;
    }
    // The folder is checked before the profile, so when both are missing only the folder message
    // shows.
    const int profileIndex = host.ProfileSelection();
    std::optional<std::string> format = OutputFormatFor(profileIndex, panelRows);
    if (!format) {
        host.ShowMessage(texts::kSelectProfile);
        return std::nullopt;
    }
    return NewJobTarget{std::move(folder), std::move(*format), profileIndex};
}

void FillIdentifiedJob(Job& job, const MediaFacts& facts, int profileIndex,
                       const ProfileRows& panelRows) {
    // The clip range starts out as the whole source, with clipping off.
    job.duration = facts.duration;
    job.clipEnd = facts.duration;
    job.clipStart = 0.0;
    job.clipVideo = 0;
    job.videoWidth = facts.width;
    job.videoHeight = facts.height;
    ApplyNewJobSettings(job, profileIndex, panelRows);
}

// "E:\" -> "E": trailing separators, then trailing colons, removed; upper case.
std::string DriveLetterOf(std::string root) {
    while (!root.empty() && (root.back() == '\\' || root.back() == '/')) root.pop_back();
    while (!root.empty() && root.back() == ':') root.pop_back();
    // Both "e:\" and "e:/" give "E".
    return platform::AsciiUpper(root);
}

}  // namespace

AddedFiles AddFiles(JobList& jobs, CommandHost& host, MediaIdentifier& identifier,
                    const ProfileRows& panelRows) {
    AddedFiles result;
    // Stays true until both checks pass. A file dialog cancelled afterwards leaves it false with
    // nothing added.
    result.refused = true;
    if (!PassRunStateGuard(host)) return result;
    const std::optional<NewJobTarget> target = ReadNewJobTarget(host, panelRows);
    if (!target) return result;
    result.refused = false;

    for (const std::string& path : host.ChooseFiles(FileDialogKind::SourceFiles)) {
        // A source already in the list is skipped silently: it is counted neither as added nor
        // among the left-out files.
        if (jobs.FindSource(path) >= 0) continue;
        const std::optional<MediaFacts> facts = identifier.IdentifyFile(path);
        if (!facts) {
            result.unidentified.push_back(path);
            continue;
        }

        // Two chosen files with the same base name get ".../a.mp4" and ".../a_1.mp4", since the
        // first Job is already in the list when the second is named.
        std::optional<std::string> output = MakeOutputName(SourceBaseName(path), target->folder, target->format, jobs, path);
        if (!output) {
            result.unnamed.push_back(path);
            continue;
        }
        auto job = std::make_unique<Job>();
        job->sourcePath = path;
        job->outputFormat = target->format;
        job->outputPath = std::move(*output);
        job->startTime = kZeroTimeText;
        job->endTime = FormatTimeText(facts->duration);
        FillIdentifiedJob(*job, *facts, target->profileIndex, panelRows);
        jobs.Append(std::move(job));
        ++result.added;
    }
    return result;
}

int AddDvdTitle(JobList& jobs, CommandHost& host, MediaIdentifier& identifier,
                const ProfileRows& panelRows) {
    if (!PassRunStateGuard(host)) return -1;
    const std::optional<NewJobTarget> target = ReadNewJobTarget(host, panelRows);
    if (!target) return -1;

    const std::optional<DvdSelection> dvd = host.ChooseDvdTitle();
    // A cancelled dialog or an empty drive root returns -1 before the list is touched.
    if (!dvd || dvd->driveRoot.empty()) return -1;
    // Read before anything is removed, so an unreadable record keeps the
    // drive's earlier Job.
    const std::optional<MediaFacts> facts = identifier.LastIdentifiedTitle();
    if (!facts) return -1;

    const std::string source = kDvdSourcePrefix + DriveLetterOf(dvd->driveRoot);
    // Titles of one disc are Jobs side by side; the same title chosen again
    // (other chapters, another sound) replaces its earlier Job.
    int earlier = -1;
    // Stops at the first Job of this drive and title.
    for (int row = 0; row < jobs.Count() && earlier < 0; ++row)
        if (jobs.At(row).sourcePath == source && jobs.At(row).dvdTitle == dvd->titleNumber) earlier = row;
    // Removed before naming, so the new Job can take the earlier Job's output name instead of a
    // "_1" variant.
    if (earlier >= 0) jobs.RemoveAt(earlier);
    // The source text is also the base name: title 1 of drive E gives "DVD_DRIVE_E.mp4", and a
    // second title beside it gives "DVD_DRIVE_E_1.mp4".
    std::optional<std::string> output = MakeOutputName(source, target->folder, target->format, jobs, source);
    // When no name can be made, the earlier Job stays removed and its row is still returned, with
    // nothing appended.
    if (!output) return earlier;

    auto job = std::make_unique<Job>();
    job->dvdTitle = dvd->titleNumber;
    job->dvdChapterFrom = dvd->firstChapter;
    job->dvdChapterTo = dvd->lastChapter;
    job->dvdAudioId = dvd->audioStreamId;
    job->dvdSubtitleId = dvd->subtitlePosition;
    job->dvdAudioChannel = dvd->audioChannelPosition;
    job->isDvd = 1;
    job->sourcePath = source;
    job->outputFormat = target->format;
    job->outputPath = std::move(*output);
    job->startTime = kZeroDvdTimeText;
    job->endTime = FormatDvdTimeText(facts->duration);
    FillIdentifiedJob(*job, *facts, target->profileIndex, panelRows);
    jobs.Append(std::move(job));
    return earlier;
}

std::vector<int> RemoveSelectedJobs(JobList& jobs, CommandHost& host) {
    if (!PassRunStateGuard(host)) return {};
    std::vector<int> rows = host.SelectedRows();
    // Rows the list does not hold are dropped first, so a stale selection is treated like no
    // selection.
    std::erase_if(rows, [&jobs](int row) { return !jobs.IsValidIndex(row); });
    if (rows.empty()) {
        host.ShowMessage(texts::kSelectVideoFirst);
        return {};
    }
    // From the bottom up, so the rows above keep their numbers.
    std::ranges::sort(rows, std::greater<>());
    // unique removes only adjacent repeats, hence it runs after the sort: rows {1, 3, 3} become
    // {3, 1}.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) jobs.RemoveAt(row);
    return rows;
}

bool ClearJobs(JobList& jobs, CommandHost& host) {
    if (!PassRunStateGuard(host)) return false;
    jobs.Clear();
    return true;
}

}  // namespace model
