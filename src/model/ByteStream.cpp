/*
 * Appends native-order bytes to a string, and reads them back from a stream bounded by a byte
 * count that each successful read lowers. The first failed read makes all later ones fail.
 */
#include "model/ByteStream.h"

#include <fstream>

namespace model {

void ByteWriter::WriteBytes(const void* data, std::size_t size) {
    bytes_.append(static_cast<const char*>(data), size);
}

bool ByteReader::ReadBytes(void* data, std::size_t size) {
    // The size check against remaining_ comes before the stream read, so a length taken from the
    // file can never read past the counted bytes.
    if (failed_ || size > remaining_ ||
        !input_.read(static_cast<char*>(data), static_cast<std::streamsize>(size))) {
        failed_ = true;
        return false;
    }
    remaining_ -= size;
    return true;
}

bool ByteReader::ReadText(std::string& text, std::uint64_t size) {
    if (failed_ || size > remaining_) {
        failed_ = true;
        return false;
    }
    // Reached only after the size check, so a huge length read from a file fails without
    // allocating it. On failure, text keeps its old value.
    std::string read(static_cast<std::size_t>(size), '\0');
    if (!ReadBytes(read.data(), read.size())) return false;
    text = std::move(read);
    return true;
}

bool ReadFile(const std::string& path, const std::function<bool(ByteReader&)>& read) {
    // Opened at the end so tellg gives the file size; the seek back to 0 comes before any read.
    std::ifstream input(path, std::ios::binary | std::ios::ate);
    if (!input) return false;
    const std::streamoff size = input.tellg();
    if (size < 0 || !input.seekg(0)) return false;
    ByteReader reader(input, static_cast<std::uint64_t>(size));
    return read(reader);
}

}  // namespace model
