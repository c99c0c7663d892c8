// Little-endian byte streams for the profile and project files. The reader
// checks every length against what remains of its input before it reads or
// allocates anything, and stays failed after the first short or malformed
// read.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>

namespace model {

static_assert(std::endian::native == std::endian::little,
              "profile and project files hold the machine's little-endian numbers");

class ByteWriter {
public:
    void WriteBytes(const void* data, std::size_t size);
    void WriteUInt8(std::uint8_t value) { WriteBytes(&value, sizeof value); }
    void WriteUInt16(std::uint16_t value) { WriteBytes(&value, sizeof value); }
    void WriteUInt32(std::uint32_t value) { WriteBytes(&value, sizeof value); }
    void WriteInt32(std::int32_t value) { WriteBytes(&value, sizeof value); }
    void WriteDouble(double value) { WriteBytes(&value, sizeof value); }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class ByteReader {
public:
    // Reads at most `size` bytes from `input`.
    ByteReader(std::istream& input, std::uint64_t size) : input_(input), remaining_(size) {}

    bool Failed() const { return failed_; }
    std::uint64_t Remaining() const { return remaining_; }
    // Marks the input as malformed.
    void Fail() { failed_ = true; }

    // False (and failed) when fewer than `size` bytes remain.
    bool ReadBytes(void* data, std::size_t size);
    // Reads `size` bytes into `text`, allocating only after the check.
    bool ReadText(std::string& text, std::uint64_t size);

    template <typename Number>
    bool Read(Number& value) { return ReadBytes(&value, sizeof value); }

private:
    std::istream& input_;
    std::uint64_t remaining_;
    bool failed_ = false;
};

// Opens a file and hands `read` a reader over its bytes. False when the file
// cannot be opened; otherwise the result of `read`.
bool ReadFile(const std::string& path, const std::function<bool(ByteReader&)>& read);

}  // namespace model
