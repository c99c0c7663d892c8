/*
 * Derives the settings folder, exchange folder, engine path and default videos folder from
 * environment variables, falling back to the home folder, and offers '/'-only path helpers and
 * file identity checks built on stat. ProgramFolder and ExchangeFolder create their folder through
 * Created; ExchangeFolderProblem then checks with lstat what that left behind. SlotFolder and
 * IsSlotFolderOf build and recognise the "slot-N/" names inside an exchange folder that ends with
 * '/'.
 */
#include "platform/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr char kSeparator = '/';
constexpr char kSlotPrefix[] = "slot-";

// The variable's text, or empty when it is unset.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// $HOME, else the user's entry in the password database; none when neither
// names a folder.
std::optional<std::string> HomeFolder() {
    // An empty HOME counts as unset, so the password database is consulted then.
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return std::nullopt;
}

std::string WithoutTrailingSeparators(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Creates the folder when missing, only its owner allowed in; a failure shows
// up later, when a file in it cannot be opened, which every caller already
// handles, or in ExchangeFolderProblem.
std::string Created(std::string folder) {
    std::error_code ignored;
    // Parents get the default mode; only the last step is made with 0700, and a folder that
    // already exists keeps its mode, which ExchangeFolderProblem checks.
    fs::create_directories(fs::path(folder).parent_path(), ignored);
    ::mkdir(folder.c_str(), 0700);
    return folder;
}

constexpr char kExchangeFolderPrefix[] = "the folder for the converter's working files";

}  // namespace

std::string ProgramFolder() {
    if (std::string home = Env("ZELVANE_HOME"); !home.empty()) return Created(WithoutTrailingSeparators(home));
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::optional<std::string> home = HomeFolder();
        if (!home) return {};
        config = *home + "/.config";
    }
    return Created(WithoutTrailingSeparators(config) + "/zelvane");
}

std::string ExchangeFolder() {
    std::string folder;
    if (std::string home = Env("ZELVANE_HOME"); !home.empty()) {
        folder = WithoutTrailingSeparators(home);
    } else if (std::string runtime = Env("XDG_RUNTIME_DIR"); !runtime.empty()) {
        folder = WithoutTrailingSeparators(runtime) + "/zelvane";
    } else if (const std::optional<std::string> home = HomeFolder()) {
        folder = *home + "/.cache/zelvane";
    } else {
        return {};
    }
    Created(folder);
    // The root folder already ends with '/', so it gets no second one.
    return folder == "/" ? folder : folder + "/";
}

std::string SlotFolder(const std::string& exchangeFolder, int slot) {
    return exchangeFolder + kSlotPrefix + std::to_string(slot) + "/";
}

bool IsSlotFolderOf(std::string_view folder, std::string_view exchangeFolder) {
    // With "/run/zelvane/", "/run/zelvane/slot-12/" passes, while "slot-/" or "slot-12345/" fails
    // the digit count.
    if (!folder.starts_with(exchangeFolder)) return false;
    std::string_view rest = folder.substr(exchangeFolder.size());
    if (!rest.starts_with(kSlotPrefix) || !rest.ends_with('/')) return false;
    rest = rest.substr(std::string_view(kSlotPrefix).size());
    rest.remove_suffix(1);
    return !rest.empty() && rest.size() <= 4 &&
           std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> ExchangeFolderProblem(const std::string& folder) {
    if (folder.empty()) {
        return std::string(kExchangeFolderPrefix) +
               " has no place: neither HOME nor XDG_RUNTIME_DIR names a folder of this user";
    }
    const std::string named = std::string(kExchangeFolderPrefix) + ", " + folder + ", ";
    struct stat info {};
    // lstat does not follow a link, so a link in the exchange folder's place is reported rather
    // than its target used; the trailing '/' is dropped because lstat would otherwise resolve the
    // link.
    if (::lstat(WithoutTrailingSeparators(folder).c_str(), &info) != 0)
        return named + "cannot be created: " + std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return named + "is not a folder (a link or a file is there)";
    if (info.st_uid != ::geteuid()) return named + "belongs to another user";
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return named + "may be written by other users";
    return std::nullopt;
}

std::string EnginePath() {
    std::error_code error;
    if (std::string engine = Env("ZELVANE_ENGINE"); !engine.empty()) {
        // weakly_canonical allows a path whose last steps do not exist yet; on an error the
        // variable's text is returned as given.
        fs::path canonical = fs::weakly_canonical(engine, error);
        return error ? engine : canonical.string();
    }
    fs::path self = fs::canonical("/proc/self/exe", error);
    // Without a readable /proc/self/exe the bare name "kestrava" is returned.
    if (error) return "kestrava";
    return (self.parent_path() / "kestrava").string();
}

std::string DefaultVideosFolder() {
    if (std::string videos = Env("XDG_VIDEOS_DIR"); !videos.empty()) return videos;
    const std::optional<std::string> home = HomeFolder();
    return home ? *home + "/Videos" : std::string();
}

std::string_view FileNamePart(std::string_view path) {
    auto last = path.rfind(kSeparator);
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

std::string_view FolderPart(std::string_view path) {
    auto last = path.rfind(kSeparator);
    // The folder part keeps its separator: "a/b.mp4" gives "a/", a bare name gives empty.
    return last == std::string_view::npos ? std::string_view{} : path.substr(0, last + 1);
}

bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && path.back() == kSeparator;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool IsReadable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    // The fields are widened to unsigned long long so the struct does not depend on the platform's
    // dev_t and ino_t types.
    return FileIdentity{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

bool SameFile(const std::string& first, const std::string& second) {
    // Equal texts count as one file even when neither exists.
    if (first == second) return true;
    const std::optional<FileIdentity> one = IdentityOf(first);
    const std::optional<FileIdentity> other = IdentityOf(second);
    if (one && other) return *one == *other;
    // When either is missing, only the spelling is compared: "a/./b" and "a/b" match, but a link
    // and its target do not.
    return fs::path(first).lexically_normal() == fs::path(second).lexically_normal();
}

}  // namespace platform
