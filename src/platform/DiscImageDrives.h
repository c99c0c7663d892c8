// Disc images and copied DVD folders as drives: the user picks one, and it
// gets a drive letter in the drive table of this process and of every engine
// it starts afterwards (through $ZELVANE_DVD_DRIVES, which both read).
//
// Threads: user-interface thread, while no other thread reads the
// environment (no batch runs while the DVD dialog is open).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The path the drive table takes for a chosen file: the folder holding
// VIDEO_TS for a VIDEO_TS/VIDEO_TS.IFO file (any case), the file itself
// (an ISO image) otherwise.
std::string DiscPathOfChoice(std::string_view chosenFile);

// The letter of the drive whose path is `discPath`: its letter when the
// table holds it already, else a new entry under the last free letter from
// Z down. None when no letter is free or the path cannot be written into
// the variable (it holds ';').
std::optional<char> RegisterDiscDrive(const std::string& discPath);

}  // namespace platform
