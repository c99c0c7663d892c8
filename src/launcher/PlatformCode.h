// What the install launcher learns about the operating system and what it
// makes of it: the version facts, the platform code they classify to, and the
// tag handed to the install script. Plain functions, built for every system
// the launcher runs on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace launcher {

// Major and minor version as the extended version record gives them.
struct VersionNumbers {
    unsigned long major = 0;
    unsigned long minor = 0;
};

struct VersionFacts {
    // The packed version word: high bit clear for the NT family, set for the
    // 9x family, whose major version is then in the low byte.
    std::uint32_t packedVersion = 0;
    // Empty when the record could not be allocated or filled.
    std::optional<VersionNumbers> record;
};

enum class PlatformCode : int {
    Win32s = 0,       // 16-bit Windows host
    OtherNt = 1,      // any NT-family version not listed below
    Windows95 = 2,    // and every other 9x version not listed below
    Windows98 = 3,
    WindowsMe = 4,
    WindowsNt4 = 5,
    Windows2000 = 6,
    WindowsXp = 7,
    WindowsVista = 8, // every 6.x version
};

PlatformCode ClassifyPlatform(const VersionFacts& facts);

// The install script's argument: "X86", "XP32" or "XP64"; empty for a
// platform the installer does not serve, where nothing is started.
// `wow64Hosted`: a 32-bit process running on a 64-bit system.
std::string PlatformTag(PlatformCode code, bool wow64Hosted);

}  // namespace launcher
