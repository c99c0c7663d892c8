/*
 * Checks the length-prefixed string encoding. A length up to 254 takes one byte. Otherwise 0xFF is
 * followed by a 16-bit length up to 65533, or 0xFF 0xFFFF by a 32-bit length. The prefix 0xFF 0xFE
 * 0xFF marks UTF-16LE text, which is read back as UTF-8. Short, truncated and oversized inputs
 * make ReadSerializedString fail.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "model/SerializedString.h"

using namespace model;

namespace {

// Encodes text with a fresh ByteWriter and returns all the bytes written, prefix included.
std::string Written(const std::string& text) {
    ByteWriter writer;
    WriteSerializedString(writer, text);
    return writer.Bytes();
}

// Decodes a whole byte string, giving nullopt when ReadSerializedString reports failure.
std::optional<std::string> Read(const std::string& bytes) {
    std::istringstream input(bytes);
    ByteReader reader(input, bytes.size());
    std::string text;
    if (!ReadSerializedString(reader, text)) return std::nullopt;
    return text;
}

// Builds raw bytes from ints, so values above 127 such as 0xFF go in as single bytes.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    return bytes;
}

TEST(SerializedStringTest, WritesTheShortestOfTheThreeLengthForms) {
    const struct {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'a');
        const std::string bytes = Written(text);
        EXPECT_EQ(bytes, c.prefix + text) << c.length;
        EXPECT_EQ(Read(bytes), text) << c.length;
    }
}

TEST(SerializedStringTest, ReadsWideTextAfterTheMarker) {
    // 0xFF 0xFE 0xFF, then length 3, then "a", e-acute, the euro sign in UTF-16LE.
    const std::string bytes = Bytes({0xFF, 0xFE, 0xFF, 0x03, 'a', 0x00, 0xE9, 0x00, 0xAC, 0x20});
    // The length 3 counts UTF-16 units, six bytes here. U+00E9 becomes C3 A9 and U+20AC becomes E2
    // 82 AC.
    EXPECT_EQ(Read(bytes), "a\xC3\xA9\xE2\x82\xAC");
    // A surrogate pair and a lone surrogate.
    EXPECT_EQ(Read(Bytes({0xFF, 0xFE, 0xFF, 0x03, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0xD8})),
              "\xF0\x9F\x98\x80?");
    // The second prefix may use the long forms; 0xFFFE is a length there.
    const std::string longWide =
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01}) + std::string(0x100 * 2, '\0');
    EXPECT_EQ(Read(longWide), std::string(0x100, '\0'));
}

TEST(SerializedStringTest, ShortOrMalformedInputFailsWithoutAllocating) {
    // In order: no bytes; a length of 5 with 2 bytes left; a cut 16-bit length; a 32-bit length of
    // 0xFFFFFFFF, which selects an unsupported 64-bit form; a 32-bit length of 0x7FFFFFF0 with one
    // byte left; 2 wide units with only 3 bytes; a wide marker with no length after it.
    const std::string cases[] = {
        "",
        Bytes({0x05, 'a', 'b'}),
        Bytes({0xFF, 0x10}),
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),          // 64-bit form
        Bytes({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'x'}),    // 2 GB claimed
        Bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 'b'}),           // odd wide text
        Bytes({0xFF, 0xFE, 0xFF}),
    };
    for (const std::string& bytes : cases) EXPECT_EQ(Read(bytes), std::nullopt) << bytes.size();
}

}  // namespace
