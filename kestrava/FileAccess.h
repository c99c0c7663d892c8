// Opening what the engine reads by path. A FIFO, socket or character device
// at such a path would block the engine or read something else entirely, so
// each kind of path admits only the file types it names, checked on the
// opened descriptor itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/UniqueFd.h"

namespace kestrava {

// A media source by path: a regular file or a block device, opened for
// reading. Throws EngineError "cannot open "<path>": <why>", naming the type
// when it is another one; never blocks on the path's type.
platform::UniqueFd OpenMediaFile(const std::string& path);

// A file the engine reads when it is there (the control file, a cue sheet,
// a disc image): a regular file opened for reading, or an invalid descriptor
// when the path is missing, unreadable or of another type.
platform::UniqueFd OpenRegularFile(const std::string& path);

// The first `limit` bytes (or fewer) of such a regular file; none when it
// cannot be opened as one or a read fails.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit);

// What libdvdread may be handed: a folder, an image file or a block device.
// Throws EngineError "cannot open the DVD <path>: <why>" for anything else;
// the check looks at the path only, as libdvdread opens it itself.
void CheckDvdPath(const std::string& path);

}  // namespace kestrava
