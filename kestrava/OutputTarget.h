// The check of the output path made before the engine opens anything.
#pragma once

#include <string>

namespace kestrava {

// Throws EngineError "cannot write "<output>": it is the source" when
// `output` names the source file: the same path once links and "." or ".."
// are resolved, or the same file (device and inode) when both exist, as a
// hard link would. Writing there would end with the source replaced.
void RefuseSourceAsOutput(const std::string& source, const std::string& output);

}  // namespace kestrava
