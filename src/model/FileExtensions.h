// File-name extensions of output paths.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The path up to its extension's "." followed by `extension` (which brings its
// own "."). Only a "." in the file name counts; a name without one keeps its
// whole text.
std::string ReplaceExtension(std::string_view path, std::string_view extension);

// The path without its extension (the "." included), by the same rule.
std::string_view StripExtension(std::string_view path);

}  // namespace model
