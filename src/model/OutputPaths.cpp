#include "model/OutputPaths.h"

#include "platform/Paths.h"

namespace model {
namespace {

std::string InFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!platform::EndsWithSeparator(path)) path += '/';
    return path.append(name);
}

}  // namespace

void RebuildOutputPaths(JobList& jobs, std::string_view folder) {
    for (int index = 0; index < jobs.Count(); ++index) {
        Job& job = jobs.At(index);
        job.outputPath = InFolder(folder, platform::FileNamePart(job.outputPath));
        jobs.NotifyChanged(index);
    }
}

std::string OutputPathNamed(const Job& job, std::string_view name) {
    const std::string extension = "." + job.outputFormat;
    std::string path = InFolder(platform::FolderPart(job.outputPath), name);
    if (name.size() <= 4 || !name.ends_with(extension)) path += extension;
    return path;
}

}  // namespace model
