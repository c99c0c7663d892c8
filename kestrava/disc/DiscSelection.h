// What dvd://N and vcd://T sources name: the number after the prefix and the
// device given with -dvd-device or -cdrom-device.
#pragma once

#include <string>
#include <string_view>

namespace kestrava::disc {

// N of "dvd://N" (1 when the number is left out). Throws EngineError when it
// is not a number of 1 or more.
int NumberAfterPrefix(const std::string& source, std::string_view prefix);

// A drive root ("E:\", "e:", "E:") through the drive table; any other text is
// a path. Throws EngineError naming `option` when none is given or the drive
// is not in the table.
std::string DevicePath(const std::string& device, const char* option);

}  // namespace kestrava::disc
