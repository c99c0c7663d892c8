// The names under which the engine writes an output until it is whole: in
// the output's folder, the output's name (cut to fit the folder's longest
// name), a dot, six letters that make it unique, and ".part". The engine
// makes them; the converter removes what an engine that was killed left.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace contract {

inline constexpr std::string_view kPartialSuffix = ".part";
inline constexpr std::string_view kUniqueLetterSet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t kUniqueLetters = 6;

// The first part of every partial name of `outputName` in a folder whose
// names take at most `longest` bytes; the dot, the letters and the suffix
// follow it. Never cut inside a UTF-8 sequence.
std::string PartialNameStem(std::string_view outputName, std::size_t longest);

// Whether `name` is a partial name of `outputName` in such a folder.
bool IsPartialNameOf(std::string_view name, std::string_view outputName, std::size_t longest);

}  // namespace contract
