/*
 * Refuses an output path that names the source file. It compares the two in two ways: by device
 * and inode when both files exist, and by normalised absolute path, which also catches a
 * not-yet-existing output that would resolve onto the source.
 */
#include "OutputTarget.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "contract/EngineError.h"

namespace kestrava {
namespace {

std::filesystem::path Normalised(const std::string& path) {
    std::error_code error;
    // Resolves links in the part of the path that exists; on error it falls back to a purely
    // lexical absolute form, which resolves no links.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    if (error) resolved = std::filesystem::absolute(path, error).lexically_normal();
    return resolved;
}

bool SameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace

void RefuseSourceAsOutput(const std::string& source, const std::string& output) {
    if (SameFile(source, output) || Normalised(source) == Normalised(output))
        Fail("cannot write \"" + output + "\": it is the source");
}

}  // namespace kestrava
