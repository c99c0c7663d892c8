// Where the converter keeps its files and finds its engine. Each function
// reads the environment afresh at every call; folders are created on demand.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Folder of the settings file: $ZELVANE_HOME, else $XDG_CONFIG_HOME/zelvane,
// else ~/.config/zelvane. No trailing separator. Empty when there is neither
// a home folder nor $XDG_CONFIG_HOME: a shared folder is never taken instead.
std::string ProgramFolder();

// Folder of the exchange files: $ZELVANE_HOME/, else $XDG_RUNTIME_DIR/zelvane/,
// else ~/.cache/zelvane/. Always ends with '/'. A missing folder is created
// with only its owner allowed in. Empty when there is neither a home folder
// nor $XDG_RUNTIME_DIR: a shared folder is never taken instead.
std::string ExchangeFolder();

// The exchange folder of conversion slot `slot` (1-based) of a run that
// converts several Jobs at once: "slot-N/" inside `exchangeFolder` (which
// ends with '/'). Not created here.
std::string SlotFolder(const std::string& exchangeFolder, int slot);

// True when `folder` is a slot folder of `exchangeFolder`.
bool IsSlotFolderOf(std::string_view folder, std::string_view exchangeFolder);

// Why `folder` (the exchange folder) cannot be trusted with the exchange
// files, in words for the user: it is missing, not a folder of its own (a
// link), another user's, or writable by others (who could plant or cut the
// files). Nothing when it can be used.
std::optional<std::string> ExchangeFolderProblem(const std::string& folder);

// $ZELVANE_ENGINE (canonical) when set, else the folder of this program's own
// executable followed by "/kestrava".
std::string EnginePath();

// Default output folder: $XDG_VIDEOS_DIR, else ~/Videos; empty without a
// home folder.
std::string DefaultVideosFolder();

// Path helpers. Only '/' separates: a backslash is an ordinary character of
// a file name ("back\\slash.mp4" is one name).
std::string_view FileNamePart(std::string_view path);   // after the last separator
std::string_view FolderPart(std::string_view path);     // up to and including the last separator
bool EndsWithSeparator(std::string_view path);

bool FileExists(const std::string& path);

// True when this process may read the file at the path.
bool IsReadable(const std::string& path);

// True when the path leads (through links) to a regular file: not a folder,
// a FIFO or a device, whose reading could block for ever.
bool IsRegularFile(const std::string& path);

// What makes a file itself, whatever name it is reached by.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of an existing file (links followed); none when there is none.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// True when both name one file: the same identity when both exist, else the
// same path once "." and ".." steps and doubled separators are removed.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace platform
