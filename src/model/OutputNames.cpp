/*
 * Makes and judges output paths. MakeOutputName joins folder, base name and format. FreeOutputPath
 * then adds "_1" before the extension until IsOutputTaken finds neither the new Job's source nor
 * any listed Job's output or source at that path. IsWritableOutputPath and WrittenOutputPath work
 * on the paths of Jobs already made.
 */
#include "model/OutputNames.h"

#include <algorithm>

#include "model/FileExtensions.h"
#include "model/TimeText.h"
#include "platform/AsciiText.h"
#include "platform/Paths.h"

namespace model {
namespace {

constexpr std::string_view kWrittenFormats[] = {"mp4", "mp3"};
constexpr char kTakenSuffix[] = "_1";
// Each try that finds the name taken has met one of the list's few sources
// and outputs: far fewer than this, unless something is wrong with the path.
constexpr int kFreeNameTries = 1000;

}  // namespace

std::string SourceBaseName(std::string_view sourcePath) {
    const std::string_view name = platform::FileNamePart(sourcePath);
    const std::string_view base = StripExtension(name);
    // A name whose base is empty, such as ".avi", keeps its whole name rather than becoming empty.
    return std::string(base.empty() ? name : base);
}

bool IsWrittenFormat(std::string_view format) {
    const std::string lower = platform::AsciiLower(format);
    for (const std::string_view written : kWrittenFormats) {
        if (lower == written) return true;
    }
    return false;
}

std::string WrittenOutputPath(const Job& job) {
    // With no clip, the extension becomes the format: "out/a.avi" with "mp4" gives "out/a.mp4". A
    // clipped Job keeps outputPath as it is.
    return job.clipVideo == 0 ? ReplaceExtension(job.outputPath, "." + job.outputFormat) : job.outputPath;
}

bool IsWritableOutputPath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return false;
    // Walks each '/'-separated part. min turns the final npos into size, and start = size + 1 ends
    // the loop, so "a/../b.mp4" is refused at its second part.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    const std::string_view name = platform::FileNamePart(path);
    const std::string_view base = StripExtension(name);
    // The name needs a "." followed by mp4 or mp3, in any case: "out.MP4" passes, while "out" and
    // "out." do not.
    return base.size() < name.size() && IsWrittenFormat(name.substr(base.size() + 1));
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

std::optional<std::string> FreeOutputPath(std::string path, const JobList& jobs, const std::string& source) {
    if (path.find('\0') != std::string::npos) return std::nullopt;
    for (int tries = 0; tries < kFreeNameTries; ++tries) {
        if (!IsOutputTaken(path, jobs, source)) return path;
        // Tries "a.mp4", then "a_1.mp4", then "a_1_1.mp4", inserting before the file name's
        // extension.
        path.insert(StripExtension(path).size(), kTakenSuffix);
    }
    return std::nullopt;
}

std::optional<std::string> MakeOutputName(std::string_view base, std::string_view folder, std::string_view format,
                           const JobList& jobs, const std::string& source) {
    std::string path(folder);
    if (!platform::EndsWithSeparator(path)) path += '/';
    path.append(base).append(".").append(format);
    return FreeOutputPath(std::move(path), jobs, source);
}

}  // namespace model
