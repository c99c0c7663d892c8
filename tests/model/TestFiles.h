// Whole files as bytes, for the file-format tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace model_testing {

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace model_testing
