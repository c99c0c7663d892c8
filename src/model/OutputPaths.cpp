/*
 * Changes the output paths of Jobs that already exist. Every new path goes through GiveOutputPath,
 * which makes the path free with FreeOutputPath, writes it into the Job and tells the list's
 * observer. RebuildOutputPaths feeds GiveOutputPath each Job's present file name placed in the new
 * folder. OutputPathNamed builds a typed file name inside the Job's present folder, and
 * OutputFileNameProblem checks that name before it is used.
 */
#include "model/OutputPaths.h"

#include <utility>

#include "model/ModelTexts.h"
#include "model/OutputNames.h"
#include "platform/Paths.h"

namespace model {
namespace {

// A "/" is added only when the folder does not already end in a separator, so "out" and "out/"
// both give "out/a.mp4".
std::string InFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!platform::EndsWithSeparator(path)) path += '/';
    return path.append(name);
}

}  // namespace

bool GiveOutputPath(JobList& jobs, int index, std::string path) {
    Job& job = jobs.At(index);
    // The Job's own present output does not count as taken.
    std::string present = std::exchange(job.outputPath, {});
    std::optional<std::string> free = FreeOutputPath(std::move(path), jobs, job.sourcePath);
    // When no free name exists, the path emptied above is put back, so the Job keeps the output it
    // had.
    job.outputPath = free ? std::move(*free) : std::move(present);
    jobs.NotifyChanged(index);
    return free.has_value();
}

void RebuildOutputPaths(JobList& jobs, std::string_view folder) {
    for (int index = 0; index < jobs.Count(); ++index)
        GiveOutputPath(jobs, index, InFolder(folder, platform::FileNamePart(jobs.At(index).outputPath)));
}

std::string OutputPathNamed(const Job& job, std::string_view name) {
    const std::string extension = "." + job.outputFormat;
    std::string path = InFolder(platform::FolderPart(job.outputPath), name);
    // With format "mp4", "clip.mp4" is longer than four characters and ends in ".mp4", so it is
    // kept as it is. "clip" becomes "clip.mp4", and ".mp4" alone becomes ".mp4.mp4".
    if (name.size() <= 4 || !name.ends_with(extension)) path += extension;
    return path;
}

std::optional<std::string> OutputFileNameProblem(const Job& job, std::string_view name) {
    if (name.empty()) return texts::kNameEmpty;
    if (name.find('/') != std::string_view::npos) return texts::kNameIsAPath;
    if (name == "." || name == "..") return texts::kNameIsAFolder;
    if (name.find('\0') != std::string_view::npos) return texts::kNameHoldsNul;
    if (platform::FileNamePart(OutputPathNamed(job, name)).size() > kMaxFileNameLength) return texts::kNameTooLong;
    return std::nullopt;
}

}  // namespace model
