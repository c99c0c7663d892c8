/*
 * Writes into a uniquely named temporary file beside the target and renames it over the target on
 * Commit. The constructor creates the target's folder first, then claims a new name with O_EXCL,
 * retrying on collisions. The destructor removes the temporary file unless Commit succeeded, so a
 * failed run leaves no output behind.
 */
#include "PartialFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "contract/EngineError.h"
#include "contract/PartialNames.h"
#include "platform/FileOps.h"

extern "C" {
#include <libavutil/error.h>
}

namespace kestrava {
namespace {

constexpr int kCreateAttempts = 64;

std::string SystemReason(int error) { return AvErrorText(AVERROR(error)); }

std::string UniqueLetters() {
    // Seeded once per process and shared by all calls; each letter is picked uniformly from
    // kUniqueLetterSet.
    static std::random_device device;
    static std::mt19937 generator(device());
    std::uniform_int_distribution<std::size_t> pick(0, contract::kUniqueLetterSet.size() - 1);
    std::string letters(contract::kUniqueLetters, ' ');
    for (char& letter : letters) letter = contract::kUniqueLetterSet[pick(generator)];
    return letters;
}

}  // namespace

PartialFile::PartialFile(std::string target) : target_(std::move(target)) {
    const std::filesystem::path targetPath(target_);
    const std::filesystem::path folder = targetPath.parent_path();
    std::error_code error;
    // An existing folder is not an error; an empty parent means the target is in the current
    // directory, and nothing is created.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error)
        Fail(contract::FailureKind::CannotCreateFolder,
             "cannot create the folder \"" + folder.string() + "\": " + error.message());

    const std::string name = targetPath.filename().string();
    const std::size_t longest = platform::LongestFileName(folder.string());
    // A target name longer than the folder allows fails before any file is created.
    if (name.size() > longest) CannotWrite(SystemReason(ENAMETOOLONG));
    const std::filesystem::path prefix = folder / contract::PartialNameStem(name, longest);
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        const std::string candidate = prefix.string() + "." + UniqueLetters() + std::string(contract::kPartialSuffix);
        // O_EXCL guarantees the file is newly created, and O_NOFOLLOW refuses a symbolic link at
        // the candidate name.
        platform::UniqueFd fd(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.Valid()) {
            path_ = candidate;
            io_.emplace(std::move(fd), DescriptorIo::Direction::Write);
            return;
        }
        // Only a name collision leads to another attempt; any other error fails at once.
        if (errno != EEXIST) CannotWrite(SystemReason(errno));
    }
    // Reached after kCreateAttempts collisions in a row.
    CannotWrite(SystemReason(EEXIST));
}

PartialFile::~PartialFile() {
    if (committed_) return;
    // Closes the descriptor before the file is unlinked.
    io_.reset();
    if (!path_.empty()) ::unlink(path_.c_str());
}

void PartialFile::Commit() {
    // Closing first surfaces any failed write before the target is replaced. The temporary file
    // sits in the target's folder, so the rename stays within one directory.
    if (const int closed = io_->Close(); closed < 0) CannotWrite(AvErrorText(closed));
    if (std::rename(path_.c_str(), target_.c_str()) != 0) CannotWrite(SystemReason(errno));
    // Set only once the rename has succeeded, so a failure in either step still leaves the
    // destructor to remove the temporary file.
    committed_ = true;
}

void PartialFile::CannotWrite(const std::string& why) const { Fail("cannot write \"" + target_ + "\": " + why); }

}  // namespace kestrava
