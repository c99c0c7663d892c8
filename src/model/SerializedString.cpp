/*
 * Reads and writes the length-prefixed strings of the profile and project files.
 * WriteSerializedString picks the shortest prefix and then copies the bytes. ReadSerializedString
 * has ReadLength decode the prefix and note wide text, then reads that many bytes, or twice as
 * many for wide text, turning UTF-16LE into UTF-8. Any failure returns false; a four-byte length
 * of all ones also marks the reader failed.
 */
#include "model/SerializedString.h"

#include <optional>

namespace model {
namespace {

constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kWordEscape = 0xFFFF;
constexpr std::uint32_t kDoubleWordEscape = 0xFFFFFFFF;

// The length after a prefix; `afterMarker` is true for the second prefix of
// wide text, where 0xFFFE is an ordinary length.
std::optional<std::uint64_t> ReadLength(ByteReader& reader, bool& wide, bool afterMarker) {
    std::uint8_t byteLength = 0;
    if (!reader.Read(byteLength)) return std::nullopt;
    // For example, a first byte of 10 is the length itself, while 0xFF means a longer prefix
    // follows.
    if (byteLength < kByteEscape) return byteLength;

    std::uint16_t wordLength = 0;
    if (!reader.Read(wordLength)) return std::nullopt;
    // The marker counts only once: after it, a word of 0xFFFE is an ordinary length of 65534, not
    // a second marker.
    if (wordLength == kWideMarker && !afterMarker) {
        wide = true;
        return ReadLength(reader, wide, true);
    }
    if (wordLength < kWordEscape) return wordLength;

    std::uint32_t doubleWordLength = 0;
    if (!reader.Read(doubleWordLength)) return std::nullopt;
    if (doubleWordLength == kDoubleWordEscape) {
        reader.Fail();   // a 64-bit length can never fit a file we accept
        return std::nullopt;
    }
    return doubleWordLength;
}

void AppendUtf8(std::string& out, char32_t c) {
    // For example, U+00E9 takes the two-byte branch: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives
    // 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16LE to UTF-8; an unpaired surrogate becomes "?".
std::string Utf16ToUtf8(std::string_view bytes) {
    std::string out;
    const auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    // An odd trailing byte is ignored.
    const std::size_t count = bytes.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t u = unit(i);
        // For example, the units 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
        // which is written as four UTF-8 bytes, and both units are consumed.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) < 0xE000) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            out += '?';
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace

void WriteSerializedString(ByteWriter& writer, std::string_view text) {
    const std::size_t length = text.size();
    // For example, 300 bytes is not below 255 but is below 0xFFFE, so the prefix is 0xFF and then
    // a 16-bit 300. Lengths from 0xFFFE upward take the four-byte form, so this writer never
    // produces the wide marker.
    if (length < kByteEscape) {
        writer.WriteUInt8(static_cast<std::uint8_t>(length));
    } else if (length < kWideMarker) {
        writer.WriteUInt8(kByteEscape);
        writer.WriteUInt16(static_cast<std::uint16_t>(length));
    } else {
        writer.WriteUInt8(kByteEscape);
        writer.WriteUInt16(kWordEscape);
        writer.WriteUInt32(static_cast<std::uint32_t>(length));
    }
    writer.WriteBytes(text.data(), length);
}

bool ReadSerializedString(ByteReader& reader, std::string& text) {
    bool wide = false;
    const std::optional<std::uint64_t> length = ReadLength(reader, wide, false);
    if (!length) return false;
    std::string bytes;
    // Wide lengths count two-byte UTF-16 units, so a length of 3 reads 6 bytes; even doubled, a
    // 32-bit length fits the 64-bit count.
    if (!reader.ReadText(bytes, wide ? *length * 2 : *length)) return false;
    text = wide ? Utf16ToUtf8(bytes) : std::move(bytes);
    return true;
}

}  // namespace model
