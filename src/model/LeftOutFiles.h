// Saying which chosen files were not added to the list, and why, in one
// text after the adding.
#pragma once

#include <optional>
#include <string>

#include "model/JobCommands.h"

namespace model {

// Why a file the identifier did not recognise was left out, judged from the
// file as it is now: missing, not a file, unreadable, or not media.
std::string UnidentifiedReason(const std::string& path);

// "2 files could not be added: a.avi, because it does not exist; b.avi,
// because it cannot be read", by file name, unidentified files first; none
// when every file was added.
std::optional<std::string> LeftOutText(const AddedFiles& added);

}  // namespace model
