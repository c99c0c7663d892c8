#include "model/OutputPaths.h"

#include <utility>

#include "model/OutputNames.h"
#include "platform/Paths.h"

namespace model {
namespace {

std::string InFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!platform::EndsWithSeparator(path)) path += '/';
    return path.append(name);
}

}  // namespace

void GiveOutputPath(JobList& jobs, int index, std::string path) {
    Job& job = jobs.At(index);
    // The Job's own present output does not count as taken.
    job.outputPath.clear();
    job.outputPath = FreeOutputPath(std::move(path), jobs, job.sourcePath);
    jobs.NotifyChanged(index);
}

void RebuildOutputPaths(JobList& jobs, std::string_view folder) {
    for (int index = 0; index < jobs.Count(); ++index)
        GiveOutputPath(jobs, index, InFolder(folder, platform::FileNamePart(jobs.At(index).outputPath)));
}

std::string OutputPathNamed(const Job& job, std::string_view name) {
    const std::string extension = "." + job.outputFormat;
    std::string path = InFolder(platform::FolderPart(job.outputPath), name);
    if (name.size() <= 4 || !name.ends_with(extension)) path += extension;
    return path;
}

}  // namespace model
