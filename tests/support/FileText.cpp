/*
 * Reads and writes whole files with standard streams; a file that cannot be opened reads as empty
 * or as no lines.
 */
#include "FileText.h"

#include <fstream>
#include <iterator>

namespace testing_support {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Binary mode keeps the bytes unchanged, including any carriage returns.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream truncates the file, writes and closes at the end of the statement.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace testing_support
