/*
 * Renames an unfinished output to a numbered "(incomplete)" name in the same folder. Numbers 1 to
 * 1000 are tried in order, skipping names a Job claims or that a file already has.
 */
#include "engine/IncompleteOutput.h"

#include <filesystem>

#include "model/OutputNames.h"
#include "platform/FileOps.h"

namespace engine {
namespace {

// More incomplete outputs of one name than anyone keeps.
constexpr int kMostNumbers = 1000;

}  // namespace

std::string IncompletePath(const std::string& outputPath, int number) {
    const std::filesystem::path path(outputPath);
    std::string name = path.stem().string() + " (incomplete";
    // Number 1 carries no digit: "clip.mp4" gives "clip (incomplete).mp4", and number 3 gives
    // "clip (incomplete 3).mp4".
    if (number > 1) name += ' ' + std::to_string(number);
    name += ')' + path.extension().string();
    return (path.parent_path() / name).string();
}

std::optional<std::string> KeepAsIncomplete(const std::string& outputPath, const model::JobList& jobs) {
    for (int number = 1; number <= kMostNumbers; ++number) {
        std::string target = IncompletePath(outputPath, number);
        if (model::IsOutputTaken(target, jobs, outputPath)) continue;
        switch (platform::RenameWithoutReplacing(outputPath, target)) {
            case platform::RenameOutcome::Renamed: return target;
            // A file already has that name, so the next number is tried; any other rename failure
            // ends the search and the file keeps its name.
            case platform::RenameOutcome::TargetExists: continue;
            case platform::RenameOutcome::Failed: return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace engine
