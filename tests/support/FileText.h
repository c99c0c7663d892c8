// Whole-file reads and writes for tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The file's bytes; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);

// The file's lines without their line ends; none when it cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// Replaces the file with `text`.
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace testing_support
