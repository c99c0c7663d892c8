// Strings of the profile and project files: a length prefix, then the 8-bit
// text without terminator. The prefix is one byte below 255; else 0xFF and
// two bytes below 0xFFFE; else 0xFF, 0xFF 0xFF and four bytes. On reading,
// the prefix 0xFF 0xFE 0xFF marks wide text: a second prefix follows, then
// that many UTF-16LE characters, which are read as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "model/ByteStream.h"

namespace model {

// Writes the shortest prefix for the text's length, then the text.
void WriteSerializedString(ByteWriter& writer, std::string_view text);

// False (and the reader failed) when the input ends early or holds a
// malformed length; `text` is changed only on success.
bool ReadSerializedString(ByteReader& reader, std::string& text);

}  // namespace model
