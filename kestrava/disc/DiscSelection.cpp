/*
 * Turns the parts of a disc source argument into a title or track number and a drive path, failing
 * through Fail on anything unusable.
 */
#include "DiscSelection.h"

#include "contract/EngineError.h"
#include "contract/Values.h"
#include "platform/DriveTable.h"

#include <optional>

namespace kestrava::disc {

int NumberAfterPrefix(const std::string& source, std::string_view prefix) {
    std::string_view digits = std::string_view(source).substr(prefix.size());
    if (digits.empty()) return 1;
    std::optional<int> number = ParseInt(digits);
    if (!number || *number < 1) Fail("\"" + source + "\" names no title or track");
    return *number;
}

std::string DevicePath(const std::string& device, const char* option) {
    if (device.empty()) Fail(std::string("a disc source needs ") + option);
    std::optional<std::string> path = platform::ResolveDrive(device, platform::DriveTable());
    if (!path) Fail("drive " + device + " is not a CD/DVD drive");
    return *path;
}

}  // namespace kestrava::disc
