#include "model/OutputNames.h"

#include "model/FileExtensions.h"
#include "platform/AsciiText.h"
#include "platform/Paths.h"

namespace model {
namespace {

constexpr std::string_view kWrittenFormats[] = {"mp4", "mp3"};
constexpr char kTakenSuffix[] = "_1";

}  // namespace

std::string SourceBaseName(std::string_view sourcePath) {
    const std::string_view name = platform::FileNamePart(sourcePath);
    const std::string_view base = StripExtension(name);
    return std::string(base.empty() ? name : base);
}

bool IsWrittenFormat(std::string_view format) {
    const std::string lower = platform::AsciiLower(format);
    for (const std::string_view written : kWrittenFormats) {
        if (lower == written) return true;
    }
    return false;
}

bool IsOutputTaken(const std::string& path, const JobList& jobs, const std::string& source) {
    if (platform::SameFile(path, source)) return true;
    // Sources exist; a path naming no file can only match one by its text.
    const std::optional<platform::FileIdentity> file = platform::IdentityOf(path);
    const auto isSource = [&](const std::string& other) {
        return file ? platform::IdentityOf(other) == file : platform::SameFile(path, other);
    };
    for (int i = 0; i < jobs.Count(); ++i) {
        const Job& job = jobs.At(i);
        if (platform::SameFile(path, job.outputPath) || isSource(job.sourcePath)) return true;
    }
    return false;
}

std::string FreeOutputPath(std::string path, const JobList& jobs, const std::string& source) {
    while (IsOutputTaken(path, jobs, source)) {
        path.insert(StripExtension(path).size(), kTakenSuffix);
    }
    return path;
}

std::string MakeOutputName(std::string_view base, std::string_view folder, std::string_view format,
                           const JobList& jobs, const std::string& source) {
    std::string path(folder);
    if (!platform::EndsWithSeparator(path)) path += '/';
    path.append(base).append(".").append(format);
    return FreeOutputPath(std::move(path), jobs, source);
}

}  // namespace model
