#include "PartialFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#include "EngineError.h"

extern "C" {
#include <libavutil/error.h>
}

namespace kestrava {
namespace {

constexpr std::string_view kSuffix = ".part";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kUniqueLetters = 6;
constexpr int kCreateAttempts = 64;

std::string SystemReason(int error) { return AvErrorText(AVERROR(error)); }

// The longest name `folder` takes.
std::size_t LongestName(const std::filesystem::path& folder) {
    const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// `name` cut to at most `bytes`, never inside a UTF-8 sequence.
std::string_view CutName(std::string_view name, std::size_t bytes) {
    if (name.size() <= bytes) return name;
    while (bytes > 0 && (static_cast<unsigned char>(name[bytes]) & 0xC0) == 0x80) --bytes;
    return name.substr(0, bytes);
}

std::string UniqueLetters() {
    static std::random_device device;
    static std::mt19937 generator(device());
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string letters(kUniqueLetters, ' ');
    for (char& letter : letters) letter = kLetters[pick(generator)];
    return letters;
}

}  // namespace

PartialFile::PartialFile(std::string target) : target_(std::move(target)) {
    const std::filesystem::path targetPath(target_);
    const std::filesystem::path folder = targetPath.parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) Fail("cannot create the folder \"" + folder.string() + "\": " + error.message());

    const std::string name = targetPath.filename().string();
    const std::size_t longest = LongestName(folder);
    if (name.size() > longest) CannotWrite(SystemReason(ENAMETOOLONG));
    const std::size_t added = 1 + kUniqueLetters + kSuffix.size();
    const std::string stem(CutName(name, longest > added ? longest - added : 0));
    const std::filesystem::path prefix = folder / stem;
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        const std::string candidate = prefix.string() + "." + UniqueLetters() + std::string(kSuffix);
        platform::UniqueFd fd(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.Valid()) {
            path_ = candidate;
            io_.emplace(std::move(fd), DescriptorIo::Direction::Write);
            return;
        }
        if (errno != EEXIST) CannotWrite(SystemReason(errno));
    }
    CannotWrite(SystemReason(EEXIST));
}

PartialFile::~PartialFile() {
    if (committed_) return;
    io_.reset();
    if (!path_.empty()) ::unlink(path_.c_str());
}

void PartialFile::Commit() {
    if (const int closed = io_->Close(); closed < 0) CannotWrite(AvErrorText(closed));
    if (std::rename(path_.c_str(), target_.c_str()) != 0) CannotWrite(SystemReason(errno));
    committed_ = true;
}

void PartialFile::CannotWrite(const std::string& why) const { Fail("cannot write \"" + target_ + "\": " + why); }

}  // namespace kestrava
